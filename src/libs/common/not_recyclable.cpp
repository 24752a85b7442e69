#include "common/not_recyclable.h"

#include <algorithm>

#include "ui/dialogs.h"
#include "win/format.h"
#include "win/remove.h"

namespace common {

std::wstring WhyNotRecyclable(win::Status why) {
  if (why.code() == ERROR_FILENAME_EXCED_RANGE) return L"Its path is too long.";
  if (why.code() == win::kShortFormElsewhere) {
    return L"Its path is too long, and the short form that would fit leads to another file.";
  }
  if (why.code() == ERROR_INVALID_NAME) return L"It has a name that the Recycle Bin cannot take.";
  if (why.code() == win::kNoRecycleBin) return L"Its drive has no Recycle Bin.";
  if (why.code() == win::kHoldsLinks) {
    return L"It holds links, and the Recycle Bin could delete what they lead to.";
  }
  return why.Text();
}

bool AskToDestroy(const ui::Form& owner, const std::wstring& path, win::Status why, bool folder,
                  const std::vector<std::wstring>& links) {
  std::wstring question = (folder ? L"This folder cannot be moved to the Recycle Bin. "
                                  : L"This file cannot be moved to the Recycle Bin. ") +
                          WhyNotRecyclable(why) + L"\r\n\r\n" + path;
  if (!folder) {
    question += L"\r\n\r\nDelete it permanently?";
  } else if (links.empty()) {
    question += L"\r\n\r\nDelete it and everything in it permanently?";
  } else {
    constexpr size_t kNamed = 10;
    question +=
        L"\r\n\r\nThese links in it will be left alone, since deleting them would delete "
        L"what they lead to, and so will the folder:";
    for (size_t i = 0; i < std::min(links.size(), kNamed); ++i) question += L"\r\n" + links[i];
    if (links.size() > kNamed) {
      question += win::Format(L"\r\n... and {} more.", links.size() - kNamed);
    }
    question += L"\r\n\r\nDelete everything else in it permanently?";
  }
  return ui::ShowMessage(&owner, question, MB_YESNO | MB_ICONWARNING, L"Confirm") == IDYES;
}

}  // namespace common
