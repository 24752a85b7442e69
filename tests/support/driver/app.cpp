// The program's process, its top-level windows and the system's dialogs.

#include <windows.h>

#include <shlobj.h>
#include <tlhelp32.h>

#include <algorithm>
#include <stdexcept>

#include "support/driver/plumbing.h"
#include "support/sandbox.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/text.h"

namespace support {
namespace {

// "hubdeck" becomes "hubdeck.exe", while a name that has an extension is kept as it is.
std::wstring WithExtension(std::wstring_view program) {
  return std::wstring(program) + (win::Extension(program).empty() ? L".exe" : L"");
}

win::Process Start(std::wstring_view program, std::vector<std::wstring> arguments) {
  std::wstring path = WithExtension(program);
  // A bare name is looked up in the suite's folder. A full path is used unchanged, which is how a
  // copy in another folder can be started. Either way the program's own folder becomes its working
  // folder.
  if (!win::IsFullPath(path)) path = win::JoinPath(kSuiteFolder, path);
  auto process = win::StartProgram(
      path, {.arguments = std::move(arguments), .folder = win::ParentFolder(path)});
  if (!process) driver::Fail(win::ToUtf8(path + L" does not start: " + process.status().Text()));
  return std::move(*process);
}

// #32770 is the window class that Windows gives to dialogs, message boxes included.
bool IsDialog(const Window& window) { return window.ClassName() == L"#32770"; }

std::optional<Window> FirstOfClass(const Window& window, std::wstring_view class_name) {
  for (const Window& each : window.Contents()) {
    if (each.ClassName() == class_name) return each;
  }
  return std::nullopt;
}

// A dialog that is disabled has another one open in front of it, such as the question whether to
// overwrite, and is passed over. The edit box or tree is what a message box lacks.
bool IsFileDialog(const Window& window) {
  return IsDialog(window) && IsWindowEnabled(window.hwnd()) &&
         (FirstOfClass(window, L"Edit") || FirstOfClass(window, L"SysTreeView32"));
}

// Defined by exclusion: an enabled dialog with a button that does not pass for a file dialog. A
// change to `IsFileDialog` therefore changes what counts as a message box too.
bool IsMessageBox(const Window& window) {
  return IsDialog(window) && IsWindowEnabled(window.hwnd()) && FirstOfClass(window, L"Button") &&
         !IsFileDialog(window);
}

std::optional<Window> First(const std::vector<Window>& windows,
                            const std::function<bool(const Window&)>& test) {
  const auto found = std::ranges::find_if(windows, test);
  return found == windows.end() ? std::nullopt : std::optional(*found);
}

void Dismiss(const Window& dialog, int button) {
  const HWND control = GetDlgItem(dialog.hwnd(), button);
  if (!control) driver::Fail("The dialog has no button " + std::to_string(button));
  // The owner has to be read now, since the dialog may be gone once the command is handled.
  const HWND owner = GetWindow(dialog.hwnd(), GW_OWNER);
  // Posted, not sent: the handler may open a further modal box, and a sent message would not
  // return until that one is closed.
  PostMessageW(dialog.hwnd(), WM_COMMAND, button, reinterpret_cast<LPARAM>(control));
  // A Save dialog stays while it asks whether to overwrite.
  WaitUntil([&] { return !dialog.IsVisible() || !dialog.IsEnabled(); }, "the dialog closes");
  // Nothing is posted here. The call is made for its wait, as the owner's code goes on only after
  // the modal dialog has returned.
  if (owner) driver::PostAndSettle(owner, [] {});
}

// Wine's folder dialog cannot be told a path, so this walks down its tree.
void SelectFolder(const Window& tree, const std::wstring& path) {
  // "C:\Data\" gives "C:" and "Data". Without the trim an empty name would follow, and the search
  // would look for a folder of that name.
  const std::vector<std::wstring> names = win::Split(win::TrimRight(path, L"\\"), L"\\");
  int row = tree.FindRow(L"My Computer");
  for (const std::wstring& name : names) {
    tree.ExpandRow(row);
    // Read again at each level, because expanding a node adds rows below it.
    const std::vector<std::wstring> nodes = tree.Column();
    // Nodes come in reading order, so children follow their parent and the search starts one row
    // below it. A drive shows its label first, so "C:" is also matched by a node that ends in
    // "(C:)".
    const auto found = std::find_if(nodes.begin() + row + 1, nodes.end(), [&](const auto& node) {
      return win::EqualsNoCase(node, name) || win::EndsWithNoCase(node, L"(" + name + L")");
    });
    if (found == nodes.end()) throw std::runtime_error("No folder " + win::ToUtf8(name));
    row = static_cast<int>(found - nodes.begin());
  }
  tree.SelectRow(row);
}

}  // namespace

App::App(std::wstring_view program, std::vector<std::wstring> arguments)
    : process_(Start(program, std::move(arguments))) {}

App App::Attach(std::wstring_view program) {
  std::optional<win::Process> process;
  WaitUntil(
      [&] {
        // A process can end between being listed and being opened. It is then skipped, and the
        // next round of the wait looks again. If several are running, the last one listed is kept.
        for (DWORD id : win::FindProcesses(WithExtension(program))) {
          auto opened = win::Process::Open(id, PROCESS_ALL_ACCESS);
          if (opened && opened->IsRunning()) process = std::move(*opened);
        }
        return process.has_value();
      },
      win::ToUtf8(program) + " runs");
  return App(std::move(*process));
}

App::~App() { Kill(); }

void App::Kill() {
  // After a move the handle is empty, so destroying the object that was moved from ends nothing.
  if (!process_.get()) return;
  // The program may have ended already, so a failure is no concern. The wait is needed because
  // termination only begins with this call.
  process_.Terminate().Ignore();
  process_.Wait(kPatienceMs);
}

std::vector<Window> App::Windows() const {
  std::vector<Window> windows;
  for (HWND window : driver::TopWindows(process_.id())) windows.emplace_back(window);
  return windows;
}

Window App::WaitFor(const std::function<std::optional<Window>()>& find,
                    std::wstring_view what) const {
  // Also stops when the program has ended, so a crash is reported at once and not after the full
  // 90 seconds. `find` is asked first, so a window that is there wins. Since both outcomes end the
  // wait, the result of `Eventually` says nothing and `found` decides.
  std::optional<Window> found;
  (void)Eventually([&] { return (found = find()) || !IsRunning(); });
  if (found) return *found;
  const std::string ending =
      IsRunning() ? "" : "; the program has ended with " + std::to_string(WaitExit());
  driver::Fail("Found no " + win::ToUtf8(what) + ending);
}

std::optional<Window> App::FindWindowNow(const Caption& caption) const {
  std::optional<Window> partly;
  for (const Window& window : Windows()) {
    if (IsMessageBox(window)) continue;
    // Goes through `Caption` so that both sides are compared without access-key marks and outer
    // blanks.
    const std::wstring text = Caption(window.Text()).text;
    if (text == caption.text) return window;
    // Only the frontmost partial match is kept, and the loop goes on: with "Setup - Done" in front
    // of "Setup", a search for "Setup" gives the one behind.
    if (!partly && win::Contains(text, caption.text)) partly = window;
  }
  return partly;
}

Window App::WaitWindow(const Caption& caption) const {
  return WaitFor([&] { return FindWindowNow(caption); }, L"window \"" + caption.text + L"\"");
}

Window App::WaitWindowWith(const Caption& control) const {
  return WaitFor(
      [&] { return First(Windows(), [&](const Window& each) { return each.Has(control); }); },
      L"window with \"" + control.text + L"\"");
}

Window App::WaitMessage() const {
  return WaitFor([&] { return First(Windows(), IsMessageBox); }, L"message box");
}

bool App::HasMessage() const { return First(Windows(), IsMessageBox).has_value(); }

std::wstring App::AnswerMessage(int button) const {
  const Window box = WaitMessage();
  std::wstring text;
  // The text is collected before the button is pressed, as the controls vanish with the box.
  for (const Window& each : box.Contents()) {
    // The icon is a Static control as well. The type is a number in the low bits of the style, so
    // it is masked out and compared whole.
    const bool icon = (GetWindowLongW(each.hwnd(), GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    if (each.ClassName() == L"Static" && !icon) text += each.Text();
  }
  Dismiss(box, button);
  return text;
}

void App::AnswerFileDialog(std::wstring_view path) const {
  const Window dialog = WaitFor([&] { return First(Windows(), IsFileDialog); }, L"file dialog");
  const std::wstring text(path);
  // The list of files marks an Open or Save dialog, which takes a typed path. The folder dialog
  // has just a tree.
  if (FirstOfClass(dialog, L"SysListView32")) {
    // Windows copies the text of WM_SETTEXT into the other process, so a local pointer will do. It
    // must end in a null, which a `string_view` does not promise, hence the copy in `text`.
    dialog.Edit().Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  } else {
    SelectFolder(dialog.Tree(), text);
  }
  Dismiss(dialog, IDOK);
}

void App::CancelFileDialog() const {
  Dismiss(WaitFor([&] { return First(Windows(), IsFileDialog); }, L"file dialog"), IDCANCEL);
}

DWORD App::WaitExit() const {
  WaitUntil([&] { return !IsRunning(); }, "the program ends");
  // Read only after the end, since a process that is still running reports STILL_ACTIVE as its
  // code.
  return *process_.ExitCode();
}

uint64_t App::WorkingSetBytes() const { return process_.Memory()->working_set; }

// Wine's GetProcessTimes answers for the caller whichever process it is given, so the times of the
// program's threads are added up.
double App::CpuSeconds() const {
  // FILETIME counts steps of 100 nanoseconds, so 25,000,000 ticks are 2.5 seconds.
  constexpr double kTicksPerSecond = 1e7;
  const win::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  // Thread32First fails unless the size is filled in beforehand.
  THREADENTRY32 entry{.dwSize = sizeof entry};
  uint64_t ticks = 0;
  for (BOOL more = Thread32First(snapshot.get(), &entry); more;
       more = Thread32Next(snapshot.get(), &entry)) {
    // A thread snapshot covers the whole system, whatever process is named when it is taken.
    if (entry.th32OwnerProcessID != process_.id()) continue;
    const win::UniqueHandle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
    // Zeroed because a thread may end before it is opened. The call then fails, leaves these as
    // they are, and the thread adds nothing.
    FILETIME created{}, ended{}, kernel{}, user{};
    GetThreadTimes(thread.get(), &created, &ended, &kernel, &user);
    ticks += win::Ticks(kernel) + win::Ticks(user);
  }
  return static_cast<double>(ticks) / kTicksPerSecond;
}

}  // namespace support
