#include <windows.h>

#include <optional>

#include "gallery/page.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/inputs.h"

namespace gallery {
namespace {

constexpr int kListWidth = 180;

std::vector<std::wstring> Titles() {
  std::vector<std::wstring> titles;
  for (const auto& entry : Entries()) titles.push_back(entry.first);
  return titles;
}

class Gallery : public ui::Form {
 public:
  Gallery()
      : Form({.caption = L"Gallery", .size = ui::Px(kListWidth + kPageSize.cx, kPageSize.cy)}) {
    titles_.SelectionChanged = [this] { Defer([this] { Open(titles_.selected()); }); };
    Shown = [this] { Open(0); };
  }

 private:
  // A page is made when it is chosen, because activating the window undoes its poses.
  void Open(int index) {
    const std::wstring title = Titles().at(index);
    page_.emplace(*this, Page::Args{.at = ui::Px(kListWidth, 0, kPageSize.cx, kPageSize.cy),
                                    .back = ui::kWhite});
    Entries().at(title)(*page_);
    titles_.Focus();
    Refresh();
    SetText(L"Gallery - " + title);
  }

  ui::ListBox titles_{*this, {.at = ui::Px(0, 0, kListWidth, kPageSize.cy), .items = Titles()}};
  std::optional<Page> page_;
};

}  // namespace
}  // namespace gallery

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  gallery::Gallery window;
  return ui::Run(window);
}
