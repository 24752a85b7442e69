// Windows services. Each call asks the service manager for no more than the right it needs, and
// holds no handle afterwards. An empty machine name means this computer.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "win/status.h"

namespace win {

struct ServiceEntry {
  std::wstring name;
  std::wstring display_name;
  DWORD state = 0;  // SERVICE_RUNNING, SERVICE_STOPPED, ...
};

struct ServiceListing {
  enum class Stage { kConnecting, kSizing, kReading, kDone };

  std::vector<ServiceEntry> services = {};
  Stage stage = Stage::kDone;  // where it failed
  Status status = {};
};

// All Win32 services, in the manager's order.
ServiceListing ListServices(const std::wstring& machine = {});

struct ServiceSetup {
  std::wstring display_name = {};
  std::wstring command = {};  // stored as it is: quote the program's path
  DWORD start_type = SERVICE_DEMAND_START;
  DWORD error_control = SERVICE_ERROR_NORMAL;
  std::wstring account = {};  // empty for the local system
  std::wstring password = {};
  std::vector<std::wstring> dependencies = {};
};

// Names one service by its key name. Requests return once accepted; none waits for the new state.
class Service {
 public:
  explicit Service(std::wstring name, std::wstring machine = {})
      : name_(std::move(name)), machine_(std::move(machine)) {}

  const std::wstring& name() const { return name_; }

  Result<DWORD> State() const;
  Result<DWORD> StartType() const;  // SERVICE_AUTO_START, SERVICE_DEMAND_START, ...

  Status Start() const;
  Status Stop() const;
  Status Pause() const;
  Status Resume() const;
  Status SetStartType(DWORD start_type) const;
  Status SetDescription(const std::wstring& description) const;

  // As a service with a process of its own.
  Status Install(const ServiceSetup& setup) const;
  // Marks it for deletion, which happens once it has stopped.
  Status Remove() const;

 private:
  std::wstring name_;
  std::wstring machine_;
};

}  // namespace win
