#include "win/shell_file.h"

#include <shellapi.h>

#include <algorithm>
#include <optional>
#include <string>

#include "win/exists.h"
#include "win/file.h"
#include "win/held.h"
#include "win/path.h"
#include "win/seam.h"
#include "win/walk.h"

namespace win {
namespace {

// The shell takes no extended path, expands wildcards, and reads "a.txt." as the file "a.txt".
bool ShellTakes(std::wstring_view path) {
  return IsFullPath(path) && path.size() < MAX_PATH && path.find_first_of(L"*?") == path.npos &&
         FullPath(path) == path;
}

bool OnOneVolume(const std::wstring& a, const std::wstring& b) {
  const Result<FileId> one = QueryFileId(a);
  const Result<FileId> other = QueryFileId(b);
  return one && other && one->volume == other->volume;
}

Status Operate(UINT function, std::wstring_view from, std::wstring_view to, HWND owner,
               UniqueHandle* held) {
  if (!ShellTakes(from) || !ShellTakes(to)) return Status(ERROR_BAD_PATHNAME);
  const std::wstring source(from);
  // The shell copies a folder name by name, and Wine's passes over a path of MAX_PATH or more in
  // it, in either place, yet calls the copy done. On the folder's own volume a move only renames
  // it.
  if (IsFolder(source) && (function == FO_COPY || !OnOneVolume(source, ParentFolder(to))) &&
      ReachesMaxPathWithin(source, std::max(from.size(), to.size()))) {
    return Status(kHoldsPathsTooLong);
  }
  // Right before the shell, which takes the path, that path leads to the held file; its place tells
  // afterwards what the shell took.
  std::optional<HeldPlace> place;
  if (held && *held) {
    Result<HeldPlace> taken = HeldPlace::Take(source, source, held->get());
    if (!taken) return taken.status();
    place.emplace(std::move(*taken));
    seam::RunOnce(seam::kAfterShellCheck);
  }
  // Only over a name that is taken can the shell write through a link.
  const bool replaces = TestPresence(to) != Presence::kMissing;
  const std::wstring from_list = source + L'\0';
  const std::wstring to_list = std::wstring(to) + L'\0';
  SHFILEOPSTRUCTW operation = {.hwnd = owner,
                               .wFunc = function,
                               .pFrom = from_list.c_str(),
                               .pTo = to_list.c_str(),
                               .fFlags = FOF_SIMPLEPROGRESS};
  const int result = SHFileOperationW(&operation);
  if (held) held->reset();
  if (operation.fAnyOperationsAborted || result == ERROR_CANCELLED) return Status(ERROR_CANCELLED);
  // The shell's own error codes are not the system's.
  if (result != 0) return Status(ERROR_CANNOT_MAKE);
  // Wine passes a host's link off as the file that it leads to, and the shell copies through it.
  const std::wstring target(to);
  if (replaces && LiesElsewhere(target)) return Status(kWroteThroughLink);
  // A move has the file leave its folder, also for another file system, whatever lies at the path
  // now; a copy leaves it where it was. On the folder's volume the shell only renames, so a file
  // that left but is not where it was put was moved away by another program meanwhile.
  if (place && function == FO_MOVE) {
    if (place->IsAt(target)) return {};
    if (!place->Stayed(target)) {
      if (TestPresence(to) == Presence::kMissing) return Status(ERROR_FILE_NOT_FOUND);
      return place->SharesVolumeWith(target) ? Status(kTakenInStead) : Status();
    }
  }
  // The way to it changed after the check: what the shell took there, it took in its stead. Wine's
  // shell calls it done also where it found nothing by the path.
  if (place && !place->IsAt(source)) {
    return TestPresence(to) == Presence::kMissing ? Status(ERROR_FILE_NOT_FOUND)
                                                  : Status(kTakenInStead);
  }
  // Wine's shell leaves a file that another program holds where it is, and says nothing.
  if (function == FO_MOVE &&
      (TestPresence(from) != Presence::kMissing || TestPresence(to) == Presence::kMissing)) {
    return Status(kNotDoneUnsaid);
  }
  return {};
}

}  // namespace

Status ShellCopyFile(std::wstring_view from, std::wstring_view to, HWND owner, UniqueHandle* held) {
  return Operate(FO_COPY, from, to, owner, held);
}

Status ShellMoveFile(std::wstring_view from, std::wstring_view to, HWND owner, UniqueHandle* held) {
  return Operate(FO_MOVE, from, to, owner, held);
}

}  // namespace win
