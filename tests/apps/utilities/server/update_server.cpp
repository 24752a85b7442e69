#include "apps/utilities/server/update_server.h"

#include <wincrypt.h>

#include "support/driver.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/text.h"

namespace support {
namespace {

void CloseStore(HCERTSTORE store) { CertCloseStore(store, 0); }

void TrustAuthority() {
  const std::string encoded = Content(UpdateServer::File(L"authority.der"));
  const win::Unique<HCERTSTORE, CloseStore> roots(
      CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"Root"));
  Must(win::Status::Of(CertAddEncodedCertificateToStore(
           roots.get(), X509_ASN_ENCODING, win::AsBytes(encoded).data(), encoded.size(),
           CERT_STORE_ADD_USE_EXISTING, nullptr)),
       L"trusting the test authority");
}

}  // namespace

utilities::UpdateSource UpdateServer::Source() { return {UPDATE_SERVER, UPDATE_PUBLISHER}; }

std::wstring UpdateServer::File(std::wstring_view name) {
  return win::JoinPath(win::ProgramFolder(), L"update", name);
}

UpdateServer::UpdateServer(const std::wstring& certificate) {
  TrustAuthority();
  // Wine hands a script to the host, within the same sandbox, and gives no handle to its process.
  const win::StartOptions options = {.arguments = {Source().server, certificate},
                                     .folder = folder_.path()};
  Must(win::StartProgram(File(L"serve.py"), options).status(), L"serve.py");
  WaitUntil([&] { return folder_.Has(L"listening"); }, "the server listens");
}

void UpdateServer::Offer(const utilities::ServerDocument& document, std::string_view content,
                         std::string_view fault) const {
  const std::wstring name = win::Trim(document.folder, L"/") + L"\\" + document.name;
  folder_.Write(name, content);
  folder_.Write(name + L".fault", fault);
}

void UpdateServer::Stop() const {
  folder_.Write(L"stop");
  (void)Eventually([&] { return !folder_.Has(L"listening"); });
}

}  // namespace support
