// The launcher's modal pages.
#pragma once

#include "apps/launcher/logon_task.h"
#include "ui/form.h"

namespace launcher {

void ShowSettingsPage(const ui::Form& owner, LogonTask& logon_task);
void ShowSchedulePage(const ui::Form& owner);
void ShowStartUpPanel(const ui::Form& owner);
void ShowLanguagePage(const ui::Form& owner);
void ShowPasswordPage(const ui::Form& owner);
void ShowAboutPage(const ui::Form& owner);

// Asks for the start-up password, if there is one. False when the user gives up.
[[nodiscard]] bool PassPasswordGate();

}  // namespace launcher
