// The non-system programs that use much memory, and the ways of ending them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "apps/booster/processes/process_scanner.h"
#include "common/file_version.h"

namespace booster {

inline constexpr uint64_t kListedFromKb = 99'000;
inline constexpr uint64_t kVeryHighAboveKb = 199'000;

enum class MemoryLevel { kAtLimit, kHigh, kVeryHigh };

constexpr MemoryLevel LevelOf(uint64_t usage_kb) {
  if (usage_kb > kVeryHighAboveKb) return MemoryLevel::kVeryHigh;
  return usage_kb > kListedFromKb ? MemoryLevel::kHigh : MemoryLevel::kAtLimit;
}

struct ProcessRow {
  ScannedProcess process;
  MemoryLevel level = MemoryLevel::kAtLimit;  // as of the last refresh
  DWORD priority = 0;
  std::wstring description = {};
  std::wstring company = {};

  std::wstring MemoryText() const;
};

class HighMemoryList {
 public:
  enum class Column { kName, kMemory };

  // `between_processes` runs during a scan, which it may cancel.
  explicit HighMemoryList(std::wstring termination_file,
                          const std::function<void()>& between_processes = {});
  HighMemoryList(const HighMemoryList&) = delete;
  HighMemoryList& operator=(const HighMemoryList&) = delete;

  const std::vector<ProcessRow>& rows() const { return rows_; }
  // Every process that the last scan met, listed or not.
  int total_processes() const { return scanner_.TotalProcesses(); }

  // Scans, and reloads the automatic termination list. Ignored during a scan.
  void Refresh();
  void CancelScan() { scanner_.CancelScanning(); }
  // Ascending and descending in turn, whichever the column. The order outlasts refreshes.
  void SortBy(Column column);
  bool ascending() const { return ascending_; }
  void UpdateUsage();

  void EndAll() const;
  // For each line of the automatic termination list, ends the first listed copy of that program.
  void EndListedForTermination() const;

 private:
  void Consider(const ScannedProcess& process);
  bool IsSystem(const ScannedProcess& process) const;
  void Sort();

  std::wstring termination_file_;
  cScanProcesses scanner_;
  std::vector<ProcessRow> rows_;
  std::vector<ProcessRow> found_;  // by the running scan
  std::vector<std::wstring> termination_list_;
  std::map<std::wstring, common::FileVersionStrings> versions_;
  std::optional<Column> sort_column_;
  bool ascending_ = false;
};

// Acts only when the id still belongs to that program.
win::Status SetProcessPriority(const ScannedProcess& process, DWORD priority_class);

}  // namespace booster
