// WinAdmin: services.

#include "apps/booster/admin/win_admin.h"
#include "win/service.h"

namespace booster {
namespace {

const wchar_t* StateName(DWORD state) {
  constexpr const wchar_t* kNames[] = {L"Unknown",       L"Stopped", L"Start Pending",
                                       L"Stop Pending",  L"Running", L"Resume Pending",
                                       L"Pause Pending", L"Paused"};
  return kNames[state < std::size(kNames) ? state : 0];
}

const wchar_t* StateMessage(DWORD state) {
  switch (state) {
    case 0:
      return L"Service does not exist";
    case SERVICE_STOPPED:
      return L"Service is Stopped";
    case SERVICE_RUNNING:
      return L"Service is Running";
    case SERVICE_PAUSED:
      return L"Service is Paused";
    default:
      return L"Service is in State Change";
  }
}

}  // namespace

bool WinAdmin::Service_Start(Str service, Str machine) {
  return Run(__func__, [&](const Call& call) {
    if (win::Service(service, machine).Start()) return call.Done(L"Service has Started");
    return call.Outcome(L"Service could Not be Started");
  });
}

bool WinAdmin::Service_Stop(Str service, Str machine) {
  return Run(__func__, [&](const Call& call) {
    return call.Finish(win::Service(service, machine).Stop().code(), L"Service has Stopped");
  });
}

bool WinAdmin::Service_Pause(Str service, Str machine) {
  return Run(__func__, [&](const Call& call) {
    return call.Finish(win::Service(service, machine).Pause().code(), L"Service is Paused");
  });
}

bool WinAdmin::Service_Resume(Str service, Str machine) {
  return Run(__func__, [&](const Call& call) {
    return call.Finish(win::Service(service, machine).Resume().code(), L"Service has Resumed");
  });
}

bool WinAdmin::Service_Add(Str service, Str display_name, Str command, Str account, Str password,
                           Str domain) {
  return Run(__func__, [&](const Call& call) {
    const win::Status status = win::Service(service).Install(
        {.display_name = display_name,
         .command = command,
         .account = domain.empty() ? account : domain + L'\\' + account,
         .password = password});
    return call.Finish(status.code(), L"Service has been added");
  });
}

bool WinAdmin::Service_Remove(Str service, Str machine) {
  return Run(__func__, [&](const Call& call) {
    const win::Service target(service, machine);
    target.Stop().Ignore();
    return call.Finish(target.Remove().code(), L"Service has been removed");
  });
}

bool WinAdmin::Service_Desc(Str service, Str description, Str machine) {
  return Run(__func__, [&](const Call& call) {
    return call.Finish(win::Service(service, machine).SetDescription(description).code(),
                       L"Service description has been changed");
  });
}

DWORD WinAdmin::Service_Query(Str service, Str machine) {
  return Run(__func__, [&](const Call& call) {
    const DWORD state = win::Service(service, machine).State().value_or(0);
    call.Done(StateMessage(state));
    return state;
  });
}

bool WinAdmin::Service_Change(Str service, DWORD start_type, Str machine) {
  return Run(__func__, [&](const Call& call) {
    return call.Finish(win::Service(service, machine).SetStartType(start_type).code(),
                       L"Service startup type has been changed");
  });
}

WinAdmin::List WinAdmin::Service_Enumerate(Str machine) {
  return Run(__func__, [&](const Call& call) {
    const win::ServiceListing listing = win::ListServices(machine);
    if (!listing.status) return call.NoList(listing.status.code());
    std::vector<std::wstring> items;
    for (const win::ServiceEntry& entry : listing.services) {
      items.push_back(Item({entry.display_name, entry.name, StateName(entry.state)}));
    }
    return call.Listed(std::move(items), L"Services have been enumerated.. Found: " +
                                             Number(listing.services.size()) + L" items");
  });
}

}  // namespace booster
