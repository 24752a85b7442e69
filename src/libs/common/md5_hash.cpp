#include "common/md5_hash.h"

#include <wincrypt.h>

#include <algorithm>

#include "win/format.h"
#include "win/text.h"

namespace common {
namespace {

// Large enough that the cost of a read call vanishes beside the hashing.
constexpr size_t kBlockSize = 256 * 1024;

constexpr DWORD kFileMissing = 0x8004C342;

struct Step {
  DWORD number;
  const wchar_t* task;
  const wchar_t* source = L"MD5Hash";

  MD5Hash::Failure FailedWith(win::Status status) const {
    return {number, source, win::Format(L"Failed to {}, system error {}", task, status.code())};
  }
};

constexpr Step kAcquire{0x8004C352, L"obtain access to CryptoAPI", L"MD5Hash.Class_Initialize"};
constexpr Step kCreate{0x8004C332, L"create CryptoAPI Hash object"};
constexpr Step kHash{0x8004C312, L"hash data block"};
constexpr Step kReadSize{0x8004C322, L"obtain hash value length"};
constexpr Step kReadValue{0x8004C324, L"obtain hash value"};

}  // namespace

// One digest under way. After a failure the later steps do nothing.
class MD5Hash::Digest {
 public:
  explicit Digest(MD5Hash& owner) : failure_(owner.failure_), status_(owner.provider_status_) {
    failure_ = status_ ? Failure{} : kAcquire.FailedWith(status_);
    if (status_) Note(kCreate, CryptCreateHash(owner.provider_, CALG_MD5, 0, 0, &hash_));
  }
  Digest(const Digest&) = delete;
  Digest& operator=(const Digest&) = delete;
  ~Digest() {
    if (hash_) CryptDestroyHash(hash_);
  }

  void HashBlock(win::ByteSpan block) {
    while (status_ && !block.empty()) {
      const size_t size = std::min(block.size(), kBlockSize);
      Note(kHash, CryptHashData(hash_, block.data(), size, 0));
      block = block.subspan(size);
    }
  }

  win::Result<std::wstring> ReadDigest() {
    DWORD size = 0;
    if (status_) Read(kReadSize, HP_HASHSIZE, &size, sizeof size);
    win::Bytes digest(size);
    if (status_) Read(kReadValue, HP_HASHVAL, digest.data(), size);
    if (!status_) return status_;
    return win::ToUpper(win::ToHex(digest));
  }

 private:
  void Read(const Step& step, DWORD parameter, void* value, DWORD size) {
    Note(step, CryptGetHashParam(hash_, parameter, static_cast<BYTE*>(value), &size, 0));
  }

  void Note(const Step& step, BOOL succeeded) {
    status_ = win::Status::Of(succeeded);
    if (!status_) failure_ = step.FailedWith(status_);
  }

  Failure& failure_;
  HCRYPTHASH hash_ = 0;
  win::Status status_;
};

MD5Hash::MD5Hash()
    : provider_status_(win::Status::Of(CryptAcquireContextW(&provider_, nullptr, MS_DEF_PROV_W,
                                                            PROV_RSA_FULL, CRYPT_VERIFYCONTEXT))) {
  if (!provider_status_) failure_ = kAcquire.FailedWith(provider_status_);
}

MD5Hash::~MD5Hash() {
  if (provider_status_) CryptReleaseContext(provider_, 0);
}

std::wstring MD5Hash::HashFile(std::wstring_view path, const std::function<bool()>& keep_going) {
  auto file = win::File::Open(path);
  if (file) return HashFile(*file, keep_going);
  failure_ = {};
  if (file.status().NotFound())
    failure_ = {kFileMissing, L"MD5Hash.HashFile", L"File doesn't exist"};
  return {};
}

std::wstring MD5Hash::HashFile(win::File& file, const std::function<bool()>& keep_going) {
  buffer_.resize(kBlockSize);
  Digest digest(*this);
  for (;;) {
    const auto count = file.Read(buffer_);
    if (!count) return {};
    digest.HashBlock(win::ByteSpan(buffer_).first(*count));
    if (*count < kBlockSize) return digest.ReadDigest().value_or({});
    if (keep_going && !keep_going()) return {};
  }
}

win::Result<std::wstring> MD5Hash::HashBytes(win::ByteSpan block) {
  Digest digest(*this);
  digest.HashBlock(block);
  return digest.ReadDigest();
}

}  // namespace common
