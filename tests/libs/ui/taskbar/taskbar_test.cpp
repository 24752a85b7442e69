#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ui/form.h"
#include "ui/taskbar_progress.h"

namespace ui {
namespace {

class CommandCounter : public Form {
 public:
  CommandCounter() : Form({.size = Px(100, 100)}) {}
  int commands = 0;

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    commands += message == WM_COMMAND;
    return Form::OnMessage(message, wparam, lparam);
  }
};

TEST(Taskbar, ReportsThumbnailButtonsOnceAddedAndPassesEveryCommandOn) {
  constexpr WORD kClicked = 0x1800;
  const win::ComScope com;
  CommandCounter window;
  std::vector<int> pressed;
  {
    ITaskBarList3 taskbar(window.hwnd());
    taskbar.ButtonPressed = [&](int id) { pressed.push_back(id); };
    EXPECT_EQ(taskbar.SetProgressValue(37, 100), S_OK);
    EXPECT_EQ(taskbar.ThumbBarAddButtons(8, {}), 0);
    EXPECT_EQ(taskbar.ThumbBarAddButtons(3, std::array<HICON, 8>{}), E_INVALIDARG);
    window.Send(WM_COMMAND, MAKEWPARAM(0, kClicked));

    taskbar.ThumbBarAddButtons(3, std::array{LoadIconW(nullptr, IDI_WARNING)});
    EXPECT_EQ(taskbar.ThumbBarAddButtons(3, {}), 0);
    window.Send(WM_COMMAND, MAKEWPARAM(2, kClicked));
    window.Send(WM_COMMAND, MAKEWPARAM(1, 1));
  }
  window.Send(WM_COMMAND, MAKEWPARAM(1, kClicked));
  EXPECT_EQ(pressed, std::vector{2});
  EXPECT_EQ(window.commands, 4);
}

}  // namespace
}  // namespace ui
