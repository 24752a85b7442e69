#include "apps/booster/services/service_manager.h"

#include "win/text.h"

namespace booster {

std::vector<win::ServiceEntry> ServiceManager::List() {
  ServiceControl control;
  control.Message = message_;
  return control.ListServices();
}

win::Result<DWORD> ServiceManager::State(const std::wstring& name) {
  return win::Service(name).State();
}

win::Result<DWORD> ServiceManager::StartType(const std::wstring& name) {
  return win::Service(name).StartType();
}

win::Status ServiceManager::SetStartType(const std::wstring& name, DWORD start_type) {
  return admin_.Service_Change(name, start_type) ? win::Status() : win::Status(admin_.last_error());
}

win::Status ServiceManager::Start(const std::wstring& name) {
  return ServiceControl(name).Start_Service();
}

win::Status ServiceManager::Stop(const std::wstring& name) {
  return ServiceControl(name).Stop_Service();
}

ServiceRecord::Start ServiceManager::GetSvcInfo1(const std::wstring& name) {
  const win::Result<DWORD> start_type = StartType(win::Trim(name));
  if (!start_type && message_) message_(L"Error - " + std::to_wstring(start_type.status().code()));
  return StartCode(start_type);
}

}  // namespace booster
