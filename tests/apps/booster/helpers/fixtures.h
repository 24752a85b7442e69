// Real services and real memory hogs that last as long as a test.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "support/driver.h"
#include "support/files.h"
#include "support/sandbox.h"
#include "support/window_size.h"
#include "win/process.h"
#include "win/service.h"

namespace booster {

using support::ExpectWindowSize;
using support::kSuiteFolder;
using support::TallerCaption;

inline constexpr wchar_t kSampleService[] = L"C:\\Tests\\sample_service.exe";
inline constexpr wchar_t kMemoryHog[] = L"C:\\Tests\\memory_hog.exe";

struct SampleService {
  std::wstring name;
  std::wstring display_name;
  DWORD start_type = SERVICE_DEMAND_START;
  DWORD state = SERVICE_RUNNING;
  bool stops_slowly = false;
  std::vector<std::wstring> dependencies = {};
};

// Each start type, running and stopped, under names that turbo mode stops.
std::vector<SampleService> EveryKindOfService();

void WaitForState(const std::wstring& name, DWORD state);

class SampleServices {
 public:
  // Name to start type and state.
  using Picture = std::map<std::wstring, std::pair<DWORD, DWORD>>;

  explicit SampleServices(std::vector<SampleService> services = EveryKindOfService());
  SampleServices(std::initializer_list<SampleService> services)
      : SampleServices(std::vector(services)) {}
  ~SampleServices();

  // Both wait until no service is starting or stopping.
  Picture Now() const;
  bool AllStopped() const;
  Picture AsInstalled() const;

 private:
  std::vector<SampleService> services_;
};

class MemoryHog {
 public:
  // Runs a copy of the hog at `path`, and returns once it holds its memory.
  MemoryHog(const std::wstring& path, int megabytes);
  ~MemoryHog();

  const win::Process& process() const { return process_; }

 private:
  win::Process process_;
};

// Forgets the settings and removes the files that the two programs leave in their folder.
void ResetBooster();

// A pixel low on a button's face, below its caption and inside its edges and focus mark.
COLORREF FaceOf(const support::Window& button);

// Under a `TallerCaption`: the window keeps its size, the client takes what the frame leaves, and
// the bottom row with OK goes along with it.
void ExpectSizedUnderATallerCaption(const support::Window& window, int width, int height);

}  // namespace booster
