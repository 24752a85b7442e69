#include "support/seams.h"

#include <algorithm>

#include "common/list_file.h"
#include "win/format.h"
#include "win/regional.h"
#include "win/seam.h"
#include "win/text.h"

namespace support {
namespace {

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

void Seams::SetClock(const SYSTEMTIME& time) const {
  SYSTEMTIME real;
  GetLocalTime(&real);
  real.wMilliseconds = 0;  // so that the clock never reads earlier than `time`
  const std::string offset = std::to_string(win::SecondsBetween(real, time));
  Must(win::RewriteFile(folder_ / win::seam::kClockOffset, win::AsBytes(offset)));
}

void Seams::ForgeChangeTimes() const {
  Must(win::RewriteFile(folder_ / win::seam::kForgedChangeTimes, win::AsBytes(std::string())));
}

}  // namespace support
