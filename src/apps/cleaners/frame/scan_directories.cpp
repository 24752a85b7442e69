/*
 * Walks folders and raises events for them and for the files that pass the filter, while messages
 * go on being handled. BeginScanning gets its starts from Roots and hands them to WalkRoot, whose
 * walk calls Enter and Visit. Both ask KeepGoing first: there messages are pumped, a held walk
 * waits and a cancelled one ends, which is how PauseScanning and CancelScanning reach a walk under
 * way. Enter also keeps in_temp_folder_, a stack that serves both the depth limit and the
 * temporary folder test.
 */
#include "apps/cleaners/frame/scan_directories.h"

#include <algorithm>

#include "win/drives.h"
#include "win/exists.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/text.h"

namespace cleaners {
namespace {

using win::Step;

unsigned TypeBit(UINT drive_type) {
  switch (drive_type) {
    case DRIVE_FIXED:
      return kFixedDrives;
    case DRIVE_REMOVABLE:
      return kRemovableDrives;
    case DRIVE_CDROM:
      return kCdDrives;
    case DRIVE_RAMDISK:
      return kRamDrives;
    case DRIVE_REMOTE:
      return kNetworkDrives;
    default:
      // Other drive types get no bit, so no mask can select them.
      return 0;
  }
}

// The one spelling in which folders are compared; empty for what is no full path.
std::wstring LongFolder(std::wstring_view path) {
  const std::wstring folder = win::WithoutTrailingSlash(path);
  // Tested before FullPath, so that a relative path gives an empty result instead of being
  // completed.
  if (!win::IsFullPath(folder)) return {};
  return win::WithoutTrailingSlash(win::LongPath(win::FullPath(folder)));
}

// A whole drive is never a temporary folder, whatever the variable says.
std::wstring UsersTempFolder() {
  const std::wstring folder = LongFolder(win::Environment(L"TEMP"));
  // With TEMP set to a drive's root, AddTempFolderFiles would otherwise take in the files of the
  // whole drive.
  return win::IsRootPath(folder) ? L"" : folder;
}

}  // namespace

std::vector<std::wstring> DrivesOfType(unsigned types) {
  std::vector<std::wstring> drives;
  for (const win::Drive& drive : win::ListDrives()) {
    if (TypeBit(drive.type) & types) drives.push_back({win::ToUpper(drive.letter()), L':'});
  }
  return drives;
}

void cScanDirectories::SetFilter(std::wstring_view filter) {
  // The filter is kept in upper case, and Filter() returns it so: "*.tmp|*.bak" becomes the
  // patterns "*.TMP" and "*.BAK".
  filter_ = filter.empty() ? L"*" : win::ToUpper(filter);
  patterns_ = {};
  if (filter_ == L"*") return;
  for (const std::wstring& pattern : win::Split(filter_, L"|")) patterns_.Add(pattern);
}

void cScanDirectories::CancelScanning() {
  cancelled_ = true;
  // A held walk is waiting in KeepGoing. It has to be let go to see the flag, which is therefore
  // set first.
  ResumeScanning();
}

win::Status cScanDirectories::BeginScanning() {
  // Handlers run inside the walk and may get here again. No second walk is started, as it would
  // share the counts and the folder stack with the first.
  if (walking_) {
    ResumeScanning();
    return {};
  }
  total_folders_ = total_files_ = 0;
  cancelled_ = false;
  temp_folder_ = UsersTempFolder();

  if (ScanDrives && DriveLetters.empty() && win::ListDrives().empty()) {
    return win::Status(ERROR_INVALID_DRIVE);
  }
  // A scan of drives reports its end even if none of them could be walked; other scans do so only
  // if their start exists.
  bool started = ScanDrives;
  // The cancel flag is not cleared between roots, so after a cancel the walks still to come stop
  // at their first callback.
  for (const std::wstring& given : Roots()) {
    const std::wstring root = LongFolder(given);
    if (win::IsFolder(root)) {
      started = true;
      WalkRoot(root);
    } else if (ErrorOnFail) {
      return win::Status(ERROR_PATH_NOT_FOUND);
    }
  }
  if (started) DoneScanning(total_folders_, total_files_);
  return {};
}

std::vector<std::wstring> cScanDirectories::Roots() const {
  if (!ScanDrives) {
    if (!CustomScan) return {StartPath};
    if (CustomScanPath == kTemporaryFolder) return {win::TempFolder()};
    return {win::KnownFolder(CustomScanPath)};
  }
  if (DriveLetters.empty()) return DrivesOfType(ScanDriveType);
  std::vector<std::wstring> roots;
  for (const wchar_t letter : DriveLetters) roots.push_back({letter, L':'});
  return roots;
}

void cScanDirectories::WalkRoot(const std::wstring& root) {
  walking_ = true;
  // Clears both flags however the walk ends, so a pause does not carry over to the next root.
  const win::ScopeExit idle([this] { walking_ = paused_ = false; });
  in_temp_folder_.clear();
  // A folder that cannot be listed simply holds nothing to report.
  win::Walk(root, {.on_entry = [this](const win::FileInfo& entry) { return Visit(entry); },
                   .on_enter = [this](std::wstring_view folder) { return Enter(folder); },
                   .on_leave = [this](std::wstring_view) { in_temp_folder_.pop_back(); },
                   .recursive = SubDirectories,
                   .descend_at_once = true,
                   .file_ids = true})
      .Ignore();
}

bool cScanDirectories::KeepGoing() {
  // Messages come first, so that a pause or cancel among them holds before the next entry is
  // looked at.
  pump_.Poll();
  if (paused_) ui::WaitUntil([this] { return !paused_; });
  return !cancelled_ && !ui::Quitting();
}

Step cScanDirectories::Enter(std::wstring_view folder) {
  if (!KeepGoing()) return Step::kStop;
  // The stack's size is the folder's depth: 0 for the start, 1 for its subfolders. With ScanDeep 1
  // those are still walked, and at depth 2 the test 2 > 1 skips the folder.
  if (ScanDeep != 0 && std::ssize(in_temp_folder_) > ScanDeep) return Step::kSkip;
  current_folder_ = win::TrimRight(folder, L"\\");
  ++total_folders_;

  FolderReply reply;
  CurrentFolder(current_folder_, reply);
  if (reply.Delete) folder_deleted_ = win::RemoveEmptyFolder(folder).removed();
  if (reply.Cancel) CancelScanning();
  // Checks the flag and not the reply, since a handler may also have called CancelScanning itself.
  if (cancelled_) return Step::kStop;
  // A folder that was to be deleted but stayed is walked like any other.
  if (reply.Skip || (reply.Delete && folder_deleted_)) return Step::kSkip;
  // Pushed only when the walk goes on into the folder, to match the pop on leaving it.
  in_temp_folder_.push_back(win::IsUnder(folder, temp_folder_));
  return Step::kContinue;
}

Step cScanDirectories::Visit(const win::FileInfo& entry) {
  if (!KeepGoing()) return Step::kStop;
  if (entry.IsFolder() || !Selects(entry)) return Step::kContinue;
  ++total_files_;
  bool remove = false;
  CurrentFile(entry, remove);
  if (remove) file_deleted_ = win::Remove(entry.path).removed();
  return Step::kContinue;
}

bool cScanDirectories::Selects(const win::FileInfo& file) const {
  // Without patterns every file passes. The two settings below only widen a real filter: with
  // "*.TMP", AddZeroSizeFiles lets an empty a.txt through as well.
  if (patterns_.empty()) return true;
  // Links and the aliases that start store apps have no size either, but are not empty files.
  const bool is_stand_in = file.attributes & FILE_ATTRIBUTE_REPARSE_POINT;
  if (AddZeroSizeFiles && file.size == 0 && !is_stand_in) return true;
  if (AddTempFolderFiles && in_temp_folder_.back()) return true;
  return patterns_.MatchesAny(file.name());
}

}  // namespace cleaners
