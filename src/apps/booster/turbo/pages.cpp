#include "apps/booster/turbo/pages.h"

#include <commctrl.h>

#include "art/booster.h"

namespace booster {
namespace {

using ui::kMargin;

constexpr int kButtonRow = 56;  // Pixels at a page's bottom.
constexpr int kIntroLeft = 120;
constexpr int kIntroWidth = 560;
constexpr int kQuestionHeight = 26;

struct ImpactLook {
  const wchar_t* name;
  COLORREF color;
};
constexpr ImpactLook kImpactLooks[] = {{L"High", 0xFF}, {L"Medium", 0x1693F8}, {L"Low", 0x12D621}};

ui::Box AboveBottomRow(const ui::Form& form) {
  const SIZE size = form.client_size();
  return Px(0, 0, size.cx, size.cy - Page::kBottomRow);
}

ui::Shape::Args Marker(int left, int top, const ImpactLook& look) {
  return {.at = Px(left, top, 12, 12), .fill = look.color, .radius = 6};
}

void MakeLastTabStop(const ui::Control& control) {
  SetWindowPos(control.hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

Page::Page(ui::Form& form)
    : Panel(form, {.at = AboveBottomRow(form),
                   .back = ui::kWhite,
                   .visible = false,
                   .anchor = ui::kAllEdges}) {}

void Page::Enter() {
  BeforeShowing();
  SetVisible(true);
  for (ui::Element* child : children()) {
    auto* control = dynamic_cast<ui::Control*>(child);
    if (!control) continue;
    control->Focus();
    // A list shows the focus only on a row, and with none focused nothing would show where it is.
    auto* list = dynamic_cast<ui::ListView*>(control);
    if (list && list->row_count() > 0 && ListView_GetNextItem(list->hwnd(), -1, LVNI_FOCUSED) < 0) {
      ListView_SetItemState(list->hwnd(), 0, LVIS_FOCUSED, LVIS_FOCUSED);
    }
    return;
  }
}

ui::Label::Args Page::Heading(const ui::Caption& text) const {
  return {.at = Px(kMargin, 12, width() - 2 * kMargin, 24),
          .text = text,
          .font = ui::kHeadingFont,
          .color = ui::kAccent,
          .overflow = ui::Overflow::kEllipsis};
}

ToolbarButton::Args Page::MainButton(const ui::Caption& text) const {
  return {.at = Px(width() - kMargin - 160, height() - 44, 160, 36),
          .text = text,
          .font = kLargeButtonFont,
          .primary = true,
          .anchor = ui::kBottomRight};
}

IntroPage::IntroPage(ui::Form& form, Text title, std::initializer_list<Text> lines)
    : Page(form),
      title_(*this, {.at = Px(kIntroLeft, 72, kIntroWidth, 32),
                     .text = title,
                     .font = ui::kTitleFont,
                     .color = ui::kAccent}),
      start_(*this, {.at = Px(kIntroLeft, 150 + 28 * lines.size(), 180, 44),
                     .text = Text::Start,
                     .font = kLargeButtonFont,
                     .primary = true}) {
  for (const Text line : lines) {
    lines_.emplace_back(
        *this, ui::Label::Args{.at = Px(kIntroLeft, 122 + 28 * lines_.size(), kIntroWidth, 22),
                               .text = line,
                               .font = ui::kLeadFont,
                               .overflow = ui::Overflow::kShrink});
  }
  start_.Click = [this] { Start(); };
}

ServicesPage::ServicesPage(ui::Form& form, bool tune_up)
    : Page(form),
      images_(16, {art::booster::kService}),
      title_(*this, Heading(Text::ServicesToOptimize)),
      // Turbo mode lays its own titles over the list's.
      view_(*this,
            {.at = Px(kMargin, 44 + (tune_up ? 0 : ColumnTitles::kHeight), width() - 2 * kMargin,
                      height() - 44 - kButtonRow - (tune_up ? 0 : ColumnTitles::kHeight)),
             .text = Text::ServicesToOptimize,
             .columns = {{Text::ServiceName, ui::ToTwips(210)},
                         {Text::ServiceDisplayName},
                         {Text::ServiceState, ui::ToTwips(130)},
                         {Text::ServiceStartType, ui::ToTwips(120)}},
             .check_boxes = true,
             .header = tune_up,
             .anchor = ui::kAllEdges}),
      start_(*this, MainButton(Text::Start)) {
  view_.SetImages(images_.get());
  view_.CellText = [this](int row, int column) { return Cell(row, column); };
  view_.RowImage = [](int) { return 0; };
  view_.RowChecked = [this](int row) { return list_.rows[row].ticked; };
  view_.RowToggled = [this](int row) { list_.rows[row].ticked ^= true; };
  start_.Click = [this] { Start(); };
  tune_up ? AddSwitch() : AddColumnTitles();
  MakeLastTabStop(start_);
}

// Stopping only, or also setting the services to start on demand.
void ServicesPage::AddSwitch() {
  const int top = height() - 45;
  for (const auto& [text, left] : {std::pair{L"Until restart", kMargin}, {L"Permanently", 162}}) {
    switch_labels_.emplace_back(
        *this,
        ui::Label::Args{
            .at = Px(left, top, 86, 30), .text = text, .font = ui::kLeadFont, .middle = true});
  }
  until_restart_.emplace(*this, controls::kq_checkbox::Args{.at = Px(102, top, 0, 0),
                                                            .name = L"Until restart",
                                                            .checked = true,
                                                            .big = true,
                                                            .active_color = ui::kAccent,
                                                            .inactive_color = ui::kWarningOrange});
}

void ServicesPage::AddColumnTitles() {
  titles_.emplace(
      *this, view_,
      std::initializer_list<ui::Caption>{Text::ServiceName, Text::ServiceDisplayName,
                                         Text::ServiceStateButton, Text::ServiceStartType});
  titles_->Click = [this](int column) { ColumnClick(column); };
}

void ServicesPage::BeforeShowing() {
  if (titles_) titles_->LayOut();
}

void ServicesPage::SetList(TurboList list) {
  list_ = std::move(list);
  view_.SetRowCount(list_.rows.size());
}

std::wstring ServicesPage::Cell(int row, int column) const {
  const ServiceRow& entry = list_.rows[row];
  switch (column) {
    case 0:
      return entry.service.name;
    case 1:
      return entry.service.display_name;
    case 2:
      return StateText(entry.service.state);
    default:
      return StartTypeText(entry.start);
  }
}

QuestionsPage::QuestionsPage(ui::Form& form, const std::wstring& profile_name)
    : Page(form),
      check_all_(
          *this,
          {.at = Px(kMargin + 8, 54, 0, 0), .name = L"Check All", .active_color = ui::kAccent}),
      apply_(*this, MainButton(L"Save && Apply")) {
  ui::Label::Args heading = Heading(L"Profile name:");
  heading.at.width = ui::ToTwips(112);
  labels_.emplace_back(*this, heading);
  heading = Heading(profile_name);
  heading.at = Px(kMargin + 116, 12, width() - 2 * kMargin - 116, 24);
  heading.color = ui::kInk;
  labels_.emplace_back(*this, heading);
  labels_.emplace_back(
      *this,
      ui::Label::Args{
          .at = Px(60, 54, 200, 16), .text = L"Check All", .font = ui::kBoldFont, .middle = true});

  for (const Question& question : kQuestions) {
    AddQuestion(question, 80 + kQuestionHeight * boxes_.size());
  }
  AddLegend();
  MakeLastTabStop(apply_);
  // Clear of the next page's controls, which the second half of a double click would hit.
  apply_.Move((bounds().width - apply_.bounds().width) / 2, apply_.bounds().top);
  check_all_.Click = [this] {
    for (controls::kq_checkbox& box : boxes_) box.SetChecked(check_all_.checked());
  };
  apply_.Click = [this] { Apply(); };
}

void QuestionsPage::AddQuestion(const Question& question, int top) {
  const ImpactLook& look = kImpactLooks[static_cast<int>(question.impact)];
  shapes_.emplace_back(
      *this, ui::Shape::Args{.at = Px(kMargin, top + kQuestionHeight - 1, width() - 2 * kMargin, 1),
                             .fill = ui::kRuleGray});
  shapes_.emplace_back(*this, Marker(width() - kMargin - 20, top + 7, look));
  labels_.emplace_back(*this, ui::Label::Args{.at = Px(60, top, width() - 110, kQuestionHeight),
                                              .text = question.text,
                                              .middle = true,
                                              .overflow = ui::Overflow::kEllipsis});
  boxes_.emplace_back(*this, controls::kq_checkbox::Args{.at = Px(kMargin + 8, top + 5, 0, 0),
                                                         .name = question.text,
                                                         .active_color = look.color});
}

void QuestionsPage::AddLegend() {
  const int top = 54;
  int left = width() - 236;
  labels_.emplace_back(*this, ui::Label::Args{.at = Px(left - 216, top, 200, 16),
                                              .text = L"Negative impact on performance",
                                              .color = ui::kMutedInk,
                                              .align = ui::Align::kRight,
                                              .middle = true});
  for (const ImpactLook& look : kImpactLooks) {
    shapes_.emplace_back(*this, Marker(left, top + 2, look));
    labels_.emplace_back(
        *this,
        ui::Label::Args{.at = Px(left + 18, top, 56, 16), .text = look.name, .middle = true});
    left += 80;
  }
}

Answers QuestionsPage::answers() const {
  Answers answers;
  for (size_t i = 0; i < answers.size(); ++i) answers[i] = boxes_[i].checked();
  return answers;
}

RescuePage::RescuePage(ui::Form& form, std::vector<SavedState> files, bool snapshots)
    : Page(form),
      files_(std::move(files)),
      images_(16, {art::booster::kSnapshot}),
      heading_(*this, Heading(TextOf(Text::SavedServiceSettings) + L":")),
      explanation_(*this, {.at = Px(kMargin, 42, width() - 2 * kMargin, 20),
                           .text = Text::RescueCenterExplanation,
                           .font = ui::kLeadFont,
                           .overflow = ui::Overflow::kShrink}),
      prompt_(*this, {.at = Px(kMargin, 70, width() - 2 * kMargin, 16),
                      .text = L"Please choose one of the following Snapshots files:",
                      .color = ui::kMutedInk}),
      list_title_(*this, {.at = Px(kMargin, 102, width() - 2 * kMargin, 16),
                          .text = Text::SavedServiceSettings,
                          .font = ui::kBoldFont}),
      restore_(*this, MainButton(Text::Restore)) {
  const ui::Box list_at = Px(kMargin, 122, width() - 2 * kMargin, height() - 122 - kButtonRow);
  if (snapshots) {
    snapshots_.emplace(*this,
                       ui::ListView::Args{.at = list_at,
                                          .text = Text::SavedServiceSettings,
                                          .columns = {{L"Snapshot"}, {L"Date", ui::ToTwips(260)}}});
    snapshots_->SetImages(images_.get());
    snapshots_->CellText = [this](int row, int column) {
      return column == 0 ? files_[row].title : files_[row].date;
    };
    snapshots_->RowImage = [](int) { return 0; };
    snapshots_->SetRowCount(files_.size());
  } else {
    std::vector<std::wstring> names;
    for (const SavedState& file : files_) names.push_back(file.title);
    profiles_.emplace(*this, ui::ListBox::Args{.at = list_at, .items = names});
  }
  MakeLastTabStop(restore_);
  restore_.Click = [this] {
    const int row = chosen();
    Restore(row < 0 ? std::wstring() : files_[row].path);
  };
}

int RescuePage::chosen() const {
  return snapshots_ ? snapshots_->selected() : profiles_->selected();
}

}  // namespace booster
