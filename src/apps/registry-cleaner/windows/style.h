// The colours, pictures and habits that the cleaner's windows have in common.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "apps/registry-cleaner/engine/categories.h"
#include "common/language.h"
#include "common/share_window.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/list_view.h"
#include "ui/look.h"

namespace registry_cleaner {

using common::Text;
using common::TextOf;
using ui::Px;

inline constexpr wchar_t kDisplayName[] = L"Registry Cleaner";
inline constexpr int kButtonTheme = 3;

inline constexpr COLORREF kGreen = RGB(0, 128, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

inline const ui::Font kLinkFont{.bold = true, .underline = true};

ui::Asset RiskPicture(Risk risk);
// Indexed by Risk.
ui::ImageList RiskImages();

// Risk level, root, sub key, value name, value data and description.
std::vector<ui::ListView::Column> EntryColumns();

// Says so when there is no registry editor.
void JumpToRegistryKey(const ui::Form& owner, std::wstring_view key_path);

// The "Like it" link at the right of a header band, which opens the share window.
class LikeLink : public common::LikeLink {
 public:
  static constexpr int kWidth = 88;

  // The scan window's picture is the image control.
  LikeLink(ui::Form& form, bool visible, bool image_control = false);
};

// Ticks or clears the selected row, or every row, of a list whose rows have a `checked` flag.
template <class Row>
void CheckSelectedRow(ui::ListView& list, std::vector<Row>& rows, bool checked) {
  if (const int row = list.selected(); row >= 0) rows[row].checked = checked;
  list.Invalidate();
}
template <class Row>
void CheckEveryRow(ui::ListView& list, std::vector<Row>& rows, bool checked) {
  for (Row& row : rows) row.checked = checked;
  list.Invalidate();
}

// Modal above an owner. Without one the window is modeless, and open only once.
template <class Window, class... Arguments>
void Present(const ui::Form* owner, Arguments&&... arguments) {
  static std::weak_ptr<Window> modeless;
  if (owner) {
    Window(std::forward<Arguments>(arguments)...).ShowModal(owner);
  } else if (const auto open = modeless.lock(); open && !open->closed()) {
    open->Show();
  } else {
    modeless = ui::Open<Window>(std::forward<Arguments>(arguments)...);
  }
}

}  // namespace registry_cleaner
