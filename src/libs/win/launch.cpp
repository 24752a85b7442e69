#include "win/launch.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdint>

#include "win/com.h"
#include "win/exists.h"
#include "win/format.h"
#include "win/path.h"
#include "win/seam.h"
#include "win/text.h"

namespace win {
namespace {

constexpr std::wstring_view kBlanks = L" \t";
constexpr DWORD kElevationRequired = 740;  // missing from these headers

const wchar_t* OrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

std::wstring Spaced(std::wstring_view first, std::wstring_view second) {
  return Format(first.empty() || second.empty() ? L"{}{}" : L"{} {}", first, second);
}

std::wstring Parameters(const StartOptions& options) {
  std::wstring text;
  for (const std::wstring& argument : options.arguments) {
    text = Spaced(text, QuoteArgument(argument));
  }
  return Spaced(text, options.raw_arguments);
}

struct SplitCommand {
  std::wstring program;
  std::wstring rest;
};

// The program is the quoted start of the line, or else its first `unquoted_length` characters.
SplitCommand SplitAt(std::wstring_view line, size_t unquoted_length) {
  const size_t end = line.starts_with(L'"') ? std::min(line.find(L'"', 1), line.size() - 1) + 1
                                            : std::min(unquoted_length, line.size());
  return {Trim(line.substr(0, end), L"\""), Trim(line.substr(end), kBlanks)};
}

// Stored commands often leave a path with blanks unquoted.
SplitCommand SplitStoredCommand(std::wstring_view line) {
  constexpr std::wstring_view kExe = L".exe";
  const size_t exe = FindNoCase(line, kExe);
  return SplitAt(line, exe == line.npos ? line.find_first_of(kBlanks) : exe + kExe.size());
}

// Left to itself, Windows looks for "msiexec" in our own folder first, and for an unquoted
// "C:\Program Files\a.exe" at "C:\Program.exe". So the program is named exactly where we can.
std::wstring WithExactProgram(const std::wstring& line) {
  SplitCommand command = SplitStoredCommand(line);
  if (!IsFullPath(command.program)) {
    command = SplitAt(line, line.find_first_of(kBlanks));
    if (!IsValidFileName(command.program)) return line;
    if (Extension(command.program).empty()) command.program += L".exe";
    command.program = WindowsProgram(command.program);
  }
  return IsFile(command.program) ? Spaced(Format(L"\"{}\"", command.program), command.rest) : line;
}

// Neither Windows nor its shell starts a program or opens a file by a path of MAX_PATH or more.
// Wine starts what the first MAX_PATH - 1 characters name, and a thousand or so overrun a buffer
// of its own, which ends this process.
bool IsStartable(std::wstring_view path) { return path.size() < MAX_PATH; }

// The handle is empty when the shell started no new process.
Result<Process> ShellRun(const std::wstring& target, const std::wstring& verb,
                         const std::wstring& parameters, const StartOptions& options) {
  const ComScope com;
  SHELLEXECUTEINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  if (EqualsNoCase(verb, L"properties")) info.fMask |= SEE_MASK_INVOKEIDLIST;
  info.hwnd = GetActiveWindow();
  info.lpVerb = OrNull(verb);
  info.lpFile = target.c_str();
  info.lpParameters = OrNull(parameters);
  info.lpDirectory = OrNull(options.folder);
  info.nShow = options.show;
  if (!ShellExecuteExW(&info)) return Status::LastError();
  return Process(UniqueHandle(info.hProcess));
}

// A handle to this process that the program started next alone inherits, and the variable that
// tells it which, for as long as this object lives.
class HandedDownProcess {
 public:
  HandedDownProcess() = default;
  HandedDownProcess(const HandedDownProcess&) = delete;
  HandedDownProcess& operator=(const HandedDownProcess&) = delete;
  ~HandedDownProcess() {
    if (listed_) DeleteProcThreadAttributeList(list());
    if (handle_) SetEnvironmentVariableW(kStarterVariable, nullptr);
  }

  Status Prepare(STARTUPINFOEXW& startup) {
    if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &value_,
                         SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, TRUE, 0)) {
      return Status::LastError();
    }
    handle_.reset(value_);
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    attributes_.resize(size);
    if (!InitializeProcThreadAttributeList(list(), 1, 0, &size)) return Status::LastError();
    listed_ = true;
    // Any other inheritable handle, such as a pipe that this process was given, stays here.
    if (!UpdateProcThreadAttribute(list(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &value_,
                                   sizeof value_, nullptr, nullptr)) {
      return Status::LastError();
    }
    startup.lpAttributeList = list();
    const std::wstring text = Format(L"{:x}", reinterpret_cast<uintptr_t>(value_));
    return Status::Of(SetEnvironmentVariableW(kStarterVariable, text.c_str()));
  }

 private:
  LPPROC_THREAD_ATTRIBUTE_LIST list() {
    return reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes_.data());
  }

  HANDLE value_ = nullptr;  // The attribute list points at it.
  UniqueHandle handle_;
  std::vector<uint8_t> attributes_;
  bool listed_ = false;
};

