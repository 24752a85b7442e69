// The Restore Manager, in which chosen items of one backup are put back.
#pragma once

#include <optional>
#include <string>

#include "apps/registry-cleaner/engine/backup_reader.h"
#include "apps/registry-cleaner/windows/session.h"
#include "ui/form.h"

namespace registry_cleaner {

// Both tell the user of whatever is wrong with the backup. The load answers the user as it goes,
// and gives nothing once `owner` has been closed.
std::optional<Backup> OpenBackup(const ui::Form& owner, const std::wstring& reg_file);
[[nodiscard]] bool RestoreItem(const BackupItem& item);

// Modal.
void ShowRestoreManager(const ui::Form* owner, Session& session, const std::wstring& reg_file);

}  // namespace registry_cleaner
