// One HTTPS GET through WinHTTP. Every call blocks until the server has answered or timed out.
#pragma once

#include <windows.h>

#include <winhttp.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "win/handle.h"
#include "win/status.h"

namespace utilities {

class HttpsRequest {
 public:
  // Gives the announced length. Fails for any other scheme than https, any other status than 200,
  // and a response that announces no length.
  win::Result<uint64_t> Send(std::wstring_view address);
  // Gives the count read, which is 0 at the end of the body.
  win::Result<size_t> Read(std::span<uint8_t> buffer);

 private:
  using Handle = win::Unique<HINTERNET, WinHttpCloseHandle>;

  win::Status Open(std::wstring_view address);
  win::Result<int64_t> NumberHeader(DWORD header) const;

  Handle session_;
  Handle connection_;
  Handle request_;
};

// Also knows WinHTTP's errors and those of `Send`, for which the system has no fitting wording.
std::wstring TransferErrorText(win::Status why);

}  // namespace utilities
