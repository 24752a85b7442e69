// The one way to start a program: by its full path, with quoted arguments.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "win/process.h"
#include "win/status.h"

namespace win {

struct StartOptions {
  // Quoted where they need it.
  std::vector<std::wstring> arguments = {};
  // Appended as it is, for programs with their own syntax. Never put outside text here unquoted.
  std::wstring raw_arguments = {};
  std::wstring folder = {};
  // SW_HIDE also keeps a console from appearing.
  int show = SW_SHOWNORMAL;
  // The started program inherits a handle to this process, and no other handle, which
  // `TakeStarter` gives it: from its start on, it can tell when this one has ended, however.
  bool hand_down_process = false;
};

// Refuses a path that is not full, or of MAX_PATH or more, as `ShellOpen` does. Goes through the
// shell when Windows asks for elevation.
Result<Process> StartProgram(std::wstring_view program, const StartOptions& options = {});
// A whole stored command line, where running it is the job (an uninstaller's, say).
Result<Process> StartCommandLine(std::wstring_view command_line, const StartOptions& options = {});
// Starts, waits and gives the exit code, or WAIT_TIMEOUT as the failure.
Result<DWORD> RunProgram(std::wstring_view program, const StartOptions& options = {},
                         DWORD timeout_ms = INFINITE);

// The full path of one of Windows' own programs, such as "schtasks.exe" or "explorer.exe".
std::wstring WindowsProgram(std::wstring_view file_name);

// Runs a shell verb ("open", "print", "properties", "runas"; empty for the default) on a file,
// folder or address. Shows no error box.
Status ShellOpen(std::wstring_view target, std::wstring_view verb = {},
                 const StartOptions& options = {});
// Only http:, https: and mailto:. Outside text in it must have gone through `PercentEncode`.
Status OpenAddress(std::wstring_view address);
// Opens the parent folder with `path` selected.
Status ShowInExplorer(std::wstring_view path);

// Quotes one argument, if it needs it, so that the started program reads it back unchanged.
std::wstring QuoteArgument(std::wstring_view argument);

// This program's own command line without its name: split, or whole and trimmed.
std::vector<std::wstring> Arguments();
std::wstring ArgumentText();

}  // namespace win
