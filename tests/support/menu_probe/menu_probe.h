// Under Wine a menu can be read only by its own process. The driver therefore hooks this small
// library into the program, where it describes the menu of the window that is asked.
#pragma once

namespace support {

inline constexpr wchar_t kMenuProbeFile[] = L"menu_probe.dll";

// A registered message. The window in its wparam gets WM_COPYDATA with a line for each item:
// left, top, right, bottom, enabled, checked, selected and text, with tabs between them.
inline constexpr wchar_t kMenuQuestion[] = L"Vorlen.DescribeMenu";

}  // namespace support