Result<Process> Spawn(const wchar_t* program, std::wstring line, const StartOptions& options) {
  seam::Record(seam::kLaunchLog, line);
  STARTUPINFOEXW startup = {};
  startup.StartupInfo.cb = sizeof startup.StartupInfo;
  startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW;
  startup.StartupInfo.wShowWindow = static_cast<WORD>(options.show);
  DWORD flags = options.show == SW_HIDE ? CREATE_NO_WINDOW : 0;
  HandedDownProcess handed_down;
  if (options.hand_down_process) {
    if (const Status prepared = handed_down.Prepare(startup); !prepared) return prepared;
    startup.StartupInfo.cb = sizeof startup;
    flags |= EXTENDED_STARTUPINFO_PRESENT;
  }
  PROCESS_INFORMATION started;
  if (CreateProcessW(program, line.data(), nullptr, nullptr, options.hand_down_process, flags,
                     nullptr, OrNull(options.folder), &startup.StartupInfo, &started)) {
    const UniqueHandle thread(started.hThread);
    return Process(UniqueHandle(started.hProcess));
  }
  if (GetLastError() != kElevationRequired) return Status::LastError();
  const SplitCommand command = SplitStoredCommand(line);
  return ShellRun(command.program, {}, command.rest, options);
}

}  // namespace

Result<Process> StartProgram(std::wstring_view program, const StartOptions& options) {
  if (!IsFullPath(program) || Contains(program, L"\"")) return Status(ERROR_BAD_PATHNAME);
  if (!IsStartable(program)) return Status(ERROR_FILENAME_EXCED_RANGE);
  return Spawn(std::wstring(program).c_str(),
               Spaced(Format(L"\"{}\"", program), Parameters(options)), options);
}

Result<Process> StartCommandLine(std::wstring_view command_line, const StartOptions& options) {
  const std::wstring line = Trim(command_line, kBlanks);
  if (line.empty()) return Status(ERROR_BAD_PATHNAME);
  if (!IsStartable(SplitStoredCommand(line).program)) return Status(ERROR_FILENAME_EXCED_RANGE);
  return Spawn(nullptr, Spaced(WithExactProgram(line), Parameters(options)), options);
}

Result<DWORD> RunProgram(std::wstring_view program, const StartOptions& options, DWORD timeout_ms) {
  const Result<Process> process = StartProgram(program, options);
  if (!process) return process.status();
  if (!process->Wait(timeout_ms)) return Status(WAIT_TIMEOUT);
  return process->ExitCode();
}

std::wstring WindowsProgram(std::wstring_view file_name) {
  std::wstring in_windows = JoinPath(WindowsFolder(), file_name);
  return IsFile(in_windows) ? in_windows : JoinPath(SystemFolder(), file_name);
}

Status ShellOpen(std::wstring_view target, std::wstring_view verb, const StartOptions& options) {
  // The shell would open the current folder.
  if (target.empty()) return Status(ERROR_BAD_PATHNAME);
  if (!IsStartable(target)) return Status(ERROR_FILENAME_EXCED_RANGE);
  const std::wstring parameters = Parameters(options);
  seam::Record(seam::kLaunchLog, Spaced(Spaced(verb, target), parameters));
  return ShellRun(std::wstring(target), std::wstring(verb), parameters, options).status();
}

Status OpenAddress(std::wstring_view address) {
  constexpr std::wstring_view kSchemes[] = {L"http://", L"https://", L"mailto:"};
  const auto is_used = [&](std::wstring_view scheme) { return StartsWithNoCase(address, scheme); };
  if (std::ranges::none_of(kSchemes, is_used)) return Status(ERROR_INVALID_PARAMETER);
  // A quote would end the address on the browser's command line.
  const std::wstring safe = Replace(address, L"\"", L"%22");
  if (seam::Record(seam::kLaunchLog, safe)) return {};
  return ShellRun(safe, L"open", {}, {}).status();
}

Status ShowInExplorer(std::wstring_view path) {
  if (path.empty() || Contains(path, L"\"")) return Status(ERROR_BAD_PATHNAME);
  const std::wstring explorer = WindowsProgram(L"explorer.exe");
  const std::wstring select = Format(L"/select,\"{}\"", path);
  if (seam::Record(seam::kLaunchLog, Format(L"\"{}\" {}", explorer, select))) return {};
  return StartProgram(explorer, {.raw_arguments = select}).status();
}

std::wstring QuoteArgument(std::wstring_view argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == argument.npos) {
    return std::wstring(argument);
  }
  // Backslashes are doubled only before a quote, the closing one included.
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'"') quoted.append(backslashes + 1, L'\\');
    backslashes = c == L'\\' ? backslashes + 1 : 0;
    quoted += c;
  }
  return quoted.append(backslashes, L'\\') + L'"';
}

std::vector<std::wstring> Arguments() {
  int count = 0;
  const Unique<wchar_t**, LocalFree> arguments(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!arguments || count < 1) return {};
  return {arguments.get() + 1, arguments.get() + count};
}

std::wstring ArgumentText() {
  const std::wstring_view line = GetCommandLineW();
  return SplitAt(line, line.find_first_of(kBlanks)).rest;
}

}  // namespace win
