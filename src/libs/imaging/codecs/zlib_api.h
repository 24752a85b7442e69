// The zlib functions that the PNG codecs use. The library is bound at run time and may be missing.
#pragma once

namespace imaging {

struct Zlib {
  using Byte = unsigned char;
  using Length = unsigned long;
  static constexpr int kOk = 0;

  Length (*crc32)(Length crc, const Byte* data, unsigned size) = nullptr;
  // Only crc32 is sure to be there.
  int (*uncompress)(Byte* out, Length* out_size, const Byte* in, Length in_size) = nullptr;
  int (*compress)(Byte* out, Length* out_size, const Byte* in, Length in_size) = nullptr;
  int (*compress2)(Byte* out, Length* out_size, const Byte* in, Length in_size,
                   int level) = nullptr;
};

}  // namespace imaging
