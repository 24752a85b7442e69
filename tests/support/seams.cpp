/*
 * Steers and observes programs through files in a temporary folder, whose path they find in an
 * environment variable. Some methods write a file as a switch, others read the logs left there. A
 * child process copies the environment when it starts, so the object must exist before the program
 * does.
 */
#include "support/seams.h"

#include <algorithm>

#include "common/list_file.h"
#include "support/driver.h"
#include "win/format.h"
#include "win/regional.h"
#include "win/seam.h"
#include "win/text.h"

namespace support {
namespace {

// A file that cannot be read counts as an empty one.
Names Lines(std::wstring_view path) {
  return common::SplitLines(win::FromUtf8(win::AsChars(win::ReadFileBytes(path).value_or({}))));
}

}  // namespace

Seams::Seams() { SetEnvironmentVariableW(win::seam::kFolderVariable, folder_.path().c_str()); }

Seams::~Seams() { SetEnvironmentVariableW(win::seam::kFolderVariable, nullptr); }

Names Seams::SessionEnds() const { return Lines(folder_ / win::seam::kSessionLog); }

void Seams::RefuseSessionEnd() const { folder_.Write(win::seam::kRefuseSessionEnd); }

Names Seams::Launches() const { return Lines(folder_ / win::seam::kLaunchLog); }

bool Seams::Launched(std::wstring_view part) const {
  return std::ranges::any_of(
      Launches(), [&](const std::wstring& line) { return win::ContainsNoCase(line, part); });
}

void Seams::AfterShellCheck(const Names& command_lines) const {
  folder_.Write(win::seam::kAfterShellCheck, win::ToUtf8(win::Join(command_lines, L"\r\n")));
}

// The sign is that the file has gone, so this is also true if `AfterShellCheck` was never called.
bool Seams::RanAfterShellCheck() const { return !folder_.Has(win::seam::kAfterShellCheck); }

void Seams::SetClock(const SYSTEMTIME& time) const {
  SYSTEMTIME real;
  GetLocalTime(&real);
  real.wMilliseconds = 0;  // so that the clock never reads earlier than `time`
  // At a real 12:00:00.700, cut to 12:00:00, a wanted 12:05:00 is 300 seconds away.
  const std::string offset = std::to_string(win::SecondsBetween(real, time));
  Must(win::RewriteFile(folder_ / win::seam::kClockOffset, win::AsBytes(offset)));
}

std::vector<double> Seams::FixSeconds() const {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> seconds;
  for (const std::wstring& line : Lines(folder_ / win::seam::kFixTimes)) {
    const std::vector<std::wstring> counts = win::Split(line, L" ");
    if (counts.size() != 2) Must(win::Status(ERROR_INVALID_DATA), line);
    const std::optional<int64_t> began = win::ParseInt(counts[0]);
    const std::optional<int64_t> ended = win::ParseInt(counts[1]);
    if (!began || !ended) Must(win::Status(ERROR_INVALID_DATA), line);
    // With a frequency of 10000000, the line "5000000 20000000" gives 1.5 seconds.
    seconds.push_back(static_cast<double>(*ended - *began) / frequency.QuadPart);
  }
  return seconds;
}

void Seams::PauseAt(std::wstring_view point) const {
  // A mark left by an earlier stop would otherwise end the wait in `WhilePaused` too early.
  DeleteFileW((folder_ / win::seam::kPaused).c_str());
  Must(win::RewriteFile(folder_ / win::seam::kPause, win::AsBytes(win::ToUtf8(point))));
}

void Seams::WhilePaused(const std::function<void()>& act) const {
  const std::wstring point =
      win::FromUtf8(win::AsChars(win::ReadFileBytes(folder_ / win::seam::kPause).value_or({})));
  WaitUntil([&] { return Lines(folder_ / win::seam::kPaused) == Names{point}; },
            "the program waits at the point");
  act();
  // Removed only after `act` has returned, since this lets the program go on.
  Must(win::Status::Of(DeleteFileW((folder_ / win::seam::kPause).c_str())));
}

void Seams::ForgeChangeTimes() const {
  Must(win::RewriteFile(folder_ / win::seam::kForgedChangeTimes, win::AsBytes(std::string())));
}

}  // namespace support
