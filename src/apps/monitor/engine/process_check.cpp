#include "apps/monitor/engine/process_check.h"

#include <algorithm>

#include "common/list_file.h"
#include "win/listings.h"
#include "win/path.h"

namespace monitor {
namespace {

bool IsOwnProgram(std::wstring_view path) {
  constexpr std::wstring_view kOwn[] = {L"hubdeck.exe", L"quickaudit.exe", L"bootwarden.exe",
                                        L"Update.exe"};
  return std::ranges::any_of(kOwn, [&](std::wstring_view name) {
    return win::EqualsNoCase(path, win::InProgramFolder(name));
  });
}

}  // namespace

std::vector<std::wstring> ProcessPathList() {
  std::vector<std::wstring> paths = win::RunningPrograms();
  std::erase_if(paths, IsOwnProgram);
  return paths;
}

HashList::HashList(std::wstring_view file)
    : lines_(common::LoadListFile(file, common::LoneLineFeed::kEndsLine)) {}

size_t HashList::Matches(const std::wstring& program, const std::function<bool()>& keep_going) {
  // Nothing could match, so the disk is spared at log-on.
  if (lines_.empty()) return 0;
  const auto [known, is_new] = digests_.try_emplace(program);
  std::wstring& digest = known->second;
  if (is_new) digest = md5_.HashFile(program, keep_going);
  if (digest.empty()) return 0;
  return std::ranges::count_if(
      lines_, [&](const std::wstring& line) { return win::EqualsNoCase(line, digest); });
}

}  // namespace monitor
