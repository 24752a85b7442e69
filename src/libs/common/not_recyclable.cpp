#include "common/not_recyclable.h"

#include <algorithm>

#include "ui/dialogs.h"
#include "win/format.h"
#include "win/remove.h"

namespace common {

std::wstring ShownPath(std::wstring_view path) {
  // A box grows with the longest line it has, and one of thousands of characters fills the screen
  // with nothing readable, its button off it.
  constexpr size_t kLongestShown = 400;
  constexpr size_t kKept = 180;
  if (path.size() <= kLongestShown) return std::wstring(path);
  return win::Format(L"{} ... {}", path.substr(0, kKept), path.substr(path.size() - kKept));
}

std::wstring WhyNotRecyclable(win::Status why) {
  if (why.code() == ERROR_FILENAME_EXCED_RANGE) return L"Its path is too long.";
  if (why.code() == win::kShortFormElsewhere) {
    return L"Its path is too long, and the short form that would fit leads to another file.";
  }
  if (why.code() == ERROR_INVALID_NAME) return L"It has a name that the Recycle Bin cannot take.";
  if (why.code() == win::kNoRecycleBin) return L"Its drive has no Recycle Bin.";
  if (why.code() == win::kHoldsPathsTooLong) {
    return L"It holds files or folders whose paths are too long for the Recycle Bin.";
  }
  if (why.code() == win::kHoldsLinks) {
    return L"It holds links, and the Recycle Bin could delete what they lead to.";
  }
  return why.Text();
}

namespace {

void AppendNamed(std::wstring& text, std::wstring_view heading,
                 const std::vector<std::wstring>& paths) {
  constexpr size_t kNamed = 10;
  if (paths.empty()) return;
  text.append(L"\r\n\r\n").append(heading);
  for (size_t i = 0; i < std::min(paths.size(), kNamed); ++i) text += L"\r\n" + ShownPath(paths[i]);
  if (paths.size() > kNamed) text += win::Format(L"\r\n... and {} more.", paths.size() - kNamed);
}

}  // namespace

bool AskToDestroy(const ui::Form& owner, const std::wstring& path, win::Status why, bool folder,
                  const std::vector<std::wstring>& links, const std::vector<std::wstring>& pipes) {
  std::wstring question = (folder ? L"This folder cannot be moved to the Recycle Bin. "
                                  : L"This file cannot be moved to the Recycle Bin. ") +
                          WhyNotRecyclable(why) + L"\r\n\r\n" + ShownPath(path);
  if (!folder) {
    question += L"\r\n\r\nDelete it permanently?";
  } else if (links.empty() && pipes.empty()) {
    question += L"\r\n\r\nDelete it and everything in it permanently?";
  } else {
    AppendNamed(question,
                L"These links in it will be left alone, since deleting them would delete what "
                L"they lead to, and so will the folder:",
                links);
    AppendNamed(question,
                links.empty() ? L"These named pipes or devices in it will be left alone, since "
                                L"they are not files, and so will the folder:"
                              : L"So will these named pipes or devices in it, since they are not "
                                L"files:",
                pipes);
    question += L"\r\n\r\nDelete everything else in it permanently?";
  }
  return ui::ShowMessage(&owner, question, MB_YESNO | MB_ICONWARNING, L"Confirm") == IDYES;
}

}  // namespace common
