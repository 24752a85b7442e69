// Reading windows and windowless items, and finding them.

#include <algorithm>
#include <tuple>

#include "support/driver/plumbing.h"
#include "win/format.h"
#include "win/text.h"

namespace support {
namespace {

std::vector<HWND> VisibleDescendants(HWND window) {
  std::vector<HWND> found;
  // Goes through children at all depths, not just the direct ones.
  EnumChildWindows(
      window,
      [](HWND child, LPARAM list) {
        if (IsWindowVisible(child)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

RECT OnScreen(HWND holder, RECT box) {
  // Passing 2 points converts the rectangle's two corners together, and the null target means
  // screen coordinates.
  MapWindowPoints(holder, nullptr, reinterpret_cast<POINT*>(&box), 2);
  return box;
}

}  // namespace

std::vector<Window::Item> Window::ItemsOf(HWND holder) {
  std::vector<Item> items;
  // A window that does not answer the question has no items, which is not an error.
  for (Row& fields : driver::Ask(holder, driver::kInspect).value_or(std::vector<Row>())) {
    fields.resize(8);
    const auto number = [&](int index) {
      return static_cast<LONG>(win::LeadingInt(fields[index]));
    };
    // The depth is the item's position in the answer: the first line gets 0, the next 1.
    items.push_back({.name = fields[6],
                     .box = {number(0), number(1), number(2), number(3)},
                     .depth = items.size(),
                     .visible = number(4) != 0,
                     .enabled = number(5) != 0,
                     .text = fields[7]});
  }
  return items;
}

// Items have no handle. One is known again by its name, its corner and its depth, as far as those
// have stayed the same.
std::optional<Window::Item> Window::CurrentItem() const {
  std::vector<Item> items = ItemsOf(window_);
  std::erase_if(items, [&](const Item& item) { return item.name != item_->name; });
  if (items.empty()) return std::nullopt;
  // The name has to match; after that the same corner outweighs the same depth. Of two items with
  // the right name, one at the old corner but a new depth beats one at the old depth that lies
  // elsewhere. If neither agrees, the first is taken.
  return std::ranges::max(items, {}, [&](const Item& item) {
    return std::tuple(item.box.left == item_->box.left && item.box.top == item_->box.top,
                      item.depth == item_->depth);
  });
}

LRESULT Window::Send(UINT message, WPARAM wparam, LPARAM lparam) const {
  DWORD_PTR result = 0;
  // On a timeout the result stays 0, which callers can't tell from an answer of 0.
  SendMessageTimeoutW(window_, message, wparam, lparam, SMTO_NORMAL, kPatienceMs, &result);
  return static_cast<LRESULT>(result);
}

std::wstring Window::Text() const {
  // A vanished item has no text, whereas Bounds falls back to the box it last had.
  if (item_) return CurrentItem().value_or(Item{}).text;
  // The spare 256 characters leave room for a text that grows between the two messages. Returning
  // through c_str() cuts off what was not filled.
  std::wstring text(Send(WM_GETTEXTLENGTH) + 256, L'\0');
  Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return text.c_str();
}

std::wstring Window::ClassName() const {
  if (item_) return item_->name;
  wchar_t name[256] = {};
  GetClassNameW(window_, name, std::size(name));
  return name;
}

RECT Window::Bounds() const {
  if (item_) return OnScreen(window_, CurrentItem().value_or(*item_).box);
  RECT bounds{};
  GetWindowRect(window_, &bounds);
  return bounds;
}

bool Window::Exists() const { return IsWindow(window_) && (!item_ || CurrentItem()); }

bool Window::IsVisible() const {
  return IsWindowVisible(window_) && (!item_ || CurrentItem().value_or(Item{}).visible);
}

bool Window::IsEnabled() const {
  // A control inside a disabled dialog is itself still enabled but gets no input, so each window
  // up to the desktop is checked.
  for (HWND at = window_; at && at != GetDesktopWindow(); at = GetAncestor(at, GA_PARENT)) {
    if (!IsWindowEnabled(at)) return false;
  }
  return !item_ || CurrentItem().value_or(Item{}).enabled;
}

bool Window::IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

std::vector<Window> Window::Contents() const {
  std::vector<Window> contents;
  if (item_) return contents;
  std::vector<HWND> holders = VisibleDescendants(window_);
  // The window itself goes first, so that its own items are listed, but it is not among its
  // contents. Hidden windows are left out, and their items with them.
  holders.insert(holders.begin(), window_);
  for (HWND holder : holders) {
    if (holder != window_) contents.emplace_back(holder);
    for (Item& item : ItemsOf(holder)) {
      if (item.visible) contents.push_back(Window(holder, std::move(item)));
    }
  }
  return contents;
}

std::vector<Window> Window::Matches(const Filter& filter) const {
  std::vector<Window> matches = Contents();
  std::erase_if(matches, std::not_fn(filter));
  std::ranges::stable_sort(matches, {}, [](const Window& match) {
    // Uses the box the item was listed with, since Bounds would ask the window again at each
    // comparison.
    const RECT box = match.item_ ? OnScreen(match.window_, match.item_->box) : match.Bounds();
    const bool label = match.item_ || match.ClassName() == L"Static";
    // Controls come before labels, and each group runs from top to bottom and then left to right.
    // With a text and a button both called "Save", index 0 is the button.
    return std::tuple(label, box.top, box.left);
  });
  return matches;
}

Window Window::WaitMatch(const Filter& filter, int index, std::wstring_view what) const {
  std::vector<Window> matches;
  // Keeps the matches of the latest look for use after the wait. `index` counts from 0, so index 1
  // needs two matches.
  const auto found = [&] { return std::ssize(matches = Matches(filter)) > index; };
  // The wait also ends when the window goes away, so the number of matches has to be checked once
  // more.
  if (!Eventually([&] { return found() || !IsWindow(window_); }) || std::ssize(matches) <= index) {
    driver::Fail(win::ToUtf8(win::Format(L"Found no \"{}\" (number {}) in {}", what, index,
                                         IsWindow(window_) ? Text() : L"a window that is gone")));
  }
  return matches[index];
}

Window Window::Find(const Caption& caption, int index) const {
  return WaitMatch(
      [&](const Window& each) {
        return Caption(each.KnownText()).text == caption.text ||
               (each.item_ && each.item_->name == caption.text);
      },
      index, caption.text);
}

Window Window::FindContaining(const Caption& part, int index) const {
  return WaitMatch(
      [&](const Window& each) { return win::Contains(Caption(each.KnownText()).text, part.text); },
      index, part.text);
}

Window Window::FindClass(std::wstring_view class_name, int index) const {
  return WaitMatch(
      [&](const Window& each) { return win::EqualsNoCase(each.ClassName(), class_name); }, index,
      class_name);
}

bool Window::Has(const Caption& caption) const {
  // Looks once and does not wait, unlike Find, so it can also be used to show that something is
  // absent.
  return std::ranges::any_of(Contents(), [&](const Window& each) {
    return Caption(each.KnownText()).text == caption.text ||
           (each.item_ && each.item_->name == caption.text);
  });
}

bool Window::HasContaining(const Caption& part) const {
  return std::ranges::any_of(Contents(), [&](const Window& each) {
    return win::Contains(Caption(each.KnownText()).text, part.text);
  });
}

std::string Window::Describe() const {
  constexpr size_t kLongestText = 120;
  std::wstring lines =
      win::Format(L"  [{}] \"{}\"{}\n", ClassName(), Text(), IsEnabled() ? L"" : L" (disabled)");
  for (const Window& each : Contents()) {
    const std::wstring text = Caption(each.KnownText()).text.substr(0, kLongestText);
    if (text.empty() && each.ClassName().empty()) continue;
    // Only the entry's own state is shown. In a disabled dialog the first line says so, while its
    // controls can still appear as enabled.
    const bool enabled = each.item_ ? each.item_->enabled : IsWindowEnabled(each.window_);
    lines += win::Format(L"      [{}] \"{}\"{}\n", each.ClassName(), text,
                         enabled ? L"" : L" (disabled)");
  }
  return win::ToUtf8(lines);
}

void Window::WaitText(const Caption& text) const {
  WaitUntil([&] { return Caption(Text()).text == text.text; },
            "the text becomes \"" + win::ToUtf8(text.text) + "\"");
}

void Window::WaitGone() const {
  // Hiding is enough; the window does not have to be destroyed.
  WaitUntil([&] { return !IsVisible(); }, "a window goes");
}

}  // namespace support
