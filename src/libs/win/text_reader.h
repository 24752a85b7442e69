// Reads a text file a piece at a time, so that a long file keeps no one waiting.
#pragma once

#include <string>
#include <string_view>

#include "win/bytes.h"
#include "win/file.h"
#include "win/status.h"

namespace win {

class TextReader {
 public:
  static constexpr size_t kPieceBytes = 64 << 10;

  static Result<TextReader> Open(std::wstring_view path);

  // The next whole lines, with their ends, decoded as `DecodeText` decodes the whole file: about
  // `kPieceBytes` of the file, more when a line is longer. Empty at the end of the file.
  Result<std::wstring> Next();

 private:
  enum class Encoding { kUnknown, kAnsi, kUtf8, kUtf16 };

  explicit TextReader(File file) : file_(std::move(file)) {}

  File file_;
  Encoding encoding_ = Encoding::kUnknown;
  // Read after the last line end.
  Bytes rest_;
};

}  // namespace win
