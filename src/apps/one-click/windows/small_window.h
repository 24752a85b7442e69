// The small progress window at the bottom right, which stands in for the hidden one-click window.
#pragma once

#include <vector>

#include "apps/one-click/windows/style.h"
#include "controls/picture/luc_picture.h"
#include "controls/styled_progress/styled_progress_bar.h"
#include "ui/form.h"
#include "ui/shape.h"
#include "ui/timer.h"

namespace quickaudit {

class scan_Process : public ui::Form {
 public:
  scan_Process();

  void Update(const Audit& audit);

  // The user wants the one-click window back.
  ui::Event<> BringBack;

 private:
  static constexpr int kWidth = 417;
  static constexpr int kHeight = 236;
  static constexpr COLORREF kBandColor = RGB(40, 40, 30);
  static constexpr COLORREF kSkyBlue = RGB(30, 186, 238);

  void ShowStatus(const std::wstring& text);
  void ShowNextProgram();

  // While it waits for news, the status line leafs through the running programs.
  std::vector<std::wstring> programs_;
  size_t next_program_ = 0;
  PerCategory<std::wstring> mirrored_;
  int spinner_step_ = 0;

  ui::Shape frame_{*this, {.at = Px(0, 0, kWidth, kHeight), .border = kBandColor}};
  ui::Shape band_{*this, {.at = Px(0, 0, kWidth, 36), .fill = kBandColor}};
  ui::Shape accent_{*this, {.at = Px(1, 36, kWidth - 2, 3), .fill = kSkyBlue}};
  controls::lucPicture logo_{*this, {.at = Px(12, 9, 18, 18), .picture = pictures::kSmallLogo}};
  ui::Label title_{*this,
                   {.at = Px(38, 0, 336, 36),
                    .text = L"PC Vorlen 2014 - 1-Click quickaudit",
                    .font = ui::TrebuchetBold(10.5f),
                    .color = ui::kWhite,
                    .middle = true}};
  // A square in Wingdings.
  ui::Label restore_{*this,
                     {.at = Px(kWidth - 40, 0, 36, 36),
                      .text = L"p",
                      .font = {.face = L"Wingdings", .points = 14.25f},
                      .color = ui::kWhite,
                      .align = ui::Align::kCenter,
                      .middle = true,
                      .name = L"restore",
                      .cursor = IDC_HAND}};
  controls::lucPicture spinner_{
      *this,
      {.at = Px(2, 68, 120, 120),
       .picture = pictures::kComet,
       .rotate_enabled = true,
       .shadow = controls::lucPicture::Shadow{.x = 1, .y = 1, .opacity = 15}}};
  // In the spinner's middle.
  controls::lucPicture computer_{*this,
                                 {.at = Px(44, 110, 36, 36), .picture = pictures::kScannedPc}};
  ui::Label heading_{*this,
                     {.at = Px(124, 84, 277, 24),
                      .text = Text::CurrentScanProcess,
                      .font = ui::kHeadingFont,
                      .overflow = ui::Overflow::kShrink}};
  ui::Label status_{*this,
                    {.at = Px(124, 112, 277, 66),
                     .text = L"Auto - Scan Process ",
                     .color = ui::kMutedInk,
                     .name = L"status"}};
  ui::Label total_{*this,
                   {.at = Px(16, 192, 280, ui::kButtonHeight),
                    .font = ui::kHeadingFont,
                    .color = RGB(192, 0, 0),
                    .middle = true,
                    .overflow = ui::Overflow::kShrink,
                    .name = L"total"}};
  controls::StyledProgressBar bar_{*this,
                                   {.at = Px(16, 52, kWidth - 32, 14),
                                    .color = RGB(17, 175, 227),
                                    .scrolling = controls::BarLook::kSmooth}};
  Button details_{
      *this, {.at = Px(305, 192, 96, ui::kButtonHeight), .text = Text::Details, .back = kSkyBlue}};

  ui::Timer warm_up_{*this, {.interval_ms = 900, .running = true}};
  ui::Timer spin_{*this, {.interval_ms = 10}};
  ui::Timer leaf_{*this, {.interval_ms = 400}};
};

}  // namespace quickaudit
