#include "apps/booster/helpers/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/driver.h"
#include "support/registry.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/text.h"
#include "win/walk.h"

namespace booster {
namespace {

DWORD SettledState(const win::Service& service) {
  DWORD state = 0;
  support::WaitUntil(
      [&] {
        state = service.State().value_or(0);
        return state != SERVICE_START_PENDING && state != SERVICE_STOP_PENDING;
      },
      "the service has started or stopped");
  return state;
}

win::Process StartCopy(const std::wstring& path, int megabytes) {
  if (!win::Exists(path)) {
    EXPECT_TRUE(win::CreateFolders(win::ParentFolder(path)));
    EXPECT_TRUE(win::CopyFileTo(kMemoryHog, path));
  }
  return *win::StartProgram(path, {.arguments = {std::to_wstring(megabytes)}});
}

}  // namespace

std::vector<SampleService> EveryKindOfService() {
  return {
      {L"AutoUp", L"Windows Time", SERVICE_AUTO_START, SERVICE_RUNNING},
      {L"AutoDown", L"Remote Registry", SERVICE_AUTO_START, SERVICE_STOPPED},
      {L"ManualUp", L"IP Helper", SERVICE_DEMAND_START, SERVICE_RUNNING},
      {L"ManualDown", L"Offline Files", SERVICE_DEMAND_START, SERVICE_STOPPED},
      {L"DisabledUp", L"Windows Search", SERVICE_DISABLED, SERVICE_RUNNING},
      {L"DisabledDown", L"Bluetooth Support Service", SERVICE_DISABLED, SERVICE_STOPPED},
  };
}

void WaitForState(const std::wstring& name, DWORD state) {
  support::WaitUntil([&] { return win::Service(name).State().value_or(0) == state; },
                     "the state of " + win::ToUtf8(name) + " is " + std::to_string(state));
}

SampleServices::SampleServices(std::vector<SampleService> services)
    : services_(std::move(services)) {
  for (const SampleService& sample : services_) {
    EXPECT_TRUE(win::Service(sample.name)
                    .Install({.display_name = sample.display_name,
                              .command = kSampleService +
                                         std::wstring(sample.stops_slowly ? L" slow" : L""),
                              .dependencies = sample.dependencies}));
  }
  for (const SampleService& sample : services_) {
    const win::Service service(sample.name);
    if (sample.state != SERVICE_STOPPED) {
      service.Start().Ignore();
      WaitForState(sample.name, SERVICE_RUNNING);
    }
    if (sample.state == SERVICE_PAUSED) service.Pause().Ignore();
    WaitForState(sample.name, sample.state);
    EXPECT_TRUE(service.SetStartType(sample.start_type));
  }
}

SampleServices::~SampleServices() {
  for (const SampleService& sample : services_) {
    const win::Service service(sample.name);
    EXPECT_TRUE(support::Eventually([&] {
      service.Stop().Ignore();
      service.Remove().Ignore();
      return !service.State();
    }));
  }
}

SampleServices::Picture SampleServices::Now() const {
  Picture picture;
  for (const SampleService& sample : services_) {
    const win::Service service(sample.name);
    picture[sample.name] = {service.StartType().value_or(0), SettledState(service)};
  }
  return picture;
}

bool SampleServices::AllStopped() const {
  return std::ranges::all_of(Now(),
                             [](const auto& one) { return one.second.second == SERVICE_STOPPED; });
}

SampleServices::Picture SampleServices::AsInstalled() const {
  Picture picture;
  for (const SampleService& sample : services_) {
    picture[sample.name] = {sample.start_type, sample.state};
  }
  return picture;
}

MemoryHog::MemoryHog(const std::wstring& path, int megabytes)
    : process_(StartCopy(path, megabytes)) {
  support::WaitUntil(
      [&] { return process_.Memory().value_or({}).working_set >> 20 >= uint64_t(megabytes); },
      "the hog holds its memory");
}

MemoryHog::~MemoryHog() {
  process_.Terminate().Ignore();
  process_.Wait();
}

void ResetBooster() {
  support::ClearSettings();
  for (const win::FileInfo& file : win::ListFolder(kSuiteFolder).value_or({})) {
    for (const wchar_t* extension : {L".tbs", L".bac", L".ubac", L".gst", L".atf", L".tmv"}) {
      if (!file.path.ends_with(extension)) continue;
      EXPECT_TRUE(file.IsFolder() ? RemoveDirectoryW(file.path.c_str())
                                  : DeleteFileW(file.path.c_str()));
    }
  }
}

COLORREF FaceOf(const support::Window& button) {
  const RECT box = button.Bounds();
  const HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, box.left + 10, box.bottom - 6);
  ReleaseDC(nullptr, screen);
  return color;
}

void ExpectSizedUnderATallerCaption(const support::Window& window, int width, int height) {
  ExpectWindowSize(window, width, height);
  RECT client;
  GetClientRect(window.hwnd(), &client);
  EXPECT_EQ(client.bottom, TallerCaption::ClientHeight(height));
  RECT ok = window.Find(common::Text::Ok).Bounds();
  MapWindowPoints(nullptr, window.hwnd(), reinterpret_cast<POINT*>(&ok), 2);
  EXPECT_GT(ok.bottom, client.bottom - 24);
  EXPECT_LT(ok.bottom, client.bottom);
}

}  // namespace booster
