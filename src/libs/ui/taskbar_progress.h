// A window's taskbar button: its progress, overlay icon, thumbnail and thumbnail buttons.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

#include "ui/event.h"
#include "win/com.h"

struct ITaskbarList3;

namespace ui {

// Each call gives the taskbar's answer, or E_POINTER where there is no taskbar.
class ITaskBarList3 {
 public:
  enum class State { kNone = 0, kIndeterminate = 1, kNormal = 2, kError = 4, kPaused = 8 };
  static constexpr int kMaxButtons = 7;

  explicit ITaskBarList3(HWND window);
  ITaskBarList3(const ITaskBarList3&) = delete;
  ITaskBarList3& operator=(const ITaskBarList3&) = delete;
  ~ITaskBarList3();

  HRESULT SetProgressState(State state);
  HRESULT SetProgressValue(uint64_t completed, uint64_t total);
  void Clear() { SetProgressState(State::kNone); }

  HRESULT SetOverlayIcon(HICON icon, const std::wstring& description);
  HRESULT SetThumbnailClip(RECT area);
  HRESULT SetThumbnailTooltip(const std::wstring& tip);
  // Buttons beyond the icons stay blank. A second call, or a count outside 1 to kMaxButtons, does
  // nothing and gives 0; more icons than that give E_INVALIDARG.
  HRESULT ThumbBarAddButtons(int count, std::span<const HICON> icons);

  // With the button's position, from 0.
  Event<int> ButtonPressed;

 private:
  static LRESULT CALLBACK ButtonsWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                            UINT_PTR self, DWORD_PTR);

  HWND window_;
  win::ComPtr<ITaskbarList3> taskbar_;
  bool has_buttons_ = false;
};

using TaskbarProgress = ITaskBarList3;

}  // namespace ui
