/*
 * Carries the driver's dealings with windows of other threads and processes: asking questions,
 * waiting for posted input, moving the real pointer and lending memory for messages that hold
 * pointers. An answer comes back as a letter to a Mailbox, and PostAndSettle uses such an answer
 * as the sign that earlier posted messages have been taken. Eventually is the polling loop
 * underneath, and it keeps this thread's own messages moving meanwhile. Fail throws after adding a
 * picture and a list of windows to the message; because gathering these can fail in turn, it
 * guards against running itself twice.
 */
#include "support/driver/plumbing.h"

#include <stdexcept>

#include "win/format.h"
#include "win/text.h"

namespace support {
namespace driver {
namespace {

// The longest pause between two looks in Eventually. An arriving message ends the pause sooner.
constexpr DWORD kPollMs = 10;
// A handler that is busy for longer than this is left to it.
constexpr DWORD kSettleMs = 20'000;

// A message window that takes one WM_COPYDATA.
class Mailbox {
 public:
  Mailbox() {
    // A static, so that the class is registered once however many mailboxes are made.
    static const ATOM kClass = [] {
      const WNDCLASSW mailbox{.lpfnWndProc = Procedure, .lpszClassName = L"DriverMailbox"};
      return RegisterClassW(&mailbox);
    }();
    // A message-only window is not shown and does not turn up in EnumWindows, so it stays out of
    // TopWindows.
    window_.reset(CreateWindowW(MAKEINTATOM(kClass), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                nullptr, nullptr));
    // The window keeps this object's address, so a mailbox must stay where it was built. Messages
    // that come during creation do not need the address, since they go to DefWindowProcW.
    SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }

  WPARAM address() const { return reinterpret_cast<WPARAM>(window_.get()); }
  const std::optional<std::wstring>& letter() const { return letter_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_COPYDATA) return DefWindowProcW(window, message, wparam, lparam);
    const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    auto& self = *reinterpret_cast<Mailbox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The sender's data is valid only during this call, so it is copied. The size is in bytes: 10
    // bytes make 5 characters. A later letter replaces an earlier one.
    self.letter_.emplace(static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t));
    return TRUE;
  }

  std::optional<std::wstring> letter_;
  // Declared after `letter_` and so destroyed before it: no message can reach a letter that is
  // already gone.
  win::Unique<HWND, DestroyWindow> window_;
};

std::wstring Unescape(std::wstring_view field) {
  std::wstring text;
  for (size_t i = 0; i < field.size() && field[i]; ++i) {
    wchar_t c = field[i];
    if (c == L'\\' && ++i < field.size()) {
      c = field[i] == L't' ? L'\t' : field[i] == L'r' ? L'\r' : field[i] == L'n' ? L'\n' : field[i];
    }
    text += c;
  }
  return text;
}

// A window of the same thread that answers questions, preferably one that will outlast `window`.
HWND AnsweringWindow(HWND window) {
  std::vector<HWND> candidates;
  EnumThreadWindows(
      GetWindowThreadProcessId(window, nullptr),
      [](HWND found, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(found);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&candidates));
  // Goes first because a dialog can close on the very input that is being waited for, while its
  // owner is still there to answer.
  candidates.insert(candidates.begin(), GetAncestor(window, GA_ROOTOWNER));
  for (HWND candidate : candidates) {
    if (Ask(candidate, kInspect)) return candidate;
  }
  return nullptr;
}

}  // namespace

void Fail(std::string_view message) {
  static bool describing = false;
  std::string text(message);
  // Taking the screenshot and describing windows can call Fail again. The inner call then throws
  // its plain message instead of starting over.
  if (!std::exchange(describing, true)) {
    const win::ScopeExit done([] { describing = false; });
    const std::wstring shot = win::Format(L"failure-{}", GetTickCount());
    ScreenshotOfDesktop(shot);
    text += "\nOn the screen (build/shots/" + win::ToUtf8(shot) + ".png):\n";
    for (HWND window : TopWindows()) text += Window(window).Describe();
  }
  throw std::runtime_error(text);
}

