// Shows the shared window that its argument names, and ends when that has closed.

#include <windows.h>

#include "common/browser_prompt.h"
#include "common/processing_window.h"
#include "common/share_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* arguments, int) {
  using namespace common;
  // The argument text without the program's name; a word that matches none of the branches shows
  // nothing and ends with 0.
  const std::wstring_view which = arguments;
  // A failed load ends with 1, which a test can tell from the 0 after a closed window.
  if (!LoadLanguageFile(L"C:\\Suite\\Lang\\English.lng")) return 1;
  if (which == L"share") ShowShareWindow(nullptr, kOpaqueShare);
  if (which == L"bare") ShowShareWindow(nullptr, kBareShare);
  if (which == L"ask") ShowBrowserPrompt(Browser::kOpera, BrowserPromptKind::kCloseOrIgnore);
  if (which == L"insist") ShowBrowserPrompt(Browser::kOpera, BrowserPromptKind::kCloseOnly);
  if (which == L"processing") ShowProcessingWindow(nullptr);
  // Never returns, so a copy started this way keeps running until another process ends it.
  if (which == L"browse") Sleep(INFINITE);
  return 0;
}
