// The window of the update wizard.
#pragma once

#include <string>

#include "apps/utilities/update/download.h"
#include "apps/utilities/update/release.h"
#include "common/language.h"
#include "common/suite.h"
#include "controls/rvbutton/older.h"
#include "controls/styled_progress/styled_progress_bar.h"
#include "ui/form.h"
#include "ui/look.h"

namespace utilities {

class downlad : public ui::Form {
 public:
  explicit downlad(UpdateSource source);

  // Asks the server while the window is still hidden. True when there is a newer version and the
  // user wants it; showing the window then fetches it. Only `check_mode` reports anything else.
  [[nodiscard]] bool OfferUpdate(bool check_mode);

 private:
  using Text = common::Text;

  // A heading and its value, on one line.
  struct Fact {
    Fact(ui::Container& parent, int line, Text entry);
    ui::Label heading;
    ui::Label value;
  };

  win::Status down(const ServerDocument& document);
  win::Result<std::wstring> FetchVersion();
  void ShowTransfer(const Transfer& transfer);
  void FetchSetup();
  void OfferSetup();
  void ShowFailure(const std::wstring& what, const std::wstring& why);
  void Stop();

  UpdateSource source_;
  bool finished_ = false;

  ui::HeaderBand header_{
      *this, {.title = Text::NewVersionAvailable, .subtitle = common::kSuiteName, .reserved = 88}};
  ui::Label version_{*this,
                     {.at = ui::Px(416, 14, 88, 44),
                      .font = ui::kTitleFont,
                      .color = ui::kWhite,
                      .align = ui::Align::kRight,
                      .middle = true,
                      .overflow = ui::Overflow::kShrink}};
  ui::Footer footer_{*this};
  Fact file_name_{*this, 0, Text::FileName};
  Fact file_size_{*this, 1, Text::FileSize};
  Fact received_{*this, 2, Text::Received};
  Fact remaining_{*this, 3, Text::Remaining};
  ui::Label status_{*this,
                    {.at = ui::Px(16, 192, 488, 16),
                     .text = Text::Connecting,
                     .overflow = ui::Overflow::kEllipsis}};
  controls::StyledProgressBar bar_{*this,
                                   {.at = ui::Px(16, 212, 488, 20),
                                    .color = ui::kGoodGreen,
                                    .scrolling = controls::BarLook::kSmooth}};
  controls::older::rvbutton button_{*this,
                                    {.at = footer_.ButtonAt(0, 128),
                                     .text = Text::CancelUpdate,
                                     .back = 0x00E3E3E3,
                                     .style = controls::older::Style::kBlueGlow,
                                     .show_focus_rect = true}};
};

}  // namespace utilities
