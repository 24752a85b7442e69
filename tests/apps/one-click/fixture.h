// What the tests that drive the real one-click scan share.
#pragma once

#include <gtest/gtest.h>

#include "apps/one-click/engine/category.h"
#include "common/shared_settings.h"
#include "support/driver.h"
#include "support/registry.h"
#include "support/seams.h"
#include "win/text.h"

namespace quickaudit {

using common::Text;
using common::TextOf;
using support::App;
using support::Names;
using support::WaitUntil;
using support::Window;

// Finds the row by its caption.
inline Window RowOf(const Window& main, Category category) {
  // Listed in the order of Category, which indexes the array. A category moved in the enum has to
  // move here too.
  constexpr PerCategory<Text> kNames = {Text::DiskIssues, Text::RegistryIssues,
                                        Text::ShortcutIssues, Text::PrivacyIssues,
                                        Text::TunerIssues};
  return main.Find(kNames[category]);
}

// What the statistics panel says of the disk, the registry, the shortcuts and the traces.
inline Names Outcomes(const Window& main) {
  Names outcomes;
  // The position equals the category, so callers can index the result with one: at(kRegistry) is
  // the second text. The tuner has no entry here.
  for (int i = 0; i < 4; ++i) outcomes.push_back(main.Find(L"outcome", i).Text());
  return outcomes;
}

// The names come in the order of kCleaned, not of starting, so a test can compare them with a
// fixed list. The match is by program name, so a process left from an earlier run counts as well.
inline Names RunningCleaners() {
  Names running;
  for (const Category category : kCleaned) {
    const std::wstring_view program = ChannelOf(category).program;
    if (win::IsProcessRunning(program)) running.emplace_back(program);
  }
  return running;
}

inline int OpacityOf(const Window& window) {
  // Stays at 255, fully opaque, if the call below fails, as it does for a window that isn't
  // layered.
  BYTE alpha = 255;
  GetLayeredWindowAttributes(window.hwnd(), nullptr, &alpha, nullptr);
  return alpha;
}

inline void WaitMinimized(const Window& window, bool minimized) {
  // IsIconic returns a BOOL, and the double negation makes it a true bool before the comparison.
  WaitUntil([&] { return !!IsIconic(window.hwnd()) == minimized; },
            minimized ? "the window is minimised" : "the window is restored");
}

class ProgramTest : public testing::Test {
 protected:
  // Runs before the constructor of a derived fixture, so settings written there survive the
  // clearing.
  ProgramTest() { support::ClearSettings(); }
  // The members of a derived fixture are already destroyed at this point, while seams_ still
  // exists.
  ~ProgramTest() override { exchange::StopRun(); }

  support::Seams seams_;
};

}  // namespace quickaudit
