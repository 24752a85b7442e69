// The commands behind a result list's menu. None of them changes the list.
#pragma once

#include <string>
#include <vector>

#include "apps/file-tools/engine/finding.h"
#include "apps/file-tools/widgets/result_list.h"
#include "ui/form.h"
#include "win/listing.h"

namespace file_tools {

// With its own program. Whatever the shell makes of it is not reported, here and below.
void OpenPath(const std::wstring& path);
// In Explorer, with the file selected if `select`.
void OpenContainingFolder(const Finding& file, bool select);
void ShowFileProperties(const Finding& file);

// These go on after a failure, and warn of those that the shell has not reported itself. They
// name the files that they spared, since those are no longer the files that were found or have
// changed since, and those that were no longer there. A folder of `list` that a move or removal
// takes a file out of is listed anew where that alone changed it (`ListedFolders`).
void CopyFiles(const ui::Form& owner, const std::vector<win::Listing>& files,
               const std::wstring& folder);
void MoveFiles(const ui::Form& owner, const std::vector<win::Listing>& files,
               const std::wstring& folder, ResultList* list = nullptr);
// Also says why the others stayed, and offers to delete for good what the shell cannot be given.
void RecycleFiles(const ui::Form& owner, const std::vector<win::Listing>& files,
                  ResultList* list = nullptr);

// "2 files could not be moved."
// Counts folders apart, where `folders` of the `count` are folders.
std::wstring FailureText(size_t count, std::wstring_view participle, size_t folders = 0);
// A line for each of the first few paths, each line led by a line break.
std::wstring PathLines(const std::vector<std::wstring>& paths);

}  // namespace file_tools
