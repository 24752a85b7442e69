#include <vector>

#include "apps/utilities/server/update_server.h"
#include "apps/utilities/update/download.h"
#include "apps/utilities/update/https_request.h"
#include "bench/support/bench.h"
#include "ui/app.h"

namespace {

using support::Must;
using Handle = win::Unique<HINTERNET, WinHttpCloseHandle>;

constexpr size_t kSize = 50 << 20;
constexpr int kRuns = 7;

void BareRead(const std::wstring& address) {
  wchar_t host[64], path[64];
  URL_COMPONENTS parts = {.dwStructSize = sizeof parts,
                          .lpszHostName = host,
                          .dwHostNameLength = std::size(host),
                          .lpszUrlPath = path,
                          .dwUrlPathLength = std::size(path)};
  Must(win::Status::Of(WinHttpCrackUrl(address.c_str(), 0, 0, &parts)));
  const Handle session(WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0));
  const Handle connection(WinHttpConnect(session.get(), host, parts.nPort, 0));
  const Handle request(WinHttpOpenRequest(connection.get(), L"GET", path, nullptr, nullptr, nullptr,
                                          WINHTTP_FLAG_SECURE));
  Must(win::Status::Of(WinHttpSendRequest(request.get(), nullptr, 0, nullptr, 0, 0, 0) &&
                       WinHttpReceiveResponse(request.get(), nullptr)));
  win::Bytes chunk(64 << 10);
  size_t total = 0;
  DWORD count;
  while (WinHttpReadData(request.get(), chunk.data(), chunk.size(), &count) && count > 0) {
    total += count;
  }
  if (total != kSize) Must(win::Status(ERROR_HANDLE_EOF));
}

}  // namespace

void RunBenchmarks() {
  const support::TempTree tree;
  const support::UpdateServer server;
  server.Offer(utilities::kSetupFile, std::string(kSize, 'x'));
  const std::wstring address = support::UpdateServer::Source().AddressOf(utilities::kSetupFile);

  const auto download = [&] {
    const utilities::Download transfer(address, tree / L"setup.exe");
    ui::WaitFor(transfer.finished());
    Must(transfer.outcome());
  };
  const std::vector<double> best =
      bench::BestInTurns({[&] { return bench::Seconds(download); },
                          [&] { return bench::Seconds([&] { BareRead(address); }); }},
                         kRuns);
  bench::ReportRatio("download 50 MiB into a file, against a bare WinHTTP read loop", best[0],
                     best[1], 1.5);
}
