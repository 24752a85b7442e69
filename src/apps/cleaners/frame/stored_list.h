// The lists that the cleaners share through files in the program folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/list_file.h"
#include "win/path.h"

namespace cleaners {

// Every change is written at once.
class StoredList {
 public:
  explicit StoredList(std::wstring path,
                      common::LoneLineFeed line_feed = common::LoneLineFeed::kStaysInLine);

  const std::vector<std::wstring>& items() const { return items_; }

  // Empty once the file has been read or found to be missing; until then, why not. What it holds
  // is unknown meanwhile, so the list takes no change that would overwrite it.
  const std::wstring& trouble() const { return trouble_; }

  // Keeps what is held while the file lacks the last change or cannot be read.
  void Load();
  void Add(std::wstring item);
  void Remove(size_t index);
  void Replace(std::vector<std::wstring> items);

 private:
  bool IsKnown();
  void Save();

  std::wstring path_;
  common::LoneLineFeed line_feed_;
  std::vector<std::wstring> items_;
  std::wstring trouble_;
  bool known_ = false;
  bool unsaved_ = false;
};

// Texts that keep a file out of the results when its path contains one of them.
class Exceptions : public StoredList {
 public:
  explicit Exceptions(const std::wstring& folder = win::ProgramFolder())
      : StoredList(win::JoinPath(folder, L"exp.ini"), common::LoneLineFeed::kEndsLine) {}

  bool Protects(std::wstring_view path) const;
};

}  // namespace cleaners
