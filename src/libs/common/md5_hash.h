// MD5 digests of files and byte blocks, as 32 upper-case hexadecimal digits.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "win/bytes.h"
#include "win/file.h"
#include "win/status.h"

namespace common {

// Keep one object for many files: it holds the provider and the read buffer. It computes one
// digest at a time.
class MD5Hash {
 public:
  // Which step failed.
  struct Failure {
    DWORD number = 0;
    std::wstring source = {};
    std::wstring description = {};
  };

  MD5Hash();
  MD5Hash(const MD5Hash&) = delete;
  MD5Hash& operator=(const MD5Hash&) = delete;
  ~MD5Hash();

  // Empty unless the whole file was read, so two failures never look like equal content to a
  // caller that tests for that. `keep_going` runs between blocks: pump messages there, and
  // answer false to give up.
  std::wstring HashFile(std::wstring_view path, const std::function<bool()>& keep_going = {});
  // The same for an open file, from its current position.
  std::wstring HashFile(win::File& file, const std::function<bool()>& keep_going = {});
  win::Result<std::wstring> HashBytes(win::ByteSpan block);

  // Of the creation or of the last digest. The number is 0 unless CryptoAPI failed or the file is
  // missing.
  const Failure& failure() const { return failure_; }

 private:
  class Digest;

  ULONG_PTR provider_ = 0;
  win::Status provider_status_;
  Failure failure_;
  win::Bytes buffer_;
};

}  // namespace common
