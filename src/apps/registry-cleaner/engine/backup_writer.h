// Writes a backup pair: a ".reg" file for the registry editor and an annotated ".qzreg" file for
// the Restore Manager. See docs/formats.md.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/registry-cleaner/engine/backup_carry.h"
#include "apps/registry-cleaner/engine/backup_item.h"
#include "apps/registry-cleaner/engine/backup_reader.h"
#include "apps/registry-cleaner/engine/product.h"
#include "win/status.h"

namespace registry_cleaner {

inline constexpr wchar_t kRegExtension[] = L".reg";
inline constexpr wchar_t kAnnotatedExtension[] = L".qzreg";

// What the header says of the program that wrote the pair.
struct BackupOrigin {
  Product product = kHivescrub;
  ScanType scan_type = ScanType::kNone;
  std::wstring language_file = {};
};

// The path, without extension, of a pair named after this moment. It is never that of an
// existing pair.
std::wstring NewBackupPath(std::wstring_view folder);

// Writes and flushes both files. After a failure there is no half pair, and a pair that was there
// before still is. A run that is killed leaves at most the annotated file and what was being
// written beside the ".reg" file, which the next backup in the folder clears, as does
// `TidyAndListBackups`.
win::Status DoBackUP(const std::wstring& path, std::span<const BackupItem> items,
                     const BackupOrigin& origin);
// Where a rewrite of a pair stopped, for the user to be told.
struct RewriteStop {
  // The file of the pair that could not be read or written; empty where neither was to blame.
  std::wstring file;
  // The annotated file was written anew, but the ".reg" file could not follow and the old
  // annotated file could not be put back. Otherwise both files are as they were.
  bool annotated_written = false;
};

// Writes the pair at `path` anew from `items`, which were read from it in their order from an
// annotated file of `digest`, as `DoBackUP` does. An item that the reader could not read whole is
// taken over from both old files as it stands there, byte for byte; where that cannot be done for
// certain, nothing is written and `kCannotCarry` is given. The old files are read a piece at a
// time, never held whole. Once the pair is written, `digest` is that of the new annotated file, so
// that the same items can be written again.
win::Status RewriteBackup(const std::wstring& path, std::span<const BackupItem> items,
                          uint64_t& digest, const BackupOrigin& origin,
                          RewriteStop* stop = nullptr);

// The ".reg" files of `folder`, by name, once what killed runs left half written is cleared. A
// ".reg" file without its annotated file is listed too: the suite never leaves one, so it is the
// user's, and only the Restore Manager finds that it cannot be read.
std::vector<BackupFile> TidyAndListBackups(std::wstring_view folder);

}  // namespace registry_cleaner
