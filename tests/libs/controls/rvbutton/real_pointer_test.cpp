// The leave notice comes from the system only when the button asked for it the right way.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/dome_button/dome_button.h"
#include "controls/facet_button/facet_button.h"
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

}  // namespace
}  // namespace controls
