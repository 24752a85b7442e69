// Copying and moving as Explorer does it: the shell shows the progress, asks before it replaces a
// file and reports its own errors.
#pragma once

#include <windows.h>

#include <string_view>

#include "win/handle.h"
#include "win/status.h"

namespace win {

// Both take the full path of one file or folder and its full new path. They succeed only when the
// operation ran to its end, and give ERROR_CANCELLED when the user declined or aborted it. A path
// that the shell cannot take gives ERROR_BAD_PATHNAME, of which the user has not been told.
// `held`, the caller's own handle on the file, is let go as soon as the shell is done: Wine removes
// a file that it moved by copying only once every handle to it is closed. With it, the path must
// lead to that file right before the shell (`kNotAsListed`), and where the way to it changed after
// that check, what the shell moved or copied was another file (`kTakenInStead`).
// The shell reported a move done that did not happen, and has told the user nothing. No file call
// gives this code.
inline constexpr DWORD kNotDoneUnsaid = ERROR_CANNOT_COPY;
// The shell wrote the file through a host's link of its name in the target folder over the file
// that the link leads to, once the user let it replace the name: another program put the link
// there after the caller's look. No file call gives this code.
inline constexpr DWORD kWroteThroughLink = ERROR_CANT_RESOLVE_FILENAME;

Status ShellCopyFile(std::wstring_view from, std::wstring_view to, HWND owner = nullptr,
                     UniqueHandle* held = nullptr);
Status ShellMoveFile(std::wstring_view from, std::wstring_view to, HWND owner = nullptr,
                     UniqueHandle* held = nullptr);

}  // namespace win
