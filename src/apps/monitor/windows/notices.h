// The notices of a harmful program, of a full drive and of large recycle bins.
#pragma once

#include <string>

namespace monitor {

// Modal.
void ShowMalwareNotice(const std::wstring& program);

// Both are modeless. When the first is closed, the recycle bins are looked at.
void OpenLowDiskNotice(const std::wstring& size);
void OpenRecycleBinNotice(const std::wstring& size);

}  // namespace monitor
