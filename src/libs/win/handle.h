// Owner types for Win32 handles. Feature code never closes a handle by hand.
#pragma once

#include <windows.h>

#include <utility>

namespace win {

// Owns one handle and releases it with `Close`. INVALID_HANDLE_VALUE counts as no handle.
template <class T, auto Close>
class Unique {
 public:
  Unique() = default;
  explicit Unique(T handle) : handle_(handle) {}
  Unique(Unique&& other) noexcept : handle_(other.release()) {}
  Unique& operator=(Unique&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~Unique() { reset(); }

  explicit operator bool() const {
    return handle_ != T{} && static_cast<const void*>(handle_) != INVALID_HANDLE_VALUE;
  }
  T get() const { return handle_; }
  [[nodiscard]] T release() { return std::exchange(handle_, T{}); }
  void reset(T handle = T{}) {
    if (*this) Close(handle_);
    handle_ = handle;
  }
  // For calls that hand out a handle through a pointer.
  T* put() {
    reset();
    return &handle_;
  }

 private:
  T handle_{};
};

using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueModule = Unique<HMODULE, FreeLibrary>;
using UniqueIcon = Unique<HICON, DestroyIcon>;
using UniqueMenu = Unique<HMENU, DestroyMenu>;
using UniqueDC = Unique<HDC, DeleteDC>;
using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueBrush = Unique<HBRUSH, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniquePen = Unique<HPEN, DeleteObject>;
using UniqueRegion = Unique<HRGN, DeleteObject>;
using UniqueChangeNotification = Unique<HANDLE, FindCloseChangeNotification>;

// Selects a GDI object into a device context until the end of the scope.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;
  ~Selected() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Runs a function at the end of the scope.
template <class F>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(F action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { action_(); }

 private:
  F action_;
};

}  // namespace win
