// The browsers whose caches the suite cleans, and the prompt that asks to close a running one.
#pragma once

#include <windows.h>

#include <array>

#include "common/language.h"

namespace common {

enum class Browser { kFirefox, kInternetExplorer, kChrome, kOpera };

struct BrowserInfo {
  Browser browser;
  const wchar_t* process;
  Text title;
  Text message;
};

inline constexpr std::array<BrowserInfo, 4> kBrowsers{{
    {Browser::kFirefox, L"firefox.exe", Text::FirefoxTitle, Text::CloseFirefoxMessage},
    {Browser::kInternetExplorer, L"iexplore.exe", Text::InternetExplorerTitle,
     Text::CloseInternetExplorerMessage},
    {Browser::kChrome, L"chrome.exe", Text::ChromeTitle, Text::CloseChromeMessage},
    {Browser::kOpera, L"opera.exe", Text::OperaTitle, Text::CloseOperaMessage},
}};

constexpr const BrowserInfo& InfoOf(Browser browser) {
  return kBrowsers[static_cast<size_t>(browser)];
}

// Ends all its processes, and gives them a few seconds to let go of their files.
void EndBrowser(Browser browser);

enum class BrowserPromptKind {
  kCloseOrIgnore,  // the one-click scan's, with a heading and an "Ignore" button
  kCloseOnly,      // the privacy cleaner's
};

// Plays the alert sound and asks, modally. "Close and continue" calls `EndBrowser`.
void ShowBrowserPrompt(Browser browser, BrowserPromptKind kind, HWND owner = nullptr);

}  // namespace common
