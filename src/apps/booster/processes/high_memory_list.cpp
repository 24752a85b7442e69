#include "apps/booster/processes/high_memory_list.h"

#include <algorithm>
#include <utility>

#include "common/list_file.h"
#include "ui/column_sort.h"
#include "win/path.h"
#include "win/text.h"

namespace booster {
namespace {

constexpr size_t kShortestTerminationLine = 5;
constexpr DWORD kIdleProcessId = 0;
constexpr DWORD kKernelProcessId = 4;

}  // namespace

std::wstring ProcessRow::MemoryText() const {
  return std::to_wstring(BytesToKB(process.usage_kb)) + L" MB";
}

HighMemoryList::HighMemoryList(std::wstring termination_file,
                               const std::function<void()>& between_processes)
    : termination_file_(std::move(termination_file)) {
  scanner_.CurrentProcess = [this, between_processes](const ScannedProcess& process, bool&) {
    Consider(process);
    if (between_processes) between_processes();
  };
  scanner_.DoneScanning = [this] {
    rows_ = std::exchange(found_, {});
    Sort();
  };
}

void HighMemoryList::Refresh() {
  if (scanner_.Scanning()) return;
  termination_list_ = common::LoadListFile(termination_file_);
  scanner_.BeginScanning();
}

void HighMemoryList::Consider(const ScannedProcess& process) {
  if (process.usage_kb < kListedFromKb || IsSystem(process)) return;
  const auto [version, is_new] = versions_.try_emplace(process.Path());
  if (is_new && !process.folder.empty()) {
    version->second = common::GetFileVersionStrings(process.Path());
  }
  found_.push_back({.process = process,
                    .level = LevelOf(process.usage_kb),
                    .priority = GetProcessPriority(process.id),
                    .description = version->second.FileDescription,
                    .company = version->second.CompanyName});
}

bool HighMemoryList::IsSystem(const ScannedProcess& process) const {
  if (process.id == kIdleProcessId || process.id == kKernelProcessId ||
      process.id == GetCurrentProcessId() || win::IsUnder(process.folder, win::WindowsFolder())) {
    return true;
  }
  const auto opened = win::Process::Open(process.id);
  return !opened || opened->IsCritical();
}

void HighMemoryList::SortBy(Column column) {
  sort_column_ = column;
  ascending_ = !ascending_;
  if (column == Column::kMemory) UpdateUsage();
  Sort();
}

void HighMemoryList::Sort() {
  const auto order = ascending_ ? ui::SortOrder::kAscending : ui::SortOrder::kDescending;
  if (sort_column_ == Column::kMemory) {
    ui::SortRows(rows_, order, [](const ProcessRow& row) { return row.process.usage_kb; });
  } else if (sort_column_ == Column::kName) {
    ui::SortRows(rows_, order,
                 [](const ProcessRow& row) { return std::wstring_view(row.process.file); });
  }
}

void HighMemoryList::UpdateUsage() {
  for (ProcessRow& row : rows_) row.process.usage_kb = GetPagefileUsage(row.process.id);
}

// Neither loop lets a message through, so no refresh can change the rows under it.
void HighMemoryList::EndAll() const {
  for (const ProcessRow& row : rows_) std::ignore = cScanProcesses::TerminateProcess(row.process);
}

void HighMemoryList::EndListedForTermination() const {
  for (const std::wstring& line : termination_list_) {
    if (line.size() < kShortestTerminationLine) continue;
    const auto row = std::ranges::find_if(rows_, [path = win::Trim(line)](const ProcessRow& one) {
      return !one.process.folder.empty() && one.process.Path() == path;
    });
    if (row != rows_.end()) std::ignore = cScanProcesses::TerminateProcess(row->process);
  }
}

win::Status SetProcessPriority(const ScannedProcess& process, DWORD priority_class) {
  const auto opened = Reopen(process, PROCESS_SET_INFORMATION);
  if (!opened) return opened.status();
  return win::Status::Of(SetPriorityClass(opened->get(), priority_class));
}

}  // namespace booster
