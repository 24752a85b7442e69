#include "apps/booster/services/service_control.h"

#include <utility>

#include "common/language.h"
#include "win/text.h"

namespace booster {
namespace {

using Stage = win::ServiceListing::Stage;

constexpr wchar_t kDisplayNameInUse[] =
    L"The display name already exists in the service control manager database either as a service "
    L"name or as another display name.";

constexpr std::pair<DWORD, const wchar_t*> kErrorTexts[] = {
    {ERROR_ACCESS_DENIED,
     L"The handle to the specified service control manager database does not have "
     L"SC_MANAGER_CREATE_SERVICE access."},
    {ERROR_INVALID_HANDLE,
     L"The handle to the specified service control manager database is invalid."},
    {ERROR_DUP_NAME, kDisplayNameInUse},
    {ERROR_DUPLICATE_SERVICE_NAME, kDisplayNameInUse},
    {ERROR_INVALID_PARAMETER, L"A parameter that was specified is invalid."},
    {ERROR_INVALID_NAME, L"The specified service name is invalid."},
    {ERROR_INVALID_SERVICE_ACCOUNT,
     L"The user account name specified in the lpServiceStartName parameter does not exist."},
    {ERROR_CIRCULAR_DEPENDENCY, L"A circular service dependency was specified."},
    {ERROR_SERVICE_EXISTS, L"The specified service already exists in this database."},
};

const wchar_t* ErrorText(DWORD error) {
  for (const auto& [code, text] : kErrorTexts) {
    if (code == error) return text;
  }
  return L"Unknown error";
}

}  // namespace

std::wstring StateText(DWORD state) {
  switch (state) {
    case SERVICE_STOPPED:
      return common::TextOf(common::Text::ServiceStopped);
    case SERVICE_RUNNING:
      return common::TextOf(common::Text::ServiceRunning);
    case SERVICE_START_PENDING:
      return L"START PENDING";
    case SERVICE_STOP_PENDING:
      return L"STOP PENDING";
    case SERVICE_CONTINUE_PENDING:
      return L"CONTINUE PENDING";
    case SERVICE_PAUSE_PENDING:
      return L"PAUSE PENDING";
    case SERVICE_PAUSED:
      return L"PAUSED";
    default:
      return {};
  }
}

std::wstring ServiceControl::ServiceStatus(Str computer) const {
  if (win::Trim(ServiceName).empty()) return {};
  return StateText(Target(computer).State().value_or(0));
}

win::Status ServiceControl::InstallService(Str path, Str display_name, Str computer,
                                           int start_mode) {
  const bool known = start_mode >= SERVICE_BOOT_START && start_mode <= SERVICE_DISABLED;
  const DWORD start_type = known ? start_mode : SERVICE_BOOT_START;
  return Note(Target(computer).Install({.display_name = display_name,
                                        .command = path,
                                        .start_type = start_type,
                                        .error_control = SERVICE_ERROR_IGNORE}),
              L"Service installed sucessfully");
}

win::Status ServiceControl::RemoveService(Str computer) {
  return Note(Target(computer).Remove(), L"Service removed sucessfully");
}

win::Status ServiceControl::Note(win::Status status, const wchar_t* success) {
  outcome_ = status ? success : ErrorText(status.code());
  return status;
}

std::vector<win::ServiceEntry> ServiceControl::ListServices(Str computer) const {
  win::ServiceListing listing = win::ListServices(computer);
  if (Message && (listing.stage == Stage::kSizing || listing.stage == Stage::kReading)) {
    const wchar_t* lead = listing.stage == Stage::kSizing
                              ? L"LastDLLError = "
                              : L"EnumServicesStatus failed. LastDllError = ";
    Message(lead + std::to_wstring(listing.status.code()));
  }
  return std::move(listing.services);
}

void CheckServicesCanBeListed(const MessageSink& message) {
  const win::ServiceListing listing = win::ListServices();
  if (listing.status) return;
  const wchar_t* lead = listing.stage == Stage::kConnecting ? L"OpenSCManager failed; error = "
                        : listing.stage == Stage::kSizing ? L"ERROR_MORE_DATA not returned; error "
                                                          : L"EnumServicesStatus; error ";
  message(lead + std::to_wstring(listing.status.code()));
}

}  // namespace booster
