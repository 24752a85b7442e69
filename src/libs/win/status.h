// Failures as values: `Status` for calls that yield nothing, `Result<T>` for those that do.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>

namespace win {

// A Win32 error code, or an HRESULT that has none. Tests true on success.
class [[nodiscard]] Status {
 public:
  constexpr Status() = default;
  constexpr explicit Status(DWORD code) : code_(code) {}

  // The thread's last error. Never a success, even when the failed call left no code.
  static Status LastError();
  // Success when `succeeded`, else the last error: `return Status::Of(SetEvent(event));`
  static Status Of(BOOL succeeded) { return succeeded ? Status() : LastError(); }
  static Status FromHresult(HRESULT result);

  constexpr bool ok() const { return code_ == ERROR_SUCCESS; }
  constexpr explicit operator bool() const { return ok(); }
  constexpr DWORD code() const { return code_; }
  constexpr bool NotFound() const {
    return code_ == ERROR_FILE_NOT_FOUND || code_ == ERROR_PATH_NOT_FOUND;
  }
  // The system's own wording, fit for a message box.
  std::wstring Text() const;
  // Says at the call that going on after a failure is intended.
  constexpr void Ignore() const {}

  friend constexpr bool operator==(Status, Status) = default;

 private:
  DWORD code_ = ERROR_SUCCESS;
};

// A value, or the failure that prevented it. Tests true when it holds the value.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(const T& value) : value_(value) {}
  Result(T&& value) : value_(std::move(value)) {}
  Result(Status failure) : status_(failure ? Status(ERROR_INTERNAL_ERROR) : failure) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  Status status() const { return status_; }

  T& operator*() & { return value_.value(); }
  const T& operator*() const& { return value_.value(); }
  T operator*() && { return std::move(value_).value(); }
  T* operator->() { return &value_.value(); }
  const T* operator->() const { return &value_.value(); }

  T value_or(T fallback) const& { return ok() ? *value_ : std::move(fallback); }
  T value_or(T fallback) && { return ok() ? std::move(*value_) : std::move(fallback); }

 private:
  std::optional<T> value_;
  Status status_;
};

}  // namespace win