std::vector<HWND> TopWindows(DWORD process_id) {
  std::vector<HWND> windows;
  EnumWindows(
      [](HWND found, LPARAM list) {
        if (IsWindowVisible(found)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(found);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  // With a `process_id` of 0 the owner is not compared. Tooltips are dropped in either case.
  std::erase_if(windows, [&](HWND window) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    return (process_id && owner != process_id) || Window(window).ClassName() == L"tooltips_class32";
  });
  return windows;
}

std::optional<std::vector<Row>> Ask(HWND window, const wchar_t* question) {
  const Mailbox mailbox;
  // The send returns once the question is handled, and a letter sent in the meantime is taken in
  // during that wait. No letter by then means that the window does not answer, which differs from
  // an answer without rows.
  Window(window).Send(RegisterWindowMessageW(question), mailbox.address());
  if (!mailbox.letter()) return std::nullopt;
  std::vector<Row> lines;
  for (const std::wstring& line : win::Split(*mailbox.letter(), L"\n")) {
    // Fields are split before they are unescaped, so a tab within a text does not start a new
    // field. Lines with fewer than two fields, such as an empty last line, are left out.
    Row fields = win::Split(win::TrimRight(line, L"\r"), L"\t");
    for (std::wstring& field : fields) field = Unescape(field);
    if (fields.size() > 1) lines.push_back(std::move(fields));
  }
  return lines;
}

// Posted messages are taken in order, so the answer to a posted question comes after the rest.
void PostAndSettle(HWND window, const std::function<void()>& post) {
  // Chosen before posting, since what is posted may destroy `window`.
  const HWND answering = AnsweringWindow(window);
  post();
  const Mailbox mailbox;
  // If no window of the thread answers, there is nothing to wait for, and the call returns right
  // after posting.
  if (!answering) return;
  // The mailbox has to live until the wait below ends, because its window is where the answer
  // goes. A timeout is not a failure here.
  PostMessageW(answering, RegisterWindowMessageW(kInspect), mailbox.address(), 0);
  (void)Eventually([&] { return mailbox.letter() || !IsWindow(answering); }, kSettleMs);
}

void BringToFront(HWND window) {
  const HWND root = GetAncestor(window, GA_ROOT);
  // A disabled root usually has a modal dialog in front of it, which should stay there.
  if (GetForegroundWindow() != root && IsWindowEnabled(root)) SetForegroundWindow(root);
}

// Under Wine a late event from the display can put the pointer back to where it was for a moment.
void MovePointer(HWND window, POINT screen) {
  constexpr int kSteadyLooks = 3;
  constexpr int kMostLooks = 50;  // It never gets to a point that is off the screen.
  SetCursorPos(screen.x, screen.y);
  int steady = 0;
  int looks = 0;
  (void)Eventually([&] {
    // Lets the window's thread work through its messages before each look at the pointer.
    PostAndSettle(window, [] {});
    POINT now{};
    GetCursorPos(&now);
    // A single miss starts the count again: hit, hit, miss, hit, hit, hit ends at the sixth look.
    steady = now.x == screen.x && now.y == screen.y ? steady + 1 : 0;
    return steady == kSteadyLooks || ++looks == kMostLooks;
  });
}

RemoteMemory::RemoteMemory(HWND window) : window_(window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  process_.reset(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id));
  // One block holds the record and, 512 bytes in, the text: 512 + 4096 * 2 = 8704 bytes.
  base_ = static_cast<char*>(VirtualAllocEx(process_.get(), nullptr,
                                            kRecordBytes + kTextLength * sizeof(wchar_t),
                                            MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  // Throwing here skips the destructor, but the process handle is a complete member by now and is
  // still closed.
  if (!base_) Fail("The window to be read is gone");
}

// Runs before the members are destroyed, so the process handle is still open. MEM_RELEASE requires
// a size of 0.
RemoteMemory::~RemoteMemory() { VirtualFreeEx(process_.get(), base_, 0, MEM_RELEASE); }

// Copies the record over, sends its remote address and copies it back over the caller's record.
// Pointers inside the record must already be addresses in the other process, such as text().
LRESULT RemoteMemory::Send(UINT message, WPARAM wparam, void* record, size_t size) {
  WriteProcessMemory(process_.get(), base_, record, size, nullptr);
  const LRESULT result = Window(window_).Send(message, wparam, reinterpret_cast<LPARAM>(base_));
  ReadProcessMemory(process_.get(), base_, record, size, nullptr);
  return result;
}

// In small steps, since each word read is a system call under Wine.
std::wstring RemoteMemory::ReadText(const wchar_t* at) const {
  constexpr size_t kStep = 64;
  std::wstring content;
  while (content.size() < kTextLength) {
    // The extra element stays zero and ends the string when a full step is read. A text of 150
    // characters comes in as 64, 64 and 22, and the short step ends the loop.
    wchar_t part[kStep + 1] = {};
    ReadProcessMemory(process_.get(), at + content.size(), part, kStep * sizeof(wchar_t), nullptr);
    content += part;
    if (wcslen(part) < kStep) break;
  }
  return content;
}

// The content has to fit into kTextLength characters together with its closing null, which is
// written too.
void RemoteMemory::WriteText(const std::wstring& content) {
  WriteProcessMemory(process_.get(), text(), content.c_str(),
                     (content.size() + 1) * sizeof(wchar_t), nullptr);
}

}  // namespace driver

bool Eventually(const std::function<bool()>& condition, DWORD timeout_ms) {
  const ULONGLONG end = GetTickCount64() + timeout_ms;
  // The condition is tried before the clock is read, so it gets at least one look even with a
  // timeout of 0. A slow condition can overrun the limit, as it is not interrupted.
  while (!condition()) {
    if (GetTickCount64() > end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, driver::kPollMs, QS_ALLINPUT);
    // Handling messages here keeps this thread's own windows, mailboxes included, responsive
    // during a wait.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

void WaitUntil(const std::function<bool()>& condition, std::string_view what, DWORD timeout_ms) {
  if (!Eventually(condition, timeout_ms)) driver::Fail("Waited in vain: " + std::string(what));
}

// Gives texts one form for comparing: "&Open\r\n" becomes "Open". Ampersands that are part of the
// text go as well, so both sides of a comparison have to pass through here.
Caption::Caption(const std::wstring& raw) {
  const std::wstring plain = win::Replace(win::Replace(raw, L"\r\n", L"\n"), L"\r", L"\n");
  text = win::Trim(win::Replace(plain, L"&", L""), L" \n");
}

}  // namespace support
