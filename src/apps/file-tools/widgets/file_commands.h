// The commands behind a result list's menu. None of them changes the list.
#pragma once

#include <string>
#include <vector>

#include "apps/file-tools/engine/finding.h"
#include "ui/form.h"

namespace file_tools {

// With its own program. Whatever the shell makes of it is not reported, here and below.
void OpenPath(const std::wstring& path);
// In Explorer, with the file selected if `select`.
void OpenContainingFolder(const Finding& file, bool select);
void ShowFileProperties(const Finding& file);

// These go on after a failure, and warn of those that the shell has not reported itself.
void CopyFiles(const ui::Form& owner, const std::vector<std::wstring>& paths,
               const std::wstring& folder);
void MoveFiles(const ui::Form& owner, const std::vector<std::wstring>& paths,
               const std::wstring& folder);
void RecycleFiles(const ui::Form& owner, const std::vector<std::wstring>& paths);

// "2 files could not be moved."
std::wstring FailureText(size_t count, std::wstring_view participle);

}  // namespace file_tools
