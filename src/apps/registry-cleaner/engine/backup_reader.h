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
// A file of a pair that stayed when the pair was to go, and why.
struct BackupLeft {
  std::wstring file;
  win::Status why;
  // The ".reg" file stayed too, so the pair is still listed.
  bool listed = true;
};
// Deletes both files of the pair, the ".reg" file first. Where either is found to be one that
// cannot go before anything is deleted, such as a host's link, whose delete would take the file
// that it leads to, neither goes. Gives the file that stayed.
std::optional<BackupLeft> DeleteBackup(const std::wstring& reg_file);

struct Backup {
  enum class Format { kOlder, kCurrent };

  std::wstring path;  // Without extension.
  Format format;
  std::vector<BackupItem> items = {};
  // For each field that a line lacks, how many separators that line has.
  std::vector<int> missing_fields = {};
  // Of the annotated file as it was read: a rewrite takes nothing over from another.
  uint64_t digest = 0;
};

// Reads the annotated file beside `reg_file` an item at a time, and the file a piece at a time, so
// that a window can show the items as they come and answer between them.
class BackupReader {
 public:
  // Far longer than the lines of a scan's backup, which stay below 1 MB: a key path of at most 512
  // levels comes twice, and the scan takes no value of more than 4 KB (a fix leaves a whole key
  // whose default value would make a longer line). A longer line is damaged, and only its start is
  // read.
  static constexpr size_t kLongestLine = 2 << 20;

  // Nothing when the file is missing or holds no item line, or when `go_on` has said no. It is
  // asked before each piece of the file is read, here and in `Next`, so that a caller can answer
  // while one long line, or a long run of lines that are no items, is read.
  static std::optional<BackupReader> Open(const std::wstring& reg_file,
                                          std::function<bool()> go_on = {});

  const std::wstring& path() const { return path_; }  // Without extension.
  Backup::Format format() const { return format_; }
  // Of the header, once the reader has passed it. It only sizes a progress bar.
  int declared_count() const { return declared_count_; }
  // Nothing at the end of the file, or when `go_on` has said no. The item of a line that was too
  // long is damaged, and it lacks at least one field.
  std::optional<ParsedLine> Next();
  bool stopped() const { return stopped_; }
  // Of all that has been read of the annotated file; of all of it once `Next` has given nothing.
  uint64_t digest() const { return file_.digest(); }

 private:
  BackupReader(std::wstring path, win::TextReader file, std::function<bool()> go_on)
      : path_(std::move(path)), file_(std::move(file)), go_on_(std::move(go_on)) {}

  // Replaces the lines read with the file's next ones; false at its end, or when told to stop.
  bool ReadMore();

  std::wstring path_;
  Backup::Format format_ = Backup::Format::kCurrent;
  win::TextReader file_;
  std::function<bool()> go_on_;
  std::wstring text_;
  size_t read_ = 0;   // An offset, since a view would not survive a move of a short text.
  bool cut_ = false;  // `text_` is the start of a line that was too long.
  int declared_count_ = 0;
  bool stopped_ = false;
};

// The whole backup at once. `go_on` is asked after each item and before each piece of the file;
// when it says no, nothing is given.
std::optional<Backup> LoadBackup(const std::wstring& reg_file,
                                 const std::function<bool()>& go_on = {});

}  // namespace registry_cleaner
