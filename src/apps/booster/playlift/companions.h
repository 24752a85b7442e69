// The optional programs beside playlift. Nothing waits for them, and a missing one is no error.
#pragma once

#include <windows.h>

#include "win/launch.h"
#include "win/path.h"

namespace booster {

// It writes the display facts that the hardware box shows.
inline void StartScreenProbe(int show = SW_SHOWNORMAL) {
  win::ShellOpen(win::InProgramFolder(L"screenprobe.exe"), {}, {.show = show}).Ignore();
}

inline constexpr wchar_t kCountIssues[] = L"tot";
inline constexpr wchar_t kShowIssues[] = L"info";
inline constexpr wchar_t kFixIssues[] = L"fix";

inline void StartQuietBooster(const wchar_t* command) {
  win::ShellOpen(win::InProgramFolder(L"playlift-quiet.exe"), {}, {.arguments = {command}})
      .Ignore();
}

}  // namespace booster
