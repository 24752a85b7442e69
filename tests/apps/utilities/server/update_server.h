// A real HTTPS server on loopback, whose authority the sandbox trusts.
#pragma once

#include <string>
#include <string_view>

#include "apps/utilities/update/release.h"
#include "support/files.h"

namespace support {

class UpdateServer {
 public:
  // What update_loopback.exe has been built with.
  static utilities::UpdateSource Source();
  // The path of one of the files that make-files.sh has made.
  static std::wstring File(std::wstring_view name);

  explicit UpdateServer(const std::wstring& certificate = L"server");
  ~UpdateServer() { Stop(); }

  // `fault` is "error status", "no length", "short" or "stall".
  void Offer(const utilities::ServerDocument& document, std::string_view content,
             std::string_view fault = {}) const;
  void Stop() const;

 private:
  TempTree folder_;
};

}  // namespace support
