#include "apps/utilities/policy.h"

#include "common/language.h"
#include "ui/dialogs.h"

namespace utilities {
namespace {

win::KeyPath Policies() {
  return {HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies"};
}

}  // namespace

win::KeyPath ExplorerPolicies() { return Policies().Child(L"Explorer"); }
win::KeyPath SystemPolicies() { return Policies().Child(L"System"); }

win::Status DeletePolicy(const win::KeyPath& key, std::wstring_view name) {
  // Looking first spares a user who may not write here a complaint about nothing.
  if (win::ReadRegValue(key, name).status().NotFound()) return {};
  const win::Status status = win::DeleteRegValue(key, name);
  return status.NotFound() ? win::Status() : status;
}

void ShowOutcome(const ui::Form& owner, win::Status written) {
  if (written) {
    ui::ShowMessage(&owner, common::Text::DoneAfterLogOff);
  } else {
    ui::ShowError(&owner, written.Text());
  }
}

}  // namespace utilities
