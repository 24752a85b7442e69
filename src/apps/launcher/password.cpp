#include "apps/launcher/password.h"

#include <windows.h>

#include <bcrypt.h>

#include <optional>

#include "common/shared_settings.h"
#include "win/bytes.h"
#include "win/format.h"
#include "win/handle.h"
#include "win/text.h"

namespace launcher {
namespace {

using common::settings::kPassword;

constexpr wchar_t kScheme[] = L"pbkdf2-sha256";
constexpr int64_t kRounds = 600'000;
// A stored count far above ours is no password that we wrote, and would freeze the prompt for days.
constexpr int64_t kMostRounds = 10 * kRounds;
constexpr size_t kSaltBytes = 16;
constexpr size_t kDigestBytes = 32;

struct StoredForm {
  int64_t rounds;
  win::Bytes salt;
  win::Bytes digest;
};

bool IsSalted(const std::vector<std::wstring>& fields) {
  return fields.size() == 4 && fields[0] == kScheme;
}

// Nothing when the salted form is damaged: that matches no password, not even its own text.
std::optional<StoredForm> Parse(const std::vector<std::wstring>& fields) {
  const auto rounds = win::ParseInt(fields[1]);
  const auto salt = win::FromHex(fields[2]);
  const auto digest = win::FromHex(fields[3]);
  if (!rounds || *rounds < 1 || *rounds > kMostRounds || !salt || !digest) return std::nullopt;
  return StoredForm{*rounds, *salt, *digest};
}

win::Result<win::Bytes> Digest(const std::wstring& password, win::Bytes salt, int64_t rounds) {
  BCRYPT_ALG_HANDLE hmac = nullptr;
  NTSTATUS status = BCryptOpenAlgorithmProvider(&hmac, BCRYPT_SHA256_ALGORITHM, nullptr,
                                                BCRYPT_ALG_HANDLE_HMAC_FLAG);
  if (!BCRYPT_SUCCESS(status)) return win::Status::FromHresult(HRESULT_FROM_NT(status));
  const win::ScopeExit close([&] { BCryptCloseAlgorithmProvider(hmac, 0); });

  std::string secret = win::ToUtf8(password);
  win::Bytes digest(kDigestBytes);
  status = BCryptDeriveKeyPBKDF2(hmac, reinterpret_cast<UCHAR*>(secret.data()), secret.size(),
                                 salt.data(), salt.size(), rounds, digest.data(), digest.size(), 0);
  if (!BCRYPT_SUCCESS(status)) return win::Status::FromHresult(HRESULT_FROM_NT(status));
  return digest;
}

}  // namespace

bool HasPassword() { return !kPassword.Read().empty(); }

win::Status SavePassword(const std::wstring& password) {
  win::Bytes salt(kSaltBytes);
  if (const win::Status drawn = win::FillRandom(salt); !drawn) return drawn;
  const auto digest = Digest(password, salt, kRounds);
  if (!digest) return digest.status();
  return kPassword.TryWrite(
      win::Format(L"{}${}${}${}", kScheme, kRounds, win::ToHex(salt), win::ToHex(*digest)));
}

win::Status DeletePassword() { return kPassword.TryWrite(L""); }

bool CheckPassword(const std::wstring& typed) {
  const std::wstring stored = kPassword.Read();
  if (const std::vector<std::wstring> fields = win::Split(stored, L"$"); IsSalted(fields)) {
    const auto form = Parse(fields);
    if (!form) return false;
    const auto digest = Digest(typed, form->salt, form->rounds);
    return digest && *digest == form->digest;
  }
  if (typed != stored) return false;
  SavePassword(typed).Ignore();
  return true;
}

}  // namespace launcher
