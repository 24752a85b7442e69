// Where the items that the reader could not read whole stand in the old files of a pair, so that a
// rewrite takes them over byte for byte rather than from what was read of them. See
// docs/formats.md.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "apps/registry-cleaner/engine/backup_item.h"
#include "win/file.h"
#include "win/status.h"

namespace registry_cleaner {

enum class TextForm { kAnsi, kUtf8, kUtf16 };

// Bytes of a file, never held whole.
struct FileSpan {
  uint64_t start = 0;
  uint64_t length = 0;
  bool ends_line = true;  // What ends a file may lack its line end.
};

struct Carried {
  TextForm annotated_form = TextForm::kAnsi;
  TextForm reg_form = TextForm::kAnsi;
  // For each item: its line of the annotated file, and its section of the ".reg" file, each with
  // its line ends as they stand. Only damaged items have them, and not each of them a section: one
  // that the old ".reg" file did not hold.
  std::vector<std::optional<FileSpan>> lines;
  std::vector<std::optional<FileSpan>> sections;
  // Both old files, held from the look at them until the new ones take their place, so that no one
  // writes to them meanwhile and what is copied is what was looked at, wherever the names lead.
  std::optional<win::File> annotated;
  std::optional<win::File> reg;

  bool HasSections() const;
  // Lets go of the old files, once the names of the pair at `path` still lead to them: the new
  // files then take the place of what was looked at, not of something put there since.
  win::Status LetGo(const std::wstring& path);
};

// A rewrite that cannot carry an item over exactly is refused with this.
inline constexpr win::Status kCannotCarry(0x2000'0001);

// `items` are those read from the pair at `path` (without extension), in their order, from an
// annotated file of the digest `read_digest`. Gives `kCannotCarry` when a damaged item's place in
// either file cannot be told for certain: the annotated file is no longer the one that was read,
// or the ".reg" file holds a section that no item explains, one that two items could own, or lines
// that the section of an item that is written anew would drop. A failure names the file in
// `stopped_at`.
win::Result<Carried> FindCarried(const std::wstring& path, std::span<const BackupItem> items,
                                 uint64_t read_digest, std::wstring* stopped_at = nullptr);

// Copies `span` of `from` into `to`, a piece at a time, adding what it writes to `digest`.
win::Status CopySpan(win::File& from, const FileSpan& span, win::File& to,
                     win::ContentDigest* digest = nullptr);

}  // namespace registry_cleaner
