// Lists, reads and deletes the backup pairs of a folder.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/registry-cleaner/engine/backup_item.h"
#include "win/status.h"
#include "win/text_reader.h"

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
  // For each field that a line lacks, how many separators that line has.
  std::vector<int> missing_fields = {};
};

// Reads the annotated file beside `reg_file` an item at a time, and the file a piece at a time, so
// that a window can show the items as they come and answer between them.
class BackupReader {
 public:
  // Nothing when the file is missing or holds no item line.
  static std::optional<BackupReader> Open(const std::wstring& reg_file);

  const std::wstring& path() const { return path_; }  // Without extension.
  Backup::Format format() const { return format_; }
  // Of the header, once the reader has passed it. It only sizes a progress bar.
  int declared_count() const { return declared_count_; }
  // Nothing at the end of the file.
  std::optional<ParsedLine> Next();

 private:
  BackupReader(std::wstring path, win::TextReader file)
      : path_(std::move(path)), file_(std::move(file)) {}

  // Adds the file's next lines to those not yet read; false at its end.
  bool ReadMore();

  std::wstring path_;
  Backup::Format format_ = Backup::Format::kCurrent;
  win::TextReader file_;
  std::wstring text_;
  size_t read_ = 0;  // An offset, since a view would not survive a move of a short text.
  int declared_count_ = 0;
};

// The whole backup at once. `go_on` is asked after each item; when it says no, nothing is given.
std::optional<Backup> LoadBackup(const std::wstring& reg_file,
                                 const std::function<bool()>& go_on = {});

}  // namespace registry_cleaner
