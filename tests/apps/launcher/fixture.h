// A launcher in a program folder of its own, where every other program is a stand-in or missing.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "common/shared_settings.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/registry.h"
#include "support/seams.h"
#include "win/exists.h"
#include "win/registry.h"
#include "win/text.h"

namespace launcher {

using common::Text;
using common::TextOf;
using support::Window;
using namespace common::settings;

class LauncherTest : public testing::Test {
 protected:
  static constexpr wchar_t kTaskFile[] = L"C:\\windows\\system32\\tasks\\PCVorlen2014";

  LauncherTest() {
    support::ClearSettings();
    kFirstRunDone.Write(L"1");
    folder_.Folder(L"Lang");
    for (const std::wstring file : {L"hubdeck.exe", L"imgctl.ocx", L"zlib1.dll", L"setting.png",
                                    L"xfce-man.png", L"Lang\\English.lng"}) {
      support::Must(win::CopyFileTo(L"C:\\Suite\\" + file, folder_ / file));
    }
  }

  support::App& Start() { return app_.emplace(folder_ / L"hubdeck.exe"); }
  Window Open() { return Start().WaitWindow(L"PC Vorlen 2014"); }

  void Provide(const std::wstring& program) {
    support::Must(win::CopyFileTo(L"C:\\Tests\\tool_stand_in.exe", folder_ / program));
  }

  // Waits until the stand-in has run, and forgets that it has.
  std::string ArgumentsOf(const std::wstring& program) {
    const std::wstring trace = folder_ / (program + L".started");
    support::WaitUntil([&] { return win::IsFile(trace); }, win::ToUtf8(program) + " is started");
    const std::string arguments = support::Content(trace);
    support::WaitUntil([&] { return DeleteFileW(trace.c_str()); }, "its trace is removed");
    return arguments;
  }

  // The name would break a task file that is not Unicode, or not escaped.
  support::TempTree folder_{L"C:\\R&D \u03a9"};
  support::Seams seams_;
  std::optional<support::App> app_;
};

}  // namespace launcher
