// Lets a test watch or stand in for what cannot really happen in one, also in another process.
// Seams exist only under Wine, and only while the variable below names a folder for their files.
#pragma once

#include <string>
#include <string_view>

namespace win::seam {

inline constexpr wchar_t kFolderVariable[] = L"WIN_SEAM_FOLDER";

// A line for each `EndSession`, which then does nothing: "shut down", "restart (forced)", ...
inline constexpr wchar_t kSessionLog[] = L"session-ends.txt";
// While this file exists, `EndSession` is refused.
inline constexpr wchar_t kRefuseSessionEnd[] = L"session.refuse";
// A line for each command line, shell target or address. Addresses and `ShowInExplorer` are only
// logged; the rest also runs.
inline constexpr wchar_t kLaunchLog[] = L"launches.txt";
// Seconds that `Now` adds to the real time.
inline constexpr wchar_t kClockOffset[] = L"clock.offset";
// A line for each fix that a hidden cleaner was ordered to make: the performance counter when it
// took the order and when it had published the outcome, so that the fix is timed apart from the
// process's start and end.
inline constexpr wchar_t kFixTimes[] = L"fix-times.txt";
// While this file exists, a folder watch set up then takes every folder's time of change for one
// that was copied, as Windows lets a program do, and leaves it out of its looks.
inline constexpr wchar_t kForgedChangeTimes[] = L"change-times.forged";
// Command lines, one a line, each run and waited for, right after the check of a file that the
// shell is then given by its path: another program acting in that moment. They run once: the file
// goes before them.
inline constexpr wchar_t kAfterShellCheck[] = L"after-shell-check.txt";

// While this file exists and holds the name of a point, `Pause` at that point writes the name to
// `kPaused` and waits until the file is gone, for half a minute at most, so that a test acts at
// that very moment of another process's work.
inline constexpr wchar_t kPause[] = L"pause.at";
inline constexpr wchar_t kPaused[] = L"paused.txt";

bool UnderWine();

// The path of a seam's file; empty when there are no seams.
std::wstring FilePath(std::wstring_view name);
// Appends a line in UTF-8. False when there are no seams.
bool Record(std::wstring_view name, std::wstring_view line);
// Runs the command lines of a seam's file, as `kAfterShellCheck` has it.
void RunOnce(std::wstring_view name);
void Pause(std::wstring_view point);

}  // namespace win::seam
