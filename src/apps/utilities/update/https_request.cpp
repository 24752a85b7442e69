#include "apps/utilities/update/https_request.h"

#include "win/text.h"

namespace utilities {
namespace {

constexpr win::Status kBadResponse{ERROR_WINHTTP_INVALID_SERVER_RESPONSE};

}  // namespace

win::Result<uint64_t> HttpsRequest::Send(std::wstring_view address) {
  if (const win::Status opened = Open(address); !opened) return opened;
  if (!WinHttpSendRequest(request_.get(), nullptr, 0, nullptr, 0, 0, 0) ||
      !WinHttpReceiveResponse(request_.get(), nullptr)) {
    return win::Status::LastError();
  }
  if (NumberHeader(WINHTTP_QUERY_STATUS_CODE).value_or(0) != HTTP_STATUS_OK) return kBadResponse;
  const int64_t length = NumberHeader(WINHTTP_QUERY_CONTENT_LENGTH).value_or(-1);
  if (length < 0) return kBadResponse;
  return static_cast<uint64_t>(length);
}

win::Result<size_t> HttpsRequest::Read(std::span<uint8_t> buffer) {
  DWORD count;
  if (!WinHttpReadData(request_.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &count)) {
    return win::Status::LastError();
  }
  return size_t{count};
}

win::Status HttpsRequest::Open(std::wstring_view address) {
  const std::wstring url = win::Trim(address);
  constexpr DWORD kPointIntoUrl = MAXDWORD;
  URL_COMPONENTS parts = {.dwStructSize = sizeof parts,
                          .dwHostNameLength = kPointIntoUrl,
                          .dwUrlPathLength = kPointIntoUrl};
  if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts) || parts.nScheme != INTERNET_SCHEME_HTTPS) {
    return win::Status(ERROR_WINHTTP_INVALID_URL);
  }
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  const std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);

  session_.reset(
      WinHttpOpen(L"PC Vorlen", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, nullptr, nullptr, 0));
  if (!session_) return win::Status::LastError();
  connection_.reset(WinHttpConnect(session_.get(), host.c_str(), parts.nPort, 0));
  if (!connection_) return win::Status::LastError();
  request_.reset(WinHttpOpenRequest(connection_.get(), L"GET", path.c_str(), nullptr, nullptr,
                                    nullptr, WINHTTP_FLAG_SECURE | WINHTTP_FLAG_REFRESH));
  return win::Status::Of(static_cast<bool>(request_));
}

win::Result<int64_t> HttpsRequest::NumberHeader(DWORD header) const {
  wchar_t text[32];
  DWORD size = sizeof text;
  if (!WinHttpQueryHeaders(request_.get(), header, nullptr, text, &size, nullptr)) {
    return win::Status::LastError();
  }
  const std::optional<int64_t> number = win::ParseInt(win::Trim(text));
  if (!number) return kBadResponse;
  return *number;
}

std::wstring TransferErrorText(win::Status why) {
  switch (why.code()) {
    case ERROR_WINHTTP_INVALID_URL:
      return L"No update server is set for this copy of the program.";
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
      return L"The update server did not supply the file.";
    case ERROR_HANDLE_EOF:
    case ERROR_WINHTTP_CONNECTION_ERROR:
      return L"The connection was broken before the whole file had arrived.";
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
      return L"A secure connection to the update server could not be made.";
    default:
      const bool from_winhttp = why.code() > WINHTTP_ERROR_BASE && why.code() <= WINHTTP_ERROR_LAST;
      return from_winhttp ? L"The update server could not be reached." : why.Text();
  }
}

}  // namespace utilities
