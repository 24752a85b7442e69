// The leave notice comes from the system only when the button asked for it the right way.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "controls/dome_button/dome_button.h"
#include "controls/facet_button/facet_button.h"
#include "controls/link_label/link_label.h"
#include "controls/rvbutton/current.h"
#include "controls/rvbutton/earlier.h"
#include "controls/rvbutton/older.h"
#include "controls/skin_button/skin_button.h"
#include "libs/controls/control_fixture.h"
#include "support/driver.h"

namespace controls {
namespace {

constexpr ui::Box kPlace = ui::Px(10, 10, 100, 27);

class RealPointerTest : public ControlTest {
 protected:
  RealPointerTest() { SetCursorPos(0, 0); }
  // A later test's sent move must not look like one that the pointer has left behind.
  ~RealPointerTest() override {
    SetCursorPos(0, 0);
    PostMessageW(form_.hwnd(), WM_NULL, 0, 0);
    (void)support::Eventually([] { return false; }, 50);
  }

  // Repeats of one event count once: the current button reports entering on every move.
  auto Note(const char* event) {
    return [this, event] {
      if (!events_.ends_with(event)) events_ += events_.empty() ? event : std::string(" ") + event;
    };
  }
};

template <class Button>
std::unique_ptr<ui::DrawnControl> Make(ui::Container& parent) {
  return std::make_unique<Button>(parent, typename Button::Args{.at = kPlace});
}

template <class Button>
std::unique_ptr<ui::Element> MakeElement(ui::Container& parent) {
  return std::make_unique<Button>(parent, typename Button::Args{.at = kPlace});
}

// The system's own leave notice comes 400 ms late under Wine, and not at all for a window that
// comes over the control. The watch ticks every 50 ms, and a pointer that a program moved may take
// Wine another 100 ms to see.
constexpr ULONGLONG kPromptMs = 200;

POINT OnScreen(HWND window, POINT at) {
  ClientToScreen(window, &at);
  return at;
}

// The thread's own timers that tick while `wait_ms` passes.
int ThreadTimerTicks(DWORD wait_ms) {
  static int ticks = 0;
  ticks = 0;
  const HHOOK hook = SetWindowsHookExW(
      WH_GETMESSAGE,
      [](int code, WPARAM wparam, LPARAM lparam) -> LRESULT {
        const auto& message = *reinterpret_cast<const MSG*>(lparam);
        if (code == HC_ACTION && wparam == PM_REMOVE && message.message == WM_TIMER &&
            !message.hwnd) {
          ++ticks;
        }
        return CallNextHookEx(nullptr, code, wparam, lparam);
      },
      nullptr, GetCurrentThreadId());
  (void)support::Eventually([] { return false; }, wait_ms);
  UnhookWindowsHookEx(hook);
  return ticks;
}

TEST_F(RealPointerTest, EveryButtonHearsThePointerComeAndGo) {
  const struct {
    const char* name;
    std::unique_ptr<ui::DrawnControl> (*make)(ui::Container&);
  } kButtons[] = {
      {"older", Make<older::rvbutton>},     {"earlier", Make<earlier::rvbutton>},
      {"current", Make<current::rvbutton>}, {"skin", Make<skinButton>},
      {"facet", Make<FacetButton>},         {"dome", Make<DomeButton>},
  };
  for (const auto& [name, make] : kButtons) {
    const std::unique_ptr<ui::DrawnControl> button = make(form_);
    button->MouseEnter = Note("Enter");
    button->MouseLeave = Note("Leave");
    POINT inside{50, 13};
    ClientToScreen(button->hwnd(), &inside);
    SetCursorPos(inside.x, inside.y);
    EXPECT_TRUE(support::Eventually([&] { return events_ == "Enter"; }, 5000)) << name;
    SetCursorPos(0, 0);
    EXPECT_TRUE(support::Eventually([&] { return events_ == "Enter Leave"; }, 5000)) << name;
    EXPECT_EQ(Events(), "Enter Leave") << name;
  }
}

// Every kind of button, and a link label on the form, ends its hover soon after the pointer goes:
// to the desktop, onto another window of the same parent, onto the form's title bar, or when a
// window comes over it.
TEST_F(RealPointerTest, EveryButtonEndsItsHoverSoonWhereverThePointerGoes) {
  const struct {
    const char* name;
    std::unique_ptr<ui::Element> (*make)(ui::Container&);
  } kButtons[] = {
      {"older", MakeElement<older::rvbutton>},     {"earlier", MakeElement<earlier::rvbutton>},
      {"current", MakeElement<current::rvbutton>}, {"skin", MakeElement<skinButton>},
      {"facet", MakeElement<FacetButton>},         {"dome", MakeElement<DomeButton>},
      {"link label", MakeElement<LinkLabel>},
  };
  const HWND beside = CreateWindowExW(0, L"BUTTON", L"beside", WS_CHILD | WS_VISIBLE, 130, 10, 60,
                                      27, form_.hwnd(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(beside);
  RECT frame{};
  GetWindowRect(form_.hwnd(), &frame);
  const POINT inside = OnScreen(form_.hwnd(), {60, 23});
  const POINT title_bar{inside.x, frame.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
  HWND over = nullptr;
  const struct {
    const char* name;
    std::function<void()> go;
  } kWays[] = {
      {"the desktop", [] { SetCursorPos(0, 0); }},
      {"a window beside",
       [&] {
         const POINT on = OnScreen(beside, {30, 13});
         SetCursorPos(on.x, on.y);
       }},
      {"the title bar", [&] { SetCursorPos(title_bar.x, title_bar.y); }},
      {"a window over it",
       [&] {
         over = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"BUTTON", L"over",
                                WS_POPUP | WS_BORDER, inside.x - 40, inside.y - 40, 80, 80, nullptr,
                                nullptr, nullptr, nullptr);
         ShowWindow(over, SW_SHOWNOACTIVATE);
       }},
  };
  for (const auto& [name, make] : kButtons) {
    const std::unique_ptr<ui::Element> button = make(form_);
    ULONGLONG left_at = 0;
    button->MouseEnter = Note("Enter");
    button->MouseLeave = [&] {
      left_at = GetTickCount64();
      Note("Leave")();
    };
    for (const auto& [way, go] : kWays) {
      SCOPED_TRACE(std::string(name) + ", to " + way);
      SetCursorPos(inside.x, inside.y);
      EXPECT_TRUE(support::Eventually([&] { return events_ == "Enter"; }, 5000)) << events_;
      const ULONGLONG went = GetTickCount64();
      go();
      if (support::Eventually([&] { return events_ == "Enter Leave"; }, 1000)) {
        EXPECT_LE(left_at - went, kPromptMs) << "milliseconds";
      } else {
        ADD_FAILURE() << "no leave in a second: " << events_;
      }
      SetCursorPos(0, 0);
      (void)support::Eventually([] { return false; }, 500);  // For any late notice.
      if (over) DestroyWindow(std::exchange(over, nullptr));
      EXPECT_EQ(Events(), "Enter Leave") << "one leave for each stay";
    }
  }
  DestroyWindow(beside);
}

// A tooltip is a window of its own: the pointer on it ends the hover once, and no flicker follows.
TEST_F(RealPointerTest, APointerOnTheTooltipEndsTheHoverOnce) {
  FacetButton facet(form_, {.at = kPlace, .tooltip = L"the facet's tip"});
  LinkLabel link(form_, {.at = ui::Px(10, 60, 100, 27), .tooltip = L"the link's tip"});
  for (ui::Element* button :
       {static_cast<ui::Element*>(&facet), static_cast<ui::Element*>(&link)}) {
    SCOPED_TRACE(button == &facet ? "facet" : "link label");
    ULONGLONG left_at = 0;
    button->MouseEnter = Note("Enter");
    button->MouseLeave = [&] {
      left_at = GetTickCount64();
      Note("Leave")();
    };
    const RECT place = button->pixel_bounds();
    const POINT inside = OnScreen(form_.hwnd(), {(place.left + place.right) / 2, place.top + 8});
    SetCursorPos(inside.x, inside.y);
    ASSERT_TRUE(support::Eventually([&] { return events_ == "Enter"; }, 5000));
    // The tip of an element on the form comes with a move after the hover has begun.
    SetCursorPos(inside.x + 3, inside.y);
    HWND tip = nullptr;
    const auto shown_tip = [&] {
      tip = nullptr;
      EnumThreadWindows(
          GetCurrentThreadId(),
          [](HWND window, LPARAM found) {
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring_view(name) != TOOLTIPS_CLASSW || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
          },
          reinterpret_cast<LPARAM>(&tip));
      return tip != nullptr;
    };
    ASSERT_TRUE(support::Eventually(shown_tip, 5000)) << "the tip shows";
    EXPECT_EQ(Events(), "Enter");
    RECT on_tip{};
    GetWindowRect(tip, &on_tip);
    const ULONGLONG went = GetTickCount64();
    SetCursorPos((on_tip.left + on_tip.right) / 2, (on_tip.top + on_tip.bottom) / 2);
    (void)support::Eventually([] { return false; }, 1500);
    EXPECT_LE(left_at - went, kPromptMs) << "milliseconds";
    EXPECT_EQ(Events(), "Leave");
    SetCursorPos(0, 0);
    (void)support::Eventually([] { return false; }, 500);
    events_.clear();
  }
}

// The watch runs while the pointer is over the window, and only then.
TEST_F(RealPointerTest, TheWatchRunsOnlyWhileSomethingIsHovered) {
  LinkLabel link(form_, {.at = kPlace});
  link.MouseEnter = Note("Enter");
  const POINT inside = OnScreen(form_.hwnd(), {60, 23});
  SetCursorPos(inside.x, inside.y);
  ASSERT_TRUE(support::Eventually([&] { return events_ == "Enter"; }, 5000));
  EXPECT_GT(ThreadTimerTicks(300), 2) << "the watch runs";
  SetCursorPos(0, 0);
  (void)support::Eventually([] { return false; }, 500);
  EXPECT_EQ(ThreadTimerTicks(300), 0) << "and stops";
}

}  // namespace
}  // namespace controls
