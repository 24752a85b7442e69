// The Task Scheduler task that starts the start-up monitor at every log-on.
#pragma once

#include <string>
#include <string_view>

#include "ui/timer.h"
#include "win/status.h"

namespace launcher {

// The task's definition, on one line.
std::wstring LogonTaskXml(std::wstring_view program_folder);

class LogonTask {
 public:
  LogonTask();
  // A registration that is still waiting is not lost.
  ~LogonTask();

  // Writes the definition, and registers it two seconds later.
  win::Status RunTime();
  void RemoveTime();

 private:
  void Register();

  std::wstring file_;
  ui::Timer delay_{{.interval_ms = 2000}};
};

}  // namespace launcher
