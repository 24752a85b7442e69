// A search history of years of searches, or a damaged one, that bulkfinder and filequery meet at
// their start.
#pragma once

#include <windows.h>

#include <string>

#include "support/driver.h"
#include "support/files.h"

namespace file_tools_test {

inline constexpr wchar_t kHistoryFile[] = L"C:\\Suite\\sHistory.hst";

// In the program folder until the end of the scope.
class PlantedHistory {
 public:
  explicit PlantedHistory(const std::string& content) { support::PlantFile(kHistoryFile, content); }
  PlantedHistory(const PlantedHistory&) = delete;
  PlantedHistory& operator=(const PlantedHistory&) = delete;
  ~PlantedHistory() { DeleteFileW(kHistoryFile); }

  // "search 0" to "search 99999". The newest are at both ends.
  static std::string Lines() {
    std::string lines;
    for (int i = 0; i < 100'000; ++i) lines += "search " + std::to_string(i) + "\r\n";
    return lines;
  }
  // The same in UTF-16, too long to be read whole.
  static std::string Utf16Lines() {
    std::string bytes = "\xFF\xFE";
    for (const char c : Lines()) bytes += {c, '\0'};
    return bytes;
  }
  // One line with no end.
  static std::string Endless() { return std::string(100 << 20, 'x'); }
  // A damaged line longer than what is read at an end before the lines, which takes "search 0" into
  // it, or after them.
  static std::string DamagedHead() { return std::string(1'500'000, 'X') + Lines(); }
  static std::string DamagedTail() { return Lines() + std::string(1'500'000, 'X'); }
  // Many damaged lines at both ends, each short enough to be held, up to the bound of damage:
  // lines too long for an entry, and lines with a NUL.
  static std::string DamagedLines() {
    std::string damage;
    for (int i = 0; i < 2'000'000; ++i) damage += std::string("\0\r\n", 3);
    for (int i = 0; i < 40; ++i) damage += std::string(32'768, 'X') + "\r\n";
    return damage + Lines() + damage;
  }
  // With nothing to load: how long the window takes to come anyway.
  static std::string None() { return {}; }
};

// Within a second of the window, on a machine that runs the other tests beside.
inline constexpr ULONGLONG kMostMillisecondsToAnswer = 1000;

// How long a window that is there takes to take up a message.
inline ULONGLONG MillisecondsToAnswer(const support::Window& window) {
  const ULONGLONG start = GetTickCount64();
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window.hwnd(), WM_NULL, 0, 0, SMTO_NORMAL, 60'000, &result);
  return GetTickCount64() - start;
}

}  // namespace file_tools_test
