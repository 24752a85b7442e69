/*
 * Builds the frameless windows that warn of a harmful program, of a drive with little space and of
 * large recycle bins. The first is modal and lives only as long as the call that shows it. The two
 * about space share one dark layout, differ in content and button handler, and open without taking
 * the focus. They can follow one another: closing the low-disk notice measures the recycle bins,
 * and a large result opens the second. Member order matters, since controls are built in that
 * order and the outline has to come after what it lies on.
 */
#include "apps/monitor/windows/notices.h"

#include "apps/monitor/engine/disk_space.h"
#include "apps/monitor/engine/settings.h"
#include "apps/monitor/windows/parts.h"
#include "art/monitor.h"
#include "common/suite.h"
#include "controls/picture/luc_picture.h"
#include "ui/app.h"
#include "ui/buttons.h"
#include "ui/shape.h"

namespace monitor {
namespace {

// In pixels, while the forms give their size in twips, 15 to the pixel at 96 dpi. 459 x 15 is the
// 6885 in both constructors, so the values must change together.
constexpr int kWidth = 459;
constexpr int kTitleHeight = 36;

// The text starts at 16 and is 400 wide, so it ends at 416, short of the close mark, which begins
// at 459 - 36 = 423.
ui::Label::Args Title(const wchar_t* text, COLORREF color) {
  return {.at = Px(16, 0, 400, kTitleHeight),
          .text = text,
          .font = kBandFont,
          .color = color,
          .middle = true};
}

// Shows `program` exactly as passed, on a line below the translated text. OK and the cross have
// the same effect: both just close, which ends ShowModal.
class MalwareNotice : public ui::Form {
 public:
  explicit MalwareNotice(const std::wstring& program)
      : Form({.caption = kTitle,
              .size = {6885, 3360},
              .border = ui::Border::kNone,
              .position = ui::Position::kCenterScreen,
              .topmost = true,
              .in_taskbar = false}) {
    message_.SetText(TextOf(Text::MalwareNotice) + L" \r\n" + program);
    SetDefault(ok_);
    ok_.Click = [this] { Close(); };
    close_.Click = [this] { Close(); };
  }

 private:
  static constexpr wchar_t kTitle[] = L"PC Vorlen 2014 detected malware";
  static constexpr COLORREF kOrange = RGB(237, 173, 54);

  ui::Shape top_band_{*this, {.at = Px(0, 0, kWidth, kTitleHeight), .fill = kOrange}};
  ui::Label title_{*this, Title(kTitle, ui::kWhite)};
  controls::lucPicture close_{*this,
                              {.at = Px(kWidth - kTitleHeight, 0, kTitleHeight, kTitleHeight),
                               .picture = art::monitor::kClose,
                               .scale = controls::lcScaleDownOnly,
                               .name = L"X",
                               .cursor = IDC_HAND}};
  ui::Picture picture_{*this, {.at = Px(20, 66, 80, 80), .picture = art::monitor::kMalware}};
  ui::Label message_{*this, {.at = Px(120, 44, 323, 124), .font = ui::kLeadFont, .middle = true}};
  // 176 + 48 = 224 pixels, which is the form's height of 3360 twips, so the band ends flush with
  // the window.
  ui::Shape bottom_band_{*this, {.at = Px(0, 176, kWidth, 48), .fill = kOrange}};
  Outline outline_{*this, kOrange};
  Button ok_{*this, {.at = Px(347, 186, 96, 28), .text = L"OK", .colors = {ui::kWhite, ui::kInk}}};
};

// The dark layout of both notices about disk space.
class SpaceNotice : public ui::Form {
 protected:
  // What differs between the two notices. It goes through the constructor because the controls
  // read it while the base is being built, before the derived class has any members of its own.
  struct Content {
    ui::Asset picture;
    Text problem;
    Text advice;
    Text action;
    std::wstring size;
  };

  static constexpr COLORREF kYellow = RGB(250, 209, 48);
  static constexpr COLORREF kLightGray = RGB(224, 224, 224);
  static constexpr COLORREF kBand = RGB(44, 44, 44);
  static constexpr COLORREF kFrame = RGB(96, 96, 96);

  explicit SpaceNotice(const Content& content)
      : Form({.caption = common::kSuiteName,
              .size = {6885, 3570},
              .border = ui::Border::kNone,
              .back = RGB(64, 64, 64),
              .opacity = 240,
              .topmost = true,
              .in_taskbar = false}),
        content_(content) {
    // The margin is in twips: 300 by 200 is 20 by about 13 pixels at 96 dpi.
    MoveToCorner(*this, {300, 200});
  }

