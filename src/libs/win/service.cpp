/*
 * Opens the service manager afresh in each call that talks to it, so a `Service` holds nothing but
 * its two names and there is no order of calls to keep. Requests to an existing service go through
 * `Ask`, which takes the one right needed and a callable that makes the actual call.
 * `ListServices` and `Install` need the manager itself, so they connect on their own. Handles
 * close by scope, the service's before the manager's.
 */
#include "win/service.h"

#include <algorithm>
#include <span>

#include "win/handle.h"

namespace win {
namespace {

using UniqueService = Unique<SC_HANDLE, CloseServiceHandle>;

// The documented upper limits of the two buffers.
constexpr size_t kLargestConfig = 8 * 1024;
// Division rounds down to whole records: at 48 bytes each in a 64-bit build, 262144 / 48 gives
// 5461.
constexpr size_t kMostRecords = 256 * 1024 / sizeof(ENUM_SERVICE_STATUSW);

// The pointer is borrowed, so the string must outlive the call that it is passed to.
const wchar_t* OrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

UniqueService Connect(const std::wstring& machine, DWORD access) {
  return UniqueService(OpenSCManagerW(OrNull(machine), nullptr, access));
}

// Opens the service, runs `request` on it and reads the error before any handle is closed.
template <class Request>
Status Ask(const std::wstring& name, const std::wstring& machine, DWORD access, Request request) {
  const UniqueService manager = Connect(machine, SC_MANAGER_CONNECT);
  if (!manager) return Status::LastError();
  const UniqueService service(OpenServiceW(manager.get(), name.c_str(), access));
  if (!service) return Status::LastError();
  return Status::Of(request(service.get()));
}

// `code` is captured by value because the lambda runs in `Ask`, after this function has returned.
auto Control(DWORD code) {
  return [code](SC_HANDLE service) {
    SERVICE_STATUS status;
    return ControlService(service, code, &status);
  };
}

}  // namespace

ServiceListing ListServices(const std::wstring& machine) {
  using Stage = ServiceListing::Stage;
  const UniqueService manager = Connect(machine, SC_MANAGER_ENUMERATE_SERVICE);
  if (!manager) return {.stage = Stage::kConnecting, .status = Status::LastError()};

  // The names lie behind the records in the same buffer.
  std::vector<ENUM_SERVICE_STATUSW> buffer;
  DWORD needed = 0;
  DWORD count = 0;
  // A service installed between two calls makes the buffer too small again.
  while (!EnumServicesStatusW(manager.get(), SERVICE_WIN32, SERVICE_STATE_ALL, buffer.data(),
                              buffer.size() * sizeof buffer[0], &needed, &count, nullptr)) {
    const Status status = Status::LastError();
    // At the cap the buffer can grow no further, so going on would repeat the same failing call
    // for ever.
    if (status.code() != ERROR_MORE_DATA || buffer.size() == kMostRecords) {
      return {.stage = buffer.empty() ? Stage::kSizing : Stage::kReading, .status = status};
    }
    // `needed` counts only the bytes still missing, hence the addition. The 1 makes up for the
    // division: with 48-byte records, 1000 missing bytes give 20 + 1 records, or 1008 bytes.
    buffer.resize(std::min(buffer.size() + needed / sizeof buffer[0] + 1, kMostRecords));
  }
  ServiceListing listing;
  // Only the first `count` elements are records; the names behind them must not be read as such.
  // They are copied, as the buffer goes on return.
  for (const ENUM_SERVICE_STATUSW& entry : std::span(buffer).first(count)) {
    listing.services.push_back({entry.lpServiceName,
                                entry.lpDisplayName ? entry.lpDisplayName : L"",
                                entry.ServiceStatus.dwCurrentState});
  }
  return listing;
}

Result<DWORD> Service::State() const {
  SERVICE_STATUS current{};
  const Status status = Ask(name_, machine_, SERVICE_QUERY_STATUS, [&](SC_HANDLE service) {
    return QueryServiceStatus(service, &current);
  });
  if (!status) return status;
  return current.dwCurrentState;
}

Result<DWORD> Service::StartType() const {
  // The strings that the record points to share its buffer, so room for one record would not do.
  // Only the first element is ever a record.
  std::vector<QUERY_SERVICE_CONFIGW> config(kLargestConfig / sizeof(QUERY_SERVICE_CONFIGW));
  const Status status = Ask(name_, machine_, SERVICE_QUERY_CONFIG, [&](SC_HANDLE service) {
    DWORD needed = 0;
    return QueryServiceConfigW(service, config.data(), kLargestConfig, &needed);
  });
  if (!status) return status;
  return config.front().dwStartType;
}

Status Service::Start() const {
  return Ask(name_, machine_, SERVICE_START,
             [](SC_HANDLE service) { return StartServiceW(service, 0, nullptr); });
}

Status Service::Stop() const {
  return Ask(name_, machine_, SERVICE_STOP, Control(SERVICE_CONTROL_STOP));
}

Status Service::Pause() const {
  return Ask(name_, machine_, SERVICE_PAUSE_CONTINUE, Control(SERVICE_CONTROL_PAUSE));
}

Status Service::Resume() const {
  return Ask(name_, machine_, SERVICE_PAUSE_CONTINUE, Control(SERVICE_CONTROL_CONTINUE));
}

Status Service::SetStartType(DWORD start_type) const {
  return Ask(name_, machine_, SERVICE_CHANGE_CONFIG, [&](SC_HANDLE service) {
    // SERVICE_NO_CHANGE and the null pointers leave every other setting as it is.
    return ChangeServiceConfigW(service, SERVICE_NO_CHANGE, start_type, SERVICE_NO_CHANGE, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

Status Service::SetDescription(const std::wstring& description) const {
  // The structure wants a writable pointer, hence the copy. An empty text is still not null, so it
  // deletes the description instead of leaving it unchanged.
  std::wstring text = description;
  SERVICE_DESCRIPTIONW info{text.data()};
  return Ask(name_, machine_, SERVICE_CHANGE_CONFIG, [&](SC_HANDLE service) {
    return ChangeServiceConfig2W(service, SERVICE_CONFIG_DESCRIPTION, &info);
  });
}

Status Service::Install(const ServiceSetup& setup) const {
  std::wstring dependencies;
  // The list ends with an empty name: "A" and "B" become A\0B\0, and `c_str` adds the last null.
  // Without dependencies the string stays empty and null is passed.
  for (const std::wstring& name : setup.dependencies) dependencies += name + L'\0';
  const UniqueService manager = Connect(machine_, SC_MANAGER_CREATE_SERVICE);
  if (!manager) return Status::LastError();
  const UniqueService service(CreateServiceW(
      manager.get(), name_.c_str(), setup.display_name.c_str(), SERVICE_QUERY_STATUS,
      SERVICE_WIN32_OWN_PROCESS, setup.start_type, setup.error_control, setup.command.c_str(),
      nullptr, nullptr, OrNull(dependencies), OrNull(setup.account), OrNull(setup.password)));
  return service ? Status() : Status::LastError();
}

Status Service::Remove() const { return Ask(name_, machine_, DELETE, DeleteService); }

}  // namespace win
