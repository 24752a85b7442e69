#include "apps/cleaners/pages/status_page.h"

#include "apps/cleaners/frame/remover.h"
#include "apps/cleaners/frame/statistics.h"
#include "art/cleaners.h"
#include "common/language.h"
#include "ui/look.h"
#include "win/launch.h"
#include "win/regional.h"
#include "win/text.h"

namespace cleaners {
namespace {

namespace art = art::cleaners;
using common::Text;
using ui::Px;

constexpr int kStatisticsHeight = 188;

ui::Box Cell(int line, int left, int width) { return Px(left, 32 + 32 * line, width, 24); }

std::wstring Stored(const common::Setting& statistic, const std::wstring& otherwise) {
  const std::wstring text = win::TrimLeft(statistic.Read());
  return text.empty() ? otherwise : text;
}

void OpenLog() {
  win::StartProgram(win::WindowsProgram(L"notepad.exe"), {.raw_arguments = L'"' + LogPath() + L'"'})
      .status()
      .Ignore();
}

}  // namespace

StatusPage::Statistic::Statistic(ui::Container& frame, int line, ui::Asset picture,
                                 const ui::Caption& title)
    : bullet(frame, {.at = Cell(line, 16, 24), .picture = picture}),
      caption(frame,
              {.at = Cell(line, 48, 240), .text = title, .font = ui::kLeadFont, .middle = true}),
      value(frame, {.at = Cell(line, 296, 320),
                    .font = {.points = ui::kLeadFont.points, .bold = true},
                    .middle = true}) {}

StatusPage::StatusPage(ui::Container& parent, ui::Box at, const ui::Caption& title,
                       const ui::Caption& description, bool full)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}),
      watermark_(*this, {.at = Px(client_size().cx - 208, 56, 176, 176),
                         .picture = art::kWatermark,
                         .scale = controls::lcActualSize,
                         .opacity = 30}),
      title_(*this, {.at = Px(16, 48, 380, 40),
                     .text = title,
                     .font = {.face = ui::kTitleFont.face, .points = 21.75f, .bold = true},
                     .color = ui::kAccent,
                     .visible = full}),
      description_(*this, {.at = Px(16, 100, 380, 72), .text = description, .font = ui::kLeadFont}),
      // The junk cleaner's large scan button, the one button of its own look.
      start_(*this, {.at = Px(16, 180, 208, 52),
                     .text = Text::StartScan,
                     .font = ui::kHeadingFont,
                     .look = ScanButtonLook(),
                     .picture = art::kStartOnAccent,
                     .visible = full}),
      statistics_heading_(
          *this, {.at = Px(0, client_size().cy - kStatisticsHeight - 28, client_size().cx, 24),
                  .text = Text::CleanerStatisticsHeading,
                  .font = ui::kHeadingFont,
                  .color = ui::kAccentDark,
                  .middle = true,
                  .visible = full}),
      statistics_(*this, {.at = Px(0, client_size().cy - kStatisticsHeight, client_size().cx,
                                   kStatisticsHeight),
                          .text = Text::CleanerStatisticsFrame,
                          .visible = full}),
      last_scan_(statistics_, 0, art::kAbout, Text::LastSystemScan),
      // The bullet's place has room for the ring round its glyph.
      about_stop_(statistics_, {.at = last_scan_.bullet.bounds(), .text = Text::TrayAbout}),
      objects_found_(statistics_, 1, art::kFound, Text::ObjectsFoundTotal),
      total_scans_(statistics_, 2, art::kScans, Text::TotalCleanerScans),
      log_(statistics_,
           {.at = Px(20, 142, 128, ui::kButtonHeight), .text = Text::LogFile, .look = SkinLook()}),
      clear_(statistics_, {.at = Px(156, 142, 128, ui::kButtonHeight),
                           .text = Text::ClearStatistics,
                           .look = SkinLook()}) {
  last_scan_.bullet.SetName(L"About");
  last_scan_.bullet.SetTooltip(Text::TrayAbout);
  last_scan_.bullet.SetCursor(LoadCursorW(nullptr, IDC_HAND));
  about_stop_.Click = [this] { About(); };
  log_.Click = OpenLog;
  clear_.Click = [this] {
    statistics::Clear();
    Update();
  };
  Update();
}

void StatusPage::Update() {
  last_scan_.value.SetText(Stored(statistics::kLastScan, win::DateTimeText(win::Now())));
  objects_found_.value.SetText(Stored(statistics::kObjectsFound, L"0"));
  total_scans_.value.SetText(Stored(statistics::kTotalScans, L"0"));
}

}  // namespace cleaners
