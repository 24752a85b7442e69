#include "win/seam.h"

#include "win/file.h"
#include "win/handle.h"
#include "win/path.h"
#include "win/text.h"

namespace win::seam {

bool UnderWine() {
  static const bool under_wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
  return under_wine;
}

std::wstring FilePath(std::wstring_view name) {
  // On Windows a mere variable must not make an elevated program write where it is told to.
  return UnderWine() ? JoinPath(Environment(kFolderVariable), name) : L"";
}

bool Record(std::wstring_view name, std::wstring_view line) {
  const std::wstring path = FilePath(name);
  if (path.empty()) return false;
  AppendToFile(path, AsBytes(ToUtf8(line) + "\r\n")).Ignore();
  return true;
}

void RunOnce(std::wstring_view name) {
  const std::wstring path = FilePath(name);
  if (path.empty()) return;
  const Result<Bytes> content = ReadFileBytes(path);
  if (!content || !DeleteFileW(path.c_str())) return;
  const std::string text(content->begin(), content->end());
  for (std::wstring line : Split(FromUtf8(text), L"\n")) {
    line = TrimRight(line, L"\r");
    if (line.empty()) continue;
    STARTUPINFOW startup = {.cb = sizeof startup};
    PROCESS_INFORMATION process;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process)) {
      continue;
    }
    const UniqueHandle thread(process.hThread);
    const UniqueHandle running(process.hProcess);
    WaitForSingleObject(running.get(), INFINITE);
  }
}

void Pause(std::wstring_view point) {
  const std::wstring pause = FilePath(kPause);
  if (pause.empty()) return;
  const Result<Bytes> held = ReadFileBytes(pause);
  if (!held || FromUtf8(AsChars(*held)) != point) return;
  Record(kPaused, point);
  // Messages are handled meanwhile, as by a program that shows its progress, so that the test can
  // tell the program to be at rest.
  const uint64_t start = GetTickCount64();
  while (Attributes(pause) && GetTickCount64() - start < 30'000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

}  // namespace win::seam