  // Must stay ahead of the controls. Members are initialised in order of declaration, and the
  // picture, the labels and the button below read their content from here.
  const Content content_;
  ui::Shape top_band_{*this,
                      {.at = Px(0, 0, kWidth, kTitleHeight), .fill = kBand, .border = kFrame}};
  ui::Label title_{*this, Title(common::kSuiteName, kLightGray)};
  CloseLabel close_{*this, kTitleHeight, kYellow};
  controls::lucPicture picture_{*this, {.at = Px(20, 72, 80, 80), .picture = content_.picture}};
  ui::Label heading_{*this,
                     {.at = Px(120, 48, 323, 22),
                      .text = Text::Attention,
                      .font = ui::kHeadingFont,
                      .color = ui::kWhite}};
  ui::Label problem_{*this,
                     {.at = Px(120, 76, 323, 18),
                      .text = content_.problem,
                      .font = kBandFont,
                      .color = RGB(255, 128, 120),
                      .overflow = ui::Overflow::kShrink}};
  ui::Label size_{*this,
                  {.at = Px(120, 100, 323, 30),
                   .text = content_.size,
                   .font = ui::kTitleFont,
                   .color = kYellow,
                   .middle = true,
                   .overflow = ui::Overflow::kShrink}};
  ui::Label advice_{*this,
                    {.at = Px(120, 138, 323, 42), .text = content_.advice, .color = kLightGray}};
  ui::Shape bottom_band_{*this, {.at = Px(0, 188, kWidth, 50), .fill = kBand, .border = kFrame}};
  Outline outline_{*this, kFrame};
  // Has no click handler yet. The derived constructors set it, as they run once this control
  // exists.
  Button action_{
      *this, {.at = Px(307, 199, 136, 28), .text = content_.action, .colors = {kYellow, ui::kInk}}};
};

class LowDiskNotice : public SpaceNotice {
 public:
  explicit LowDiskNotice(const std::wstring& size)
      : SpaceNotice(
            {art::monitor::kDisk, Text::LowDiskSpace, Text::LowDiskSpaceAdvice, Text::Scan, size}) {
    // Close sets off Closed here just as a plain dismissal does, so the recycle bins are looked at
    // even when the user chose the tool.
    action_.Click = [this] {
      common::StartTool(L"bulkfinder.exe");
      Close();
    };
    // Written at the click, so the choice holds however the notice is closed later. StartWindow
    // queries the drive only while this setting reads "yes".
    never_again_.Click = [this] {
      if (never_again_.checked()) kCheckFreeSpace.Write(L"no");
    };
    // The text is a separate control, so its clicks are passed on to the box. Without this only
    // the 15-pixel square would react.
    never_again_label_.Click = [this] { never_again_.Activate(); };
    // Captures nothing, so it does not depend on the notice that is closing. An empty result opens
    // nothing.
    Closed = [] {
      if (const auto bins = LargeRecycleBinSize(win::QueryRecycleBin())) {
        OpenRecycleBinNotice(*bins);
      }
    };
  }

 private:
  // A themed check box always writes in black, so only its box shows, and a label has the text.
  ui::CheckBox never_again_{*this, {.at = Px(16, 205, 15, 16), .text = Text::DoNotShowAgain}};
  ui::Label never_again_label_{*this,
                               {.at = Px(36, 205, 260, 16),
                                .text = Text::DoNotShowAgain,
                                .color = kLightGray,
                                .middle = true}};
};

class RecycleBinNotice : public SpaceNotice {
 public:
  explicit RecycleBinNotice(const std::wstring& size)
      : SpaceNotice({art::monitor::kRecycleBin, Text::RecycleBinLargerThan,
                     Text::EmptyRecycleBinAdvice, Text::EmptyRecycleBin, size}) {
    // The window handle is needed for the emptying, so Close comes last. The result is dropped:
    // the notice closes whether or not the bins were emptied.
    action_.Click = [this] {
      win::EmptyRecycleBinWithProgress(hwnd()).Ignore();
      Close();
    };
  }
};

// Without the focus, a key that was meant for another window cannot empty the bins.
template <class Notice>
void OpenQuietly(const std::wstring& size) {
  // The function returns while the notice is still open and this local pointer goes with it.
  // KeepUntilClosed is what keeps the object alive from then on.
  const auto notice = std::make_shared<Notice>(size);
  ui::KeepUntilClosed(notice);
  notice->Show(ui::Form::ShowAs::kInactive);
}

}  // namespace

// The temporary lasts until ShowModal returns, so the caller waits for the user. StartWindow's
// check relies on this to show one notice at a time.
void ShowMalwareNotice(const std::wstring& program) { MalwareNotice(program).ShowModal(); }
void OpenLowDiskNotice(const std::wstring& size) { OpenQuietly<LowDiskNotice>(size); }
void OpenRecycleBinNotice(const std::wstring& size) { OpenQuietly<RecycleBinNotice>(size); }

}  // namespace monitor
