#include "apps/utilities/drivefence/fence_window.h"

#include "apps/utilities/policy.h"
#include "common/suite.h"
#include "ui/background_drag.h"
#include "ui/dialogs.h"

namespace utilities {
namespace {

using common::Text;

struct PageTexts {
  Text heading, description, instruction, fence_selected, release_all;
};
constexpr PageTexts kHideTexts = {Text::HideDrives, Text::HideDrivesDescription,
                                  Text::SelectDrivesToHide, Text::HideSelectedDrives,
                                  Text::UnhideAllDrives};
constexpr PageTexts kRestrictTexts = {Text::RestrictDrives, Text::RestrictDrivesDescription,
                                      Text::SelectDrivesToRestrict, Text::RestrictSelectedDrives,
                                      Text::UnrestrictAllDrives};

}  // namespace

void FenceWindow::LockOption::OnKeyDown(ui::Key& key) {
  if (key.code < VK_LEFT || key.code > VK_DOWN) return OptionButton::OnKeyDown(key);
  key.handled = true;
  ArrowPressed();
}

FenceWindow::FenceWindow()
    : Form({.caption =
                std::wstring(common::kSuiteName) + L" - " + TextOf(Text::DrivefenceWindowTitle),
            .size = ui::Px(676, 432),
            .opacity = 248}) {
  hide_.Click = [this] { ShowDrivesPage(Fence::kHide); };
  restrict_.Click = [this] { ShowDrivesPage(Fence::kRestrict); };
  fence_selected_.Click = [this] { ShowOutcome(*this, FenceDrives(fence_, PressedMask())); };
  release_all_.Click = [this] { ShowOutcome(*this, ReleaseAllDrives(fence_)); };
  lock_.Click = [this] { Lock(true); };
  lock_.ArrowPressed = [this] { unlock_.Focus(); };
  unlock_.Click = [this] { Lock(false); };
  unlock_.ArrowPressed = [this] { lock_.Focus(); };
  back_.Click = [this] { ShowStartPage(); };
  exit_.Click = [this] { Close(); };

  ui::DragByBackground(*this);
  ShowStartPage();
  exit_.Focus();  // Not the lock option, which a stray Space would choose.
}

std::deque<FenceWindow::Button> FenceWindow::MakeToggles(ui::Container& page) {
  constexpr int kPerRow = kDriveLetters / 2;
  constexpr int kSize = 44;
  constexpr int kStep = 50;
  constexpr int kTop = 72;
  std::deque<Button> toggles;
  for (int drive = 0; drive < kDriveLetters; ++drive) {
    toggles.emplace_back(
        page, Button::Args{.at = ui::Px(drive % kPerRow * kStep, kTop + drive / kPerRow * kStep,
                                        kSize, kSize),
                           .text = std::wstring{static_cast<wchar_t>(L'A' + drive), L':', L'\\'},
                           .font = ui::kBoldFont,
                           .mode = controls::current::Mode::kCheckBox});
  }
  return toggles;
}

void FenceWindow::ShowStartPage() {
  header_.subtitle().SetText(Text::DrivefenceDescription);
  SetDrivesPageVisible(false);
}

void FenceWindow::ShowDrivesPage(Fence fence) {
  fence_ = fence;
  const PageTexts& texts = fence == Fence::kHide ? kHideTexts : kRestrictTexts;
  header_.subtitle().SetText(texts.instruction);
  drives_heading_.SetText(texts.heading);
  drives_description_.SetText(texts.description);
  fence_selected_.SetText(texts.fence_selected);
  release_all_.SetText(texts.release_all);
  SetDrivesPageVisible(true);
}

void FenceWindow::SetDrivesPageVisible(bool visible) {
  start_page_.SetVisible(!visible);
  drives_page_.SetVisible(visible);
  back_.SetVisible(visible);
}

uint32_t FenceWindow::PressedMask() const {
  uint32_t mask = 0;
  for (int drive = 0; drive < kDriveLetters; ++drive) {
    if (toggles_[drive].value()) mask |= 1u << drive;
  }
  return mask;
}

void FenceWindow::Lock(bool locked) {
  const win::Status written = LockRegistryTools(locked);
  if (written) locked_ = locked;
  lock_.SetChecked(locked_ == true);
  unlock_.SetChecked(locked_ == false);
  if (!written) ui::ShowError(this, written.Text());
}

}  // namespace utilities
