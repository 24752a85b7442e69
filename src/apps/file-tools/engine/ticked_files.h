// What the duplicate finder does with the ticked files. Hours may have passed since the compare,
// and the user may have ticked a whole group, so each file is judged anew just before it goes.
#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "apps/file-tools/engine/result_table.h"

namespace file_tools {

enum class Fate {
  kGone,         // No longer at its path.
  kAlreadyGone,  // It was not there when its turn came.
  kFailed,
  // Its content, or that of the file in its way, might have been lost, or it is not the file that
  // was compared.
  kSpared,
  // The shell took another file of its name in its stead, or copied one; it stayed.
  kTakenInStead,
};

// The list as it is when an action starts; later ticks and sorts do not reach it.
class TickedFiles {
 public:
  explicit TickedFiles(const ResultTable& table);

  // The ticked rows, counted from 0.
  const std::vector<size_t>& rows() const { return ticked_; }
  const Finding& operator[](size_t row) const { return files_[row]; }

  // A file with the name of the ticked one before it gets its position in front: "5-a.jpg". The
  // source goes only after the shell has copied it, and a file that was compared is replaced only
  // by an unchanged copy of itself.
  Fate MoveToFolder(size_t row, const std::wstring& folder, HWND owner) const;
  // Both take a file only while it is unchanged, and an unchanged copy of it stays behind.
  Fate MoveToRecycleBin(size_t row, HWND owner) const;
  Fate DeleteForGood(size_t row) const;

 private:
  bool IsRedundant(size_t row) const;
  // Whether the file at `path` may give way to `source`: only a copy of it that is as compared.
  bool MayReplace(const std::wstring& path, const Finding& source) const;
  std::wstring NameInFolder(size_t row) const;

  std::vector<Finding> files_;  // By row.
  std::vector<size_t> ticked_;
  // Rows by digest, in the order in which they are wanted as the copy that stays.
  std::unordered_map<std::wstring, std::vector<size_t>> groups_;
};

}  // namespace file_tools
