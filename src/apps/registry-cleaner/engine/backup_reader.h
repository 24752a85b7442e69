// Lists, reads and deletes the backup pairs of a folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/registry-cleaner/engine/backup_item.h"
#include "win/status.h"

namespace registry_cleaner {

// A pair is known by its ".reg" file.
struct BackupFile {
  std::wstring path;
  uint64_t size = 0;

  // "2026/12/16 15:04:05", from the file's name.
  std::wstring DateText() const;
  // "512 Byte", "2 KB" or "1.46 MB".
  std::wstring SizeText() const;
};

// In the order of their names.
std::vector<BackupFile> ListBackups(std::wstring_view folder);
// Leaves the annotated file alone when the ".reg" file cannot be deleted.
win::Status DeleteBackup(const std::wstring& reg_file);

struct Backup {
  enum class Format { kOlder, kCurrent };

  std::wstring path;  // Without extension.
  Format format;
  std::vector<BackupItem> items = {};
  int declared_count = 0;  // Of the header; only sizes the progress bar.
  // For each field that a line lacks, how many separators that line has.
  std::vector<int> missing_fields = {};
};

// Reads the annotated file beside `reg_file`. Nothing when it is missing or holds no item line.
std::optional<Backup> LoadBackup(const std::wstring& reg_file);

}  // namespace registry_cleaner
