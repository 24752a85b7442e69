#include "ui/taskbar_progress.h"

#include <shobjidl.h>

namespace ui {

TaskbarProgress::TaskbarProgress(HWND window) : window_(window) {
  auto taskbar = win::CreateInstance<ITaskbarList3>(CLSID_TaskbarList);
  if (taskbar && SUCCEEDED((*taskbar)->HrInit())) taskbar_ = std::move(*taskbar);
}

TaskbarProgress::~TaskbarProgress() = default;

void TaskbarProgress::SetProgressValue(uint64_t completed, uint64_t total) {
  if (taskbar_) taskbar_->SetProgressValue(window_, completed, total);
}

void TaskbarProgress::Clear() {
  if (taskbar_) taskbar_->SetProgressState(window_, TBPF_NOPROGRESS);
}

}  // namespace ui
