#include "apps/booster/playlift/process_details.h"

#include "apps/booster/playlift/panels.h"
#include "art/booster.h"
#include "common/addresses.h"
#include "common/file_icons.h"
#include "common/shared_settings.h"
#include "ui/dialogs.h"
#include "win/launch.h"

namespace booster {
namespace {

struct Priority {
  DWORD value;
  Text text;
};
constexpr Priority kPriorities[] = {
    {REALTIME_PRIORITY_CLASS, Text::PriorityRealtime},
    {HIGH_PRIORITY_CLASS, Text::PriorityHigh},
    {ABOVE_NORMAL_PRIORITY_CLASS, Text::PriorityAboveNormal},
    {NORMAL_PRIORITY_CLASS, Text::PriorityNormal},
    {BELOW_NORMAL_PRIORITY_CLASS, Text::PriorityBelowNormal},
    {IDLE_PRIORITY_CLASS, Text::PriorityIdle},
};

constexpr Text kFieldCaptions[] = {Text::FullPath, Text::ProcessId, Text::MemoryRam,
                                   Text::ProcessCompanyName, Text::Description};

constexpr int kFieldsTop = 52;
constexpr int kFieldPitch = 27;
constexpr int kActionsLeft = 576;
constexpr int kActionWidth = 325;
constexpr int kActionHeight = 33;
constexpr int kHighlightOpacity = 80;

constexpr int ActionTop(int index) { return 10 + kActionHeight * index; }

}  // namespace

std::wstring PriorityText(DWORD priority_class) {
  for (const Priority& priority : kPriorities) {
    if (priority.value == priority_class) return TextOf(priority.text);
  }
  return {};
}

ProcessDetails::Field::Field(ui::Container& parent, int index, Text caption)
    : label(parent, {.at = Px(12, kFieldsTop + kFieldPitch * index, 108, ui::kEditHeight),
                     .text = caption,
                     .color = ui::kMutedInk,
                     .middle = true,
                     .overflow = ui::Overflow::kShrink}),
      box(parent, {.at = Px(124, kFieldsTop + kFieldPitch * index, 432, ui::kEditHeight),
                   .read_only = true}) {}

ProcessDetails::Action::Action(ui::Container& parent, int index, ui::Asset glyph, Text caption,
                               const std::function<void()>& run)
    : highlight(parent, {.at = Px(kActionsLeft, ActionTop(index), kActionWidth, kActionHeight),
                         .picture = art::booster::kHighlight,
                         .scale = controls::lcStretch,
                         .opacity = 0,
                         .cursor = IDC_HAND}),
      picture(parent, {.at = Px(kActionsLeft + 10, ActionTop(index) + 8, 16, 16),
                       .picture = glyph,
                       .cursor = IDC_HAND}),
      label(parent, {.at = Px(kActionsLeft + 36, ActionTop(index) + 8, kActionWidth - 48, 16),
                     .text = caption,
                     .middle = true,
                     .cursor = IDC_HAND}) {
  for (ui::Element* part : std::initializer_list<ui::Element*>{&highlight, &picture, &label}) {
    part->Click = run;
    part->DoubleClick = [] {};
    part->MouseEnter = [this] { highlight.FadeInOut(kHighlightOpacity); };
    part->MouseLeave = [this] { highlight.FadeInOut(0); };
  }
}

ProcessDetails::ProcessDetails(ui::Container& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .back = ui::kWhite, .border = ui::kRuleGray}),
      icon_(*this, {.at = Px(12, 10, 32, 32), .picture = art::booster::kMemory}),
      title_(*this, {.at = Px(54, 10, 502, 32),
                     .text = Text::InformationDetails,
                     .font = kLargeButtonFont,
                     .middle = true,
                     .overflow = ui::Overflow::kEllipsis}),
      priority_label_(*this, {.at = Px(kActionsLeft + 10, 144, 200, 14),
                              .text = Text::SetProcessPriority,
                              .color = ui::kMutedInk}),
      priority_(*this, {.at = Px(kActionsLeft + 10, 161, 200, ui::kEditHeight)}),
      refresh_(*this, {.at = Px(kActionsLeft + kActionWidth - 96, 155, 96, ui::kButtonHeight),
                       .text = Text::RefreshDetails}) {
  for (const Text caption : kFieldCaptions) fields_.emplace_back(*this, fields_.size(), caption);
  const auto add = [this](ui::Asset glyph, Text caption, const std::function<void()>& run) {
    actions_.emplace_back(*this, actions_.size(), glyph, caption, run);
  };
  add(art::booster::kSearch, Text::ProcessInformation, [this] { SearchWeb(); });
  add(art::booster::kFolder, Text::BrowseProcessDirectory, [this] { ShowInFolder(); });
  add(art::booster::kEnd, Text::EndProcess, [this] { EndWanted(); });
  add(art::booster::kProperties, Text::FileInformation, [this] { ShowProperties(); });
  for (const Priority& priority : kPriorities) priority_.Add(priority.text);
  priority_.SelectionChanged = [this] { ChangePriority(); };
  refresh_.Click = [this] { RefreshWanted(); };
}

void ProcessDetails::ShowProcess(const ProcessRow& row) {
  shown_ = row.process;
  icon_.SetIcon(common::ProgramIcon(shown_->Path()).get());
  title_.SetText(shown_->file + L" - " + TextOf(Text::InformationDetails));
  const std::wstring values[] = {shown_->Path(), std::to_wstring(shown_->id), row.MemoryText(),
                                 row.company, row.description};
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i].box.SetText(values[i]);
  priority_.Select(priority_.Find(PriorityText(row.priority)));
}

void ProcessDetails::SearchWeb() const {
  if (!shown_) return;
  namespace addresses = common::addresses;
  const std::wstring address =
      common::settings::kLanguage.Is(L"German.lng")
          ? addresses::WebSearch(L"Was ist " + shown_->file + L"?", addresses::kGermanWebSearch)
          : addresses::WebSearch(L"What is " + shown_->file + L"?");
  win::OpenAddress(address).Ignore();
}

void ProcessDetails::ShowInFolder() const {
  if (shown_ && !shown_->folder.empty()) win::ShowInExplorer(shown_->Path()).Ignore();
}

void ProcessDetails::ShowProperties() const {
  if (shown_ && !shown_->folder.empty()) win::ShellOpen(shown_->Path(), L"properties").Ignore();
}

void ProcessDetails::ChangePriority() {
  const int choice = priority_.selected();
  if (shown_ && choice >= 0) {
    const ScannedProcess process = *shown_;
    const std::wstring question = L"Do you want to change the process priority of { " +
                                  process.file + L" } to " + priority_.selected_text() + L"?";
    if (ui::ShowMessage(form(), question, MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
      SetProcessPriority(process, kPriorities[choice].value).Ignore();
    }
  }
  priority_.Select(-1);
}

}  // namespace booster
