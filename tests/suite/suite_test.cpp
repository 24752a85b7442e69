// The program folder as a whole, copied to where a user might unpack it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/one_click.h"
#include "common/shared_settings.h"
#include "support/driver.h"
#include "support/files.h"
#include "win/file.h"
#include "win/path.h"
#include "win/text.h"
#include "win/walk.h"

namespace {

namespace one_click = common::one_click;

// What shows that a program has started well.
enum class Sign { kWindow, kMessage, kExit, kScanDone };

// `channel` must be set for `kScanDone`, where the test dereferences it. `argument` may stay null
// and is then not passed.
struct Program {
  const char* name;
  Sign sign = Sign::kWindow;
  const wchar_t* argument = nullptr;
  const one_click::Channel* channel = nullptr;
};

// The one-click scan comes last, since its cleaners outlive it when it is killed.
constexpr Program kPrograms[] = {
    {"hubdeck"},
    {"hivescrub"},
    {"junkwipe"},
    {"linkmender"},
    {"tracewipe"},
    {"bootwarden"},
    {"appevict"},
    {"extmapper"},
    {"playlift"},
    {"servicetamer"},
    {"netlift"},
    {"bulkfinder"},
    {"twinseeker"},
    {"filequery"},
    {"filegrinder"},
    {"filecloak"},
    {"drivefence"},
    {"appbarrier"},
    {"update", Sign::kMessage, L"check"},
    {"hivedump", Sign::kExit},
    {"volsheet", Sign::kExit},
    {"hivemend", Sign::kScanDone, nullptr, &one_click::kRegistry},
    {"junkwipe-quiet", Sign::kScanDone, nullptr, &one_click::kJunk},
    {"linkmender-quiet", Sign::kScanDone, nullptr, &one_click::kShortcuts},
    {"tracewipe-quiet", Sign::kScanDone, nullptr, &one_click::kPrivacy},
    {"quickaudit"},
};

const std::wstring& UnpackedFolder() {
  // The initializer of a static runs once, so the first caller in this process makes the copy and
  // later ones just get the path.
  static const std::wstring folder = [] {
    const std::wstring target = L"C:\\My Pr\u00F6grams\\PC Vorlen \u03A9 \u5DE5\u5177";
    const std::wstring source = L"C:\\Suite";
    support::Must(win::CreateFolders(target));
    support::Must(win::Walk(source, {.on_entry = [&](const win::FileInfo& entry) {
                              // Cutting off the source keeps the leading backslash:
                              // C:\Suite\hubdeck.exe gives \hubdeck.exe, which is appended to the
                              // target.
                              const std::wstring copy = target + entry.path.substr(source.size());
                              support::Must(entry.IsFolder() ? win::CreateFolders(copy)
                                                             : win::CopyFileTo(entry.path, copy));
                              return win::Step::kContinue;
                            }}));
    return target;
  }();
  return folder;
}

bool HasFinishedScan(const one_click::Channel& channel) {
  // A channel without `current` cannot be asked whether it is done, so there the stored megabytes
  // are the sign.
  return channel.current ? channel.IsDone() : !one_click::kPrivacyMegabytes.Read().empty();
}

// A splash window counts too, but no message box: that is how a failed start ends.
bool ShowsCaptionedControls(const support::App& app) {
  // Looks once and does not wait, which lets the caller poll it. One text alone is not enough: two
  // visible parts of the same window must have one.
  return std::ranges::any_of(app.Windows(), [](const support::Window& window) {
    if (window.ClassName() != L"VorlenWindow") return false;
    return std::ranges::count_if(window.Contents(), [](const support::Window& part) {
             return !part.Text().empty();
           }) >= 2;
  });
}

// Comparing whole sets catches a program that is missing as well as one that was added to the
// folder but not to `kPrograms`. Files with other extensions are ignored.
TEST(Suite, HoldsExactlyTheProgramsAndControlLibraries) {
  std::set<std::wstring> expected{L"imgctl.ocx", L"tickctl.ocx", L"zlib1.dll"};
  for (const Program& program : kPrograms) expected.insert(win::FromUtf8(program.name) + L".exe");
  std::set<std::wstring> found;
  for (const win::FileInfo& file : *win::ListFolder(UnpackedFolder())) {
    const std::wstring name(file.name());
    if (name.ends_with(L".exe") || name.ends_with(L".ocx") || name.ends_with(L".dll")) {
      found.insert(name);
    }
  }
  EXPECT_EQ(found, expected);
}

// Each row of `kPrograms` becomes a test of its own, so one program that fails does not keep the
// others from being tried.
class EveryProgram : public testing::TestWithParam<Program> {};

TEST_P(EveryProgram, StartsFromAFolderWithBlanksAndForeignLetters) {
  const Program& program = GetParam();
  // Written before the program starts, so that it finds the value already there.
  common::settings::kFirstRunDone.Write(L"1");
  std::vector<std::wstring> arguments;
  if (program.argument) arguments.emplace_back(program.argument);
  // Lives until the end of the test. Its destructor ends the programs that show a window or scan,
  // since those cases do not wait for an exit.
  const support::App app(win::JoinPath(UnpackedFolder(), win::FromUtf8(program.name) + L".exe"),
                         arguments);
  switch (program.sign) {
    case Sign::kWindow:
      support::WaitUntil([&] { return ShowsCaptionedControls(app); }, "a window is shown");
      break;
    case Sign::kMessage:
      EXPECT_NE(app.AnswerMessage(), L"");
      // Once its message is answered, such a program must also end by itself with code 0, just
      // like the `kExit` ones.
      [[fallthrough]];
    case Sign::kExit:
      EXPECT_EQ(app.WaitExit(), 0u);
      break;
    case Sign::kScanDone:
      // The program may go on running after this, because the channel and not the process tells
      // that the scan is over.
      support::WaitUntil([&] { return HasFinishedScan(*program.channel); }, "the scan ends");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Suite, EveryProgram, testing::ValuesIn(kPrograms), [](const auto& info) {
  // GoogleTest allows only letters, digits and underscores in these names, so "junkwipe-quiet"
  // becomes "junkwipe_quiet".
  std::string name = info.param.name;
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
