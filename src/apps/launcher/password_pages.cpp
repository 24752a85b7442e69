// The prompt that asks for the start-up password, and the page that sets it.

#include <algorithm>

#include "apps/launcher/pages.h"
#include "apps/launcher/password.h"
#include "apps/launcher/style.h"
#include "art/launcher.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/inputs.h"
#include "ui/look.h"

namespace launcher {
namespace {

PushButton::Args PasswordButton(ui::Box at, Text text) {
  return {.at = at, .text = text, .back = 0x00E0E0E0, .style = controls::older::Style::kAmber};
}

// Every character shows as "=" in Webdings.
ui::Edit::Args PasswordBox(ui::Box at) {
  return {.at = at,
          .font = {.face = L"Webdings", .points = 8.25f},
          .password = true,
          .password_char = L'='};
}

// The digest is slow on purpose.
auto WhileBusy(auto work, const std::wstring& password) {
  const ui::BusyCursor busy;
  return work(password);
}

class PasswordPrompt : public ui::Form {
 public:
  PasswordPrompt()
      : Form(Page(Text::EnterPassword, {7290, 2700}, ui::kWhite, /*frame_included=*/true)) {
    SetDefault(ok_);
    ok_.Click = [this] { Check(); };
    cancel_.Click = [this] { Close(IDCANCEL); };
  }

 private:
  void Check() {
    if (password_.text().empty()) return ui::ShowWarning(this, Text::NoPasswordTyped);
    if (!WhileBusy(CheckPassword, password_.text()))
      return ui::ShowWarning(this, Text::WrongPassword);
    Close(IDOK);
  }

  // The design's places fill a client of 2700 twips; what the frame takes comes off the
  // introduction, whose line needs far less, and the rows below it move up by as much.
  int Lift() const { return std::max(0, 2700 - ui::ToTwips(client_size().cy)); }
  int Below(int top) const { return top - Lift(); }

  ui::Label introduction_{
      *this, {.at = {240, 240, 6735, 735 - Lift()}, .text = Text::PasswordPromptIntroduction}};
  ui::Label caption_{
      *this, {.at = {960, Below(1080), 2415, 375}, .text = Text::Password, .font = ui::kBoldFont}};
  ui::Picture key_{*this, {.at = {480, Below(1560), 240, 240}, .picture = art::launcher::kKey}};
  ui::Edit password_{*this, PasswordBox({960, Below(1440), 6135, 375})};
  PushButton cancel_{*this, PasswordButton({4320, Below(2160), 1335, 375}, Text::Cancel)};
  PushButton ok_{*this, PasswordButton({5760, Below(2160), 1335, 375}, Text::Ok)};
};

class PasswordPage : public ui::Form {
 public:
  PasswordPage() : Form(Page(Text::Password, {6705, 2535}, ui::kWhite, /*frame_included=*/true)) {
    SetDefault(save_);
    save_.Click = [this] { Save(); };
    delete_.Click = [this] { Delete(); };
    cancel_.Click = [this] { Close(IDCANCEL); };
  }

 private:
  void Save() {
    const std::wstring password = first_.text();
    if (password.empty() || second_.text().empty()) {
      return ui::ShowWarning(this, Text::PasswordBoxEmpty);
    }
    if (password != second_.text()) return ui::ShowWarning(this, Text::PasswordsDiffer);
    if (const win::Status saved = WhileBusy(SavePassword, password); !saved) {
      return ui::ShowError(this, saved.Text());
    }
    ui::ShowWarning(this, L"The passwords was saved");
  }

  void Delete() {
    if (const win::Status deleted = DeletePassword(); !deleted) {
      return ui::ShowError(this, deleted.Text());
    }
    ui::ShowInformation(this, Text::PasswordDeleted);
  }

  // The design's places fill a client of 2535 twips. The buttons move up by what the frame takes,
  // keeping the design's margin below them; the boxes move up by half of it, which the
  // introduction, a line in a taller place, gives up.
  int Lift() const { return std::max(0, 2535 - ui::ToTwips(client_size().cy)); }
  int HalfLift() const { return ui::ToTwips(ui::ToPixels(Lift()) / 2); }

  ui::Picture lock_{*this, {.at = {120, 240, 240, 240}, .picture = art::launcher::kLock}};
  ui::Label introduction_{
      *this, {.at = {600, 240, 5295, 615 - HalfLift()}, .text = Text::SetPasswordIntroduction}};
  ui::Label first_caption_{
      *this, {.at = {240, 840 - HalfLift(), 1740, 320}, .text = Text::Password, .middle = true}};
  ui::Edit first_{*this, PasswordBox({2040, 840 - HalfLift(), 4215, 320})};
  ui::Label second_caption_{
      *this,
      {.at = {240, 1320 - HalfLift(), 1740, 320}, .text = Text::RepeatPassword, .middle = true}};
  ui::Edit second_{*this, PasswordBox({2040, 1320 - HalfLift(), 4215, 320})};
  PushButton save_{*this, PasswordButton({2040, 2040 - Lift(), 1215, 375}, Text::Save)};
  PushButton delete_{*this, PasswordButton({3480, 2040 - Lift(), 1215, 375}, Text::Delete)};
  PushButton cancel_{*this, PasswordButton({4920, 2040 - Lift(), 1335, 375}, Text::Cancel)};
};

}  // namespace

bool PassPasswordGate() { return !HasPassword() || PasswordPrompt().ShowModal() == IDOK; }

void ShowPasswordPage(const ui::Form& owner) { PasswordPage().ShowModal(&owner); }

}  // namespace launcher
