// Reads a text file a piece at a time, so that a long file keeps no one waiting.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "win/bytes.h"
#include "win/file.h"
#include "win/status.h"

namespace win {

class TextReader {
 public:
  static constexpr size_t kPieceBytes = 64 << 10;
  static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

  struct Lines {
    // Whole lines, with their ends, decoded as `DecodeText` decodes the whole file. A CR LF may
    // be split between two calls.
    std::wstring text;
    // `text` is only the start of a line longer than the limit, a piece at most, without its end;
    // the rest of that line is passed over, never held.
    bool cut = false;
  };

  // A line of more than `longest_line` bytes (never less than two pieces) is cut.
  static Result<TextReader> Open(std::wstring_view path, size_t longest_line = kNoLimit);

  // Reads one piece of the file and gives the lines that are now whole. Empty while a long line
  // grows, so that the caller can answer between its pieces.
  Result<Lines> Next();
  // All of the file has been given.
  bool at_end() const { return file_end_ && rest_.empty() && !skipping_; }
  // Of all the bytes read so far, the byte-order mark included.
  uint64_t digest() const { return digest_.value(); }

 private:
  enum class Encoding { kUnknown, kAnsi, kUtf8, kUtf16 };

  TextReader(File file, size_t longest_line) : file_(std::move(file)), longest_(longest_line) {}

  Status ReadPiece();
  size_t Unit() const { return encoding_ == Encoding::kUtf16 ? 2 : 1; }
  bool IsLineEndAt(size_t at) const;
  // Both give the offset of the line end's first byte, or `npos`.
  size_t FirstLineEnd(size_t from) const;
  size_t LastLineEnd(size_t from) const;
  std::wstring Decode(size_t bytes) const;
  // The most of the start of `rest_` that ends at a character.
  size_t WholeCharacters(size_t bytes) const;
  // Drops what has been read of a line that is being passed over, up to and with its end.
  void PassOver();

  File file_;
  size_t longest_;
  Encoding encoding_ = Encoding::kUnknown;
  // Read after the last line end given.
  Bytes rest_;
  // So much of `rest_` holds no line end, so that each byte is looked at once.
  size_t searched_ = 0;
  bool skipping_ = false;
  bool file_end_ = false;
  ContentDigest digest_;
};

}  // namespace win
