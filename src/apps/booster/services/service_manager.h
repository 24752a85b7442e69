// Everything that turbo mode and the tune-up ask of this computer's services. Tests derive from
// it to stage refusals that a real service manager would not give them.
#pragma once

#include <string>
#include <vector>

#include "apps/booster/admin/win_admin.h"
#include "apps/booster/services/service_control.h"
#include "apps/booster/services/service_record.h"

namespace booster {

class ServiceManager {
 public:
  explicit ServiceManager(MessageSink message = {}) : message_(std::move(message)) {}
  virtual ~ServiceManager() = default;

  virtual std::vector<win::ServiceEntry> List();
  virtual win::Result<DWORD> State(const std::wstring& name);
  virtual win::Result<DWORD> StartType(const std::wstring& name);
  virtual win::Status SetStartType(const std::wstring& name, DWORD start_type);
  virtual win::Status Start(const std::wstring& name);
  virtual win::Status Stop(const std::wstring& name);

  // The start type for a row of the list. Tells the user when it cannot be read.
  ServiceRecord::Start GetSvcInfo1(const std::wstring& name);

 private:
  MessageSink message_;
  WinAdmin admin_;
};

}  // namespace booster
