// Compares the files of the running programs with the digests of "Def.vus". It only reports.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/md5_hash.h"
#include "win/text.h"

namespace monitor {

inline constexpr wchar_t kHashListFile[] = L"Def.vus";

// One path for each process that shows it, except for four of the suite's own programs.
std::vector<std::wstring> ProcessPathList();

class HashList {
 public:
  explicit HashList(std::wstring_view file);

  // How many lines hold the digest of this program. `keep_going` runs while the file is read.
  size_t Matches(const std::wstring& program, const std::function<bool()>& keep_going = {});

 private:
  std::vector<std::wstring> lines_;
  common::MD5Hash md5_;
  std::map<std::wstring, std::wstring, win::LessNoCase> digests_;  // By path.
};

}  // namespace monitor
