#include "common/md5_hash.h"

#include <wincrypt.h>

#include <algorithm>

#include "win/text.h"

namespace common {
namespace {

// Large enough that the cost of a read call vanishes beside the hashing.
constexpr size_t kBlockSize = 256 * 1024;
constexpr size_t kDigestSize = 16;

// One digest under way. After a failure the later steps do nothing.
class Digest {
 public:
  Digest(HCRYPTPROV provider, win::Status provider_status) : status_(provider_status) {
    if (status_) status_ = win::Status::Of(CryptCreateHash(provider, CALG_MD5, 0, 0, &hash_));
  }
  Digest(const Digest&) = delete;
  Digest& operator=(const Digest&) = delete;
  ~Digest() {
    if (hash_) CryptDestroyHash(hash_);
  }

  void HashBlock(win::ByteSpan block) {
    while (status_ && !block.empty()) {
      const size_t size = std::min(block.size(), kBlockSize);
      status_ = win::Status::Of(CryptHashData(hash_, block.data(), size, 0));
      block = block.subspan(size);
    }
  }

  win::Result<std::wstring> ReadDigest() const {
    if (!status_) return status_;
    uint8_t digest[kDigestSize];
    DWORD size = sizeof digest;
    if (!CryptGetHashParam(hash_, HP_HASHVAL, digest, &size, 0)) return win::Status::LastError();
    return win::ToUpper(win::ToHex(digest));
  }

 private:
  HCRYPTHASH hash_ = 0;
  win::Status status_;
};

}  // namespace

MD5Hash::MD5Hash()
    : provider_status_(win::Status::Of(CryptAcquireContextW(&provider_, nullptr, MS_DEF_PROV_W,
                                                            PROV_RSA_FULL, CRYPT_VERIFYCONTEXT))) {}

MD5Hash::~MD5Hash() {
  if (provider_status_) CryptReleaseContext(provider_, 0);
}

std::wstring MD5Hash::HashFile(std::wstring_view path, const std::function<bool()>& keep_going) {
  auto file = win::File::Open(path);
  return file ? HashFile(*file, keep_going) : L"";
}

std::wstring MD5Hash::HashFile(win::File& file, const std::function<bool()>& keep_going) {
  buffer_.resize(kBlockSize);
  Digest digest(provider_, provider_status_);
  for (;;) {
    const auto count = file.Read(buffer_);
    if (!count) return {};
    digest.HashBlock(win::ByteSpan(buffer_).first(*count));
    if (*count < kBlockSize) return digest.ReadDigest().value_or({});
    if (keep_going && !keep_going()) return {};
  }
}

win::Result<std::wstring> MD5Hash::HashBytes(win::ByteSpan block) {
  Digest digest(provider_, provider_status_);
  digest.HashBlock(block);
  return digest.ReadDigest();
}

}  // namespace common
