#include "apps/booster/services/service_record.h"

#include <utility>

#include "common/list_file.h"
#include "win/format.h"
#include "win/text.h"

namespace booster {
namespace {

constexpr wchar_t kSeparator[] = L"**wa**";

constexpr std::pair<ServiceRecord::Start, DWORD> kStartTypes[] = {
    {ServiceRecord::Start::kAutomatic, SERVICE_AUTO_START},
    {ServiceRecord::Start::kManual, SERVICE_DEMAND_START},
    {ServiceRecord::Start::kDisabled, SERVICE_DISABLED},
};

}  // namespace

std::optional<ServiceRecord> ServiceRecord::Parse(std::wstring_view line) {
  const std::vector<std::wstring> fields = win::Split(line, kSeparator);
  // The service manager would cut a name at a NUL, and so act on another service.
  if (fields.size() < 3 || fields[0].empty() || fields[0].find(L'\0') != fields[0].npos) return {};
  const auto start = win::ParseInt(win::Trim(fields[1]));
  const auto state = win::ParseInt(win::Trim(fields[2]));
  if (!start || !state) return {};
  return ServiceRecord{fields[0], Start{*start}, State{*state}};
}

std::wstring ServiceRecord::Line() const {
  return win::Format(L"{}{}{}{}{}", name, kSeparator, static_cast<int64_t>(start), kSeparator,
                     static_cast<int64_t>(state));
}

ServiceRecord::Start StartCode(const win::Result<DWORD>& start_type) {
  for (const auto& [code, type] : kStartTypes) {
    if (start_type && *start_type == type) return code;
  }
  return ServiceRecord::Start::kUnknown;
}

ServiceRecord::State StateCode(DWORD state) {
  const bool stopped = state == SERVICE_STOPPED || state == SERVICE_STOP_PENDING;
  return stopped ? ServiceRecord::State::kStopped : ServiceRecord::State::kRunning;
}

std::optional<DWORD> WindowsStartType(ServiceRecord::Start code) {
  for (const auto& [known, type] : kStartTypes) {
    if (known == code) return type;
  }
  return {};
}

win::Result<ServiceRecords> LoadRecords(const std::wstring& path) {
  const auto lines = common::ReadListFile(path);
  if (!lines && !lines.status().NotFound()) return lines.status();
  ServiceRecords records;
  for (const std::wstring& line : lines.value_or({})) {
    if (auto record = ServiceRecord::Parse(line)) records.push_back(std::move(*record));
  }
  return records;
}

win::Status SaveRecords(const std::wstring& path, const ServiceRecords& records) {
  std::vector<std::wstring> lines;
  for (const ServiceRecord& record : records) lines.push_back(record.Line());
  return common::SaveListFile(path, lines);
}

}  // namespace booster
