#include "ui/container.h"

#include <algorithm>
#include <utility>

#include "ui/inspect.h"
#include "ui/paint.h"
#include "ui/tooltip.h"
#include "win/text.h"

namespace ui {
namespace {

bool Meet(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void Follow(bool near_edge, bool far_edge, int growth, int& start, int& length) {
  if (far_edge) (near_edge ? length : start) += growth;
}

std::wstring Escaped(std::wstring text) {
  constexpr std::pair<const wchar_t*, const wchar_t*> kEscapes[] = {
      {L"\\", L"\\\\"}, {L"\t", L"\\t"}, {L"\r", L"\\r"}, {L"\n", L"\\n"}};
  for (const auto& [plain, escaped] : kEscapes) text = win::Replace(text, plain, escaped);
  return text;
}

void Outline(HDC dc, const RECT& area, COLORREF color) {
  SetDCBrushColor(dc, PlainColor(color));
  FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace

Container::Container(Container* parent, const Basics& basics, const WindowClass& window,
                     COLORREF back)
    : Control(parent, basics,
              {window.name, window.style | WS_CLIPCHILDREN,
               window.extended_style | WS_EX_CONTROLPARENT}),
      back_(back),
      laid_out_(client_size()) {}

Container::~Container() {
  for (Element* child : children_) child->parent_ = nullptr;
}

void Container::Forget(const Element& child) {
  std::erase(children_, &child);
  pointer().Forget(child);
}

void Container::SetBack(COLORREF back) {
  if (std::exchange(back_, back) != back) Invalidate();
}

void Container::Invalidate() {
  const SIZE size = client_size();
  InvalidateArea({0, 0, size.cx, size.cy});
}

void Container::InvalidateArea(const RECT& area) {
  if (!hwnd()) return;
  InvalidateRect(hwnd(), &area, FALSE);
  for (Element* child : children_) {
    auto* control = dynamic_cast<Control*>(child);
    if (control && control->visible() && control->shows_backdrop() &&
        Meet(area, control->pixel_bounds())) {
      control->Invalidate();
    }
  }
}

void Container::PaintStack(HDC dc, const RECT& area) {
  const SavedDC whole(dc);
  back_ == kTransparent ? PaintBackdrop(dc) : FillArea(dc, area, back_);
  OnPaintBack(dc);
  for (Item* item : items_) {
    const RECT place = item->pixel_bounds();
    if (!item->visible() || !Meet(area, place) || !RectVisible(dc, &place)) continue;
    const SavedDC saved(dc);
    IntersectClipRect(dc, place.left, place.top, place.right, place.bottom);
    item->OnPaint(dc, place);
  }
}

void Container::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(hwnd(), &paint);
  const win::ScopeExit end([&] { EndPaint(hwnd(), &paint); });
  if (IsRectEmpty(&paint.rcPaint)) return;
  const BackBuffer buffer(dc, paint.rcPaint);
  PaintStack(buffer.dc(), paint.rcPaint);
}

COLORREF Container::ColorBehind(const Control& child) {
  const RECT place = child.pixel_bounds();
  const POINT at{place.left, (place.top + place.bottom) / 2};
  const RECT pixel{at.x, at.y, at.x + 1, at.y + 1};
  const BackBuffer probe(nullptr, pixel, BackBuffer::Kind::kPixels);
  PaintStack(probe.dc(), pixel);
  return GetPixel(probe.dc(), at.x, at.y);
}

void Container::FollowSize(SIZE size) {
  const int wider = ToTwips(size.cx - laid_out_.cx);
  const int taller = ToTwips(size.cy - laid_out_.cy);
  laid_out_ = size;
  for (Element* child : children_) {
    Box box = child->bounds();
    Follow(child->anchor_ & kLeft, child->anchor_ & kRight, wider, box.left, box.width);
    Follow(child->anchor_ & kTop, child->anchor_ & kBottom, taller, box.top, box.height);
    child->SetBounds(box);
  }
  Resize();
}

std::optional<LRESULT> Container::Reflect(UINT message, WPARAM wparam, LPARAM lparam) {
  auto* header = reinterpret_cast<NMHDR*>(lparam);
  Control* child = From(message == WM_NOTIFY ? header->hwndFrom : reinterpret_cast<HWND>(lparam));
  if (!child) return std::nullopt;
  if (message == WM_NOTIFY) return child->OnNotify(*header);
  if (message == WM_COMMAND) {
    child->OnCommand(HIWORD(wparam));
    return 0;
  }
  const HBRUSH brush = child->OnControlColor(reinterpret_cast<HDC>(wparam));
  return brush ? std::optional(reinterpret_cast<LRESULT>(brush)) : std::nullopt;
}

std::optional<LRESULT> Container::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_PRINTCLIENT: {
      const SIZE size = client_size();
      PaintStack(reinterpret_cast<HDC>(wparam), {0, 0, size.cx, size.cy});
      return 0;
    }
    case WM_SIZE:
      if (wparam != SIZE_MINIMIZED) FollowSize(client_size());
      return 0;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return Reflect(message, wparam, lparam);
  }
  if (message == InspectMessage()) {
    Describe(reinterpret_cast<HWND>(wparam));
    return TRUE;
  }
  return Control::OnMessage(message, wparam, lparam);
}

Element* Container::ElementAt(POINT at) {
  // An ActiveX control raises events from its hit test, and their handlers may change the stack.
  for (size_t above = items_.size(); above > 0; above = std::min(above - 1, items_.size())) {
    Item* item = items_[above - 1];
    const RECT place = item->pixel_bounds();
    if (!item->visible() || !item->enabled() || !PtInRect(&place, at)) continue;
    const auto alive = item->lifetime();
    if (item->HitTest({at.x - place.left, at.y - place.top}) && !alive.expired()) return item;
  }
  return Control::ElementAt(at);
}

void Container::OnHoverChanged(Element* hovered) {
  if (hovered && hovered != this && !hovered->tooltip().empty()) {
    const RECT place = hovered->pixel_bounds();
    tooltip_window().SetText(hovered->tooltip(), &place);
    item_tooltip_ = true;
  } else if (std::exchange(item_tooltip_, false)) {
    tooltip_window().SetText(tooltip());
  }
}

void Container::Describe(HWND asker) const {
  std::wstring lines;
  for (size_t above = items_.size(); above > 0; --above) {
    const Item& item = *items_[above - 1];
    const RECT place = item.pixel_bounds();
    for (const long number : {place.left, place.top, place.right, place.bottom,
                              long{item.visible()}, long{item.enabled()}}) {
      lines += std::to_wstring(number) + L'\t';
    }
    lines += Escaped(item.name()) + L'\t' + Escaped(item.text()) + L'\n';
  }
  COPYDATASTRUCT data{InspectMessage(), static_cast<DWORD>(lines.size() * sizeof(wchar_t)),
                      lines.data()};
  constexpr UINT kPatienceMs = 10'000;
  SendMessageTimeoutW(asker, WM_COPYDATA, reinterpret_cast<WPARAM>(hwnd()),
                      reinterpret_cast<LPARAM>(&data), SMTO_BLOCK, kPatienceMs, nullptr);
}

Panel::Panel(Container& parent, const Args& args)
    : Container(&parent, Basics::Of(args), {}, args.back), border_(args.border) {}

void Panel::OnPaintBack(HDC dc) {
  const SIZE size = client_size();
  if (border_ != kTransparent) Outline(dc, {0, 0, size.cx, size.cy}, border_);
}

Frame::Frame(Container& parent, const Args& args)
    : Container(&parent, Basics::Of(args), {}, args.back), color_(args.color) {}

void Frame::OnPaintBack(HDC dc) {
  constexpr int kIndent = 10;
  constexpr int kGap = 4;
  const SIZE size = client_size();
  const std::wstring caption = text();
  const SIZE extent = MeasureText(caption, font(), DT_SINGLELINE);
  const RECT label{kIndent, 0, kIndent + extent.cx, extent.cy};
  PaintText(dc, label, caption, font(), color_, DT_SINGLELINE);

  const SavedDC saved(dc);
  if (!caption.empty()) ExcludeClipRect(dc, label.left - kGap, 0, label.right + kGap, label.bottom);
  Outline(dc, {0, extent.cy / 2, size.cx, size.cy}, kRuleGray);
}

}  // namespace ui
