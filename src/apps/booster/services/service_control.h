// Starts, stops, installs and lists services, with their states as texts for display.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win/service.h"
#include "win/status.h"

namespace booster {

// Takes a text that the user should see in a plain message box.
using MessageSink = std::function<void(const std::wstring&)>;

// Empty for a number that is no service state.
std::wstring StateText(DWORD state);

// An empty computer name means this computer. No request waits for the new state.
class ServiceControl {
 public:
  using Str = const std::wstring&;

  explicit ServiceControl(std::wstring name = {}) : ServiceName(std::move(name)) {}

  // The key name of the service that the members act on.
  std::wstring ServiceName;
  MessageSink Message;

  // The outcome of the last `InstallService` or `RemoveService`, in words.
  const std::wstring& InstallRemoveServiceError() const { return outcome_; }

  // Empty on any failure.
  std::wstring ServiceStatus(Str computer = {}) const;
  win::Status Start_Service(Str computer = {}) const { return Target(computer).Start(); }
  win::Status Stop_Service(Str computer = {}) const { return Target(computer).Stop(); }
  win::Status Pause_Service(Str computer = {}) const { return Target(computer).Pause(); }
  win::Status Resume_Service(Str computer = {}) const { return Target(computer).Resume(); }
  // `path` is stored unquoted, so that it may carry arguments.
  win::Status InstallService(Str path, Str display_name, Str computer, int start_mode);
  win::Status RemoveService(Str computer = {});
  // Empty after a failure.
  std::vector<win::ServiceEntry> ListServices(Str computer = {}) const;

 private:
  win::Service Target(Str computer) const { return win::Service(ServiceName, computer); }
  win::Status Note(win::Status status, const wchar_t* success);

  std::wstring outcome_;
};

// Tells the user when this computer's services cannot be listed.
void CheckServicesCanBeListed(const MessageSink& message);

}  // namespace booster
