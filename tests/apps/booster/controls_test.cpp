#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "apps/booster/playlift/balloon.h"
#include "apps/booster/playlift/icon_list.h"
#include "ui/form.h"

namespace booster {
namespace {

class IconList : public testing::Test {
 protected:
  IconList() {
    for (const std::wstring name : {L"a", L"b", L"c"}) {
      list_.AddItem(LoadIconW(nullptr, IDI_APPLICATION), name, name + L" tag");
    }
  }

  ui::Form form_{{.size = ui::Px(400, 300)}};
  Lv list_{form_, {.at = {0, 0, 3000, 3135}}};
};

TEST_F(IconList, TheSelectionIsACopyAndItemsKeepTheirTags) {
  list_.SetItemText(L"nothing is selected");
  list_.SetListIndex(0);
  list_.RemoveItem(0);
  EXPECT_EQ(list_.ItemText(), L"a");
  list_.SetItemText(L"renamed");
  EXPECT_EQ(list_.ItemText(), L"renamed");
  EXPECT_EQ(list_.ItemTag(), L"b tag");
  list_.Rename(1, L"later");
  EXPECT_EQ(list_.ItemText(), L"c");
  list_.Clear();
  EXPECT_EQ(list_.ListIndex(), 1);
  EXPECT_TRUE(list_.ItemIcon());
}

TEST_F(IconList, ABadIndexRaisesErrorAndThrows) {
  std::wstring errors;
  list_.Error = [&](int code, const std::wstring& text) { errors += std::to_wstring(code) + text; };
  EXPECT_THROW(list_.RemoveItem(-1), std::out_of_range);
  EXPECT_THROW(list_.Rename(3, L"x"), std::out_of_range);
  EXPECT_EQ(errors, L"101Index too low100Index too high");
}

TEST(Balloon, SettingsOutliveItsWindow) {
  const ui::Form form({.size = ui::Px(400, 300)});
  CTooltip tip;
  tip.DelayTime = 123;
  tip.SetBackColor(RGB(1, 2, 3));
  tip.Create(form.hwnd());
  tip.Destroy();
  tip.Destroy();
  tip.Create(form.hwnd());
  EXPECT_EQ(SendMessageW(tip.hwnd(), TTM_GETDELAYTIME, TTDT_INITIAL, 0), 123);
  EXPECT_EQ(SendMessageW(tip.hwnd(), TTM_GETTIPBKCOLOR, 0, 0), LRESULT{RGB(1, 2, 3)});
}

}  // namespace
}  // namespace booster
