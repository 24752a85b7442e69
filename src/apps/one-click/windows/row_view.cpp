#include "apps/one-click/windows/row_view.h"

#include "win/path.h"

namespace quickaudit {
namespace {

std::wstring StatusText(const Row& row) {
  if (row.stage == Stage::kSkipped) return TextOf(Text::Skipped);
  if (row.stage != Stage::kScanning) return TextOf(Text::Done);
  return row.current.empty() ? TextOf(Text::PleaseWaitDots) : row.current;
}

}  // namespace

RowView::RowView(ui::Container& parent, Category category, const ui::Box& at)
    : Panel(parent, {.at = at, .text = kCategoryLooks[category].choice, .back = ui::kWhite}),
      category_(category) {
  busy_.LoadFile(win::InProgramFolder(L"wait.gif"));
  button_.Click = [this] { ButtonClick(); };
}

void RowView::Show(const Audit& audit) {
  const Row& row = audit.row(category_);
  if (std::exchange(shown_stage_, row.stage) != row.stage) ShowStage(row.stage);
  status_.SetText(StatusText(row));
  status_.SetTooltip(status_.text());
  count_.SetText(CountText(audit, category_));
  count_.SetColor(CountColor(row));
  size_.SetText(row.size.empty() || row.stage == Stage::kSkipped ? L"" : row.size + L" MB");
  button_.SetEnabled(audit.CanSkip(category_) || audit.HasDetails(category_));
}

void RowView::ShowStage(Stage stage) {
  const bool busy = stage == Stage::kScanning;
  const bool skipped = stage == Stage::kSkipped;
  title_.SetText(skipped ? look_.skipped_title : look_.title);
  title_.SetColor(skipped ? kRed : ui::kInk);
  const bool left = stage == Stage::kFailed || stage == Stage::kPartlyFixed;
  mark_.SetPicture(skipped || left ? pictures::kXcan : pictures::kDone);
  mark_.SetVisible(!busy);
  busy_.SetVisible(busy);
  busy ? busy_.RestartAnimate() : busy_.StopAnimate();
  button_.SetText(skipped ? Text::Skipped : offers_skip() ? Text::Skip : look_.details);
}

}  // namespace quickaudit
