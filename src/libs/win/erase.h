// Erasing a folder whole that the program holds: nothing in it is removed by path, and no link in
// it is followed.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "win/removal.h"

namespace win {

// Before each entry of a folder is opened: the caller's pump, which keeps its windows alive through
// a long erase, or a test that acts in between.
using BeforeEntry = std::function<void(const std::wstring& path)>;

// Deletes a folder that the caller holds and has checked, with DELETE and FILE_LIST_DIRECTORY
// access, with all in it and then itself through that handle. Nothing is removed by path: each
// entry that the folder's own handle lists is opened without following a link, found to lie where
// its folder lies now under its own name and to be the one listed (`kNotAsListed` for one renamed
// into its name since), and deleted through its handle; a subfolder so opened is erased in the
// same way. A link, also one that Wine passes off as a file or a folder turned into
// one meanwhile, is never followed: it is removed itself where the system can do so without
// reaching its target, and otherwise left (`kLinksLeftInside`). So is what may lie in a dotted twin
// of a folder on the way (`kTwinOnTheWay`) and a named pipe (`kNotAFile`); a folder found moved or
// replaced is left with all still in it (`kMovedWhileErased`), and so is what changed since the
// erase began, as a folder into which anything came meanwhile (`kChangedSinceListed`). All that was
// left, also what failed to go, is named in `Removal::left`. Goes on after a failure and gives the
// first; a folder that keeps anything stays. `before_delete` comes between an entry's check and its
// deletion.
Removal EraseFolder(HANDLE folder, const std::wstring& path, const BeforeEntry& before_entry = {},
                    const BeforeEntry& before_delete = {});

// The links at any depth of a folder that the caller holds with FILE_LIST_DIRECTORY access, found
// as `EraseFolder` finds them, by path, with what cannot be told from one; nothing is removed.
// Empty where none was found.
std::vector<std::wstring> LinksInFolder(HANDLE folder, const std::wstring& path,
                                        const BeforeEntry& before_entry = {});

}  // namespace win
