#include "apps/utilities/update/verified_setup.h"

#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include "win/launch.h"
#include "win/path.h"

namespace utilities {
namespace {

constexpr DWORD kRefuseMd2AndMd4 = 0x2000;  // WTD_DISABLE_MD2_MD4

// Wine's WinVerifyTrust passes a certificate whose issuer it cannot find.
bool EndsInTrustedRoot(const CERT_CHAIN_CONTEXT* chain) {
  constexpr DWORD kRootless = CERT_TRUST_IS_PARTIAL_CHAIN | CERT_TRUST_IS_UNTRUSTED_ROOT;
  return chain && !(chain->TrustStatus.dwErrorStatus & kRootless);
}

// The common name of the signer that has just been verified; empty if it is unproven.
std::wstring SignerName(HANDLE state) {
  CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(state);
  if (!provider) return {};
  CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0);
  if (!signer || !EndsInTrustedRoot(signer->pChainContext)) return {};
  const CRYPT_PROVIDER_CERT* leaf = WTHelperGetProvCertFromChain(signer, 0);
  if (!leaf) return {};
  // The display name would fall back on the unit, which a certificate's buyer may word freely.
  char attribute[] = szOID_COMMON_NAME;
  const auto read = [&](wchar_t* name, DWORD size) {
    return CertGetNameStringW(leaf->pCert, CERT_NAME_ATTR_TYPE, 0, attribute, name, size);
  };
  std::wstring name(read(nullptr, 0), L'\0');
  name.resize(read(name.data(), static_cast<DWORD>(name.size())) - 1);
  return name;
}

win::Result<std::wstring> TrustedSigner(const std::wstring& path, HANDLE file) {
  WINTRUST_FILE_INFO subject = {
      .cbStruct = sizeof subject, .pcwszFilePath = path.c_str(), .hFile = file};
  WINTRUST_DATA trust = {.cbStruct = sizeof trust};
  trust.dwUIChoice = WTD_UI_NONE;
  trust.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
  trust.dwProvFlags = kRefuseMd2AndMd4;
  trust.dwUnionChoice = WTD_CHOICE_FILE;
  trust.pFile = &subject;
  const auto ask = [&](DWORD state_action) {
    GUID policy = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    trust.dwStateAction = state_action;
    return WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &policy, &trust);
  };

  const LONG verdict = ask(WTD_STATEACTION_VERIFY);
  const win::ScopeExit release([&] { ask(WTD_STATEACTION_CLOSE); });
  if (verdict != ERROR_SUCCESS) return win::Status(static_cast<DWORD>(verdict));
  return SignerName(trust.hWVTStateData);
}

}  // namespace

win::Result<VerifiedSetup> VerifiedSetup::Verify(const std::wstring& path,
                                                 std::wstring_view publisher) {
  win::UniqueHandle lock(CreateFileW(win::ExtendedPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                     nullptr, OPEN_EXISTING, 0, nullptr));
  if (!lock) return win::Status::LastError();
  const win::Result<std::wstring> signer = TrustedSigner(path, lock.get());
  if (!signer) return signer.status();
  if (publisher.empty() || *signer != publisher) {
    return win::Status::FromHresult(TRUST_E_SUBJECT_NOT_TRUSTED);
  }
  return VerifiedSetup(path, std::move(lock));
}

win::Status VerifiedSetup::Run() const { return win::ShellOpen(path_); }

}  // namespace utilities
