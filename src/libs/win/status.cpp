/*
 * Brings Win32 codes and HRESULTs into the single number that a `Status` holds, and words that
 * number for the user.
 */
#include "win/status.h"

#include "win/format.h"
#include "win/handle.h"
#include "win/text.h"

namespace win {

Status Status::LastError() {
  const DWORD code = GetLastError();
  return Status(code == ERROR_SUCCESS ? ERROR_GEN_FAILURE : code);
}

Status Status::FromHresult(HRESULT result) {
  if (SUCCEEDED(result)) return {};
  // An HRESULT that wraps a Win32 code is unwrapped: 0x80070005 becomes 5, so it equals the same
  // failure reported by `GetLastError`.
  if (HRESULT_FACILITY(result) == FACILITY_WIN32 && HRESULT_CODE(result) != 0) {
    return Status(HRESULT_CODE(result));
  }
  return Status(static_cast<DWORD>(result));
}

std::wstring Status::Text() const {
  Unique<HLOCAL, LocalFree> buffer;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code_, 0, reinterpret_cast<wchar_t*>(buffer.put()), 0, nullptr);
  if (length == 0) return Format(code_ > 0xFFFF ? L"Error 0x{:08X}." : L"Error {}.", code_);
  // System messages end with a line break.
  return Trim({static_cast<const wchar_t*>(buffer.get()), length}, L" \r\n");
}

}  // namespace win
