// The cleaners' file search: the suite's walker with a name filter, pausing and a message pump.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/app.h"
#include "ui/event.h"
#include "win/walk.h"
#include "win/wildcard.h"

namespace cleaners {

enum DriveTypes : unsigned {
  kFixedDrives = 2,
  kRemovableDrives = 4,
  kCdDrives = 8,
  kRamDrives = 16,
  kNetworkDrives = 32,
};

// Drives as "C:", in the order of their letters.
std::vector<std::wstring> DrivesOfType(unsigned types);
inline std::vector<std::wstring> AllLocalDrives() {
  return DrivesOfType(kFixedDrives | kRemovableDrives);
}

// Every setting may be changed during a walk, except for those that say where it starts.
class cScanDirectories {
 public:
  static constexpr int kTemporaryFolder = 255;

  struct FolderReply {
    bool Cancel = false;  // Ends the whole walk.
    bool Delete = false;  // Only an empty folder goes.
    bool Skip = false;
  };

  // Where to walk: whole drives, else a special folder, else the start path.
  bool ScanDrives = false;
  std::wstring DriveLetters;  // None: all drives of the types below.
  unsigned ScanDriveType = kFixedDrives | kRemovableDrives;
  bool CustomScan = false;
  int CustomScanPath = 0;  // A CSIDL_ number, or kTemporaryFolder.
  std::wstring StartPath;

  bool SubDirectories = true;
  int ScanDeep = 0;  // Levels below the start; 0 is no limit.
  bool ErrorOnFail = false;
  bool AddZeroSizeFiles = false;
  bool AddTempFolderFiles = false;

  // Patterns between "|". An empty filter, like "*", takes every file.
  void SetFilter(std::wstring_view filter);
  const std::wstring& Filter() const { return filter_; }

  // Returns when the walk has ended. Resumes a held walk, and leaves a running one alone. A start
  // that does not exist raises no event, and is a failure only with ErrorOnFail.
  win::Status BeginScanning();
  void PauseScanning() { paused_ = walking_; }
  void ResumeScanning() { paused_ = false; }
  void CancelScanning();

  bool Scanning() const { return walking_ && !paused_; }
  bool Paused() const { return paused_; }
  const std::wstring& CurrentFolderScanned() const { return current_folder_; }
  uint64_t TotalFolders() const { return total_folders_; }
  uint64_t TotalFiles() const { return total_files_; }
  bool FileDeleted() const { return file_deleted_; }
  bool FolderDeleted() const { return folder_deleted_; }

  // Folders have no trailing "\", not even a drive's root.
  ui::Event<const std::wstring&, FolderReply&> CurrentFolder;
  // Once for each selected file. Set the flag to have it deleted.
  ui::Event<const win::FileInfo&, bool&> CurrentFile;
  ui::Event<uint64_t, uint64_t> DoneScanning;  // Folders and files.
  // The moment to show progress, just before the waiting messages are handled.
  ui::Event<>& Progress = pump_.Tick;

 private:
  std::vector<std::wstring> Roots() const;
  void WalkRoot(const std::wstring& root);
  bool KeepGoing();
  win::Step Enter(std::wstring_view folder);
  win::Step Visit(const win::FileInfo& entry);
  bool Selects(const win::FileInfo& file) const;

  ui::Pump pump_;
  std::wstring filter_ = L"*";
  win::WildcardSet patterns_;  // None for "*".
  std::wstring temp_folder_;
  std::vector<bool> in_temp_folder_;  // For each folder from the start down to the current one.
  std::wstring current_folder_;
  uint64_t total_folders_ = 0;
  uint64_t total_files_ = 0;
  bool walking_ = false;
  bool paused_ = false;
  bool cancelled_ = false;
  bool file_deleted_ = false;
  bool folder_deleted_ = false;
};

}  // namespace cleaners
