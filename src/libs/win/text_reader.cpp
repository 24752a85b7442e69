#include "win/text_reader.h"

#include <cstring>

#include "win/text.h"

namespace win {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

bool IsLineEnd(uint8_t byte) { return byte == '\n' || byte == '\r'; }

}  // namespace

Result<TextReader> TextReader::Open(std::wstring_view path) {
  Result<File> file = File::Open(path);
  if (!file) return file.status();
  return TextReader(std::move(*file));
}

Result<std::wstring> TextReader::Next() {
  // In UTF-8 and in every ANSI code page, a byte of a line end is never part of a character.
  const auto after_last_line_end = [&]() -> size_t {
    if (encoding_ == Encoding::kUtf16) {
      for (size_t i = rest_.size() & ~size_t{1}; i >= 2; i -= 2) {
        if (IsLineEnd(rest_[i - 2]) && rest_[i - 1] == 0) return i;
      }
      return 0;
    }
    for (size_t i = rest_.size(); i > 0; --i) {
      if (IsLineEnd(rest_[i - 1])) return i;
    }
    return 0;
  };
  size_t cut = 0;
  bool at_end = false;
  while (cut == 0 && !at_end) {
    const size_t before = rest_.size();
    rest_.resize(before + kPieceBytes);
    const Result<size_t> count = file_.Read(std::span(rest_).subspan(before));
    if (!count) return count.status();
    rest_.resize(before + *count);
    at_end = *count < kPieceBytes;
    if (encoding_ == Encoding::kUnknown) {
      const std::string_view chars = AsChars(rest_);
      encoding_ = chars.starts_with(kUtf8Mark)    ? Encoding::kUtf8
                  : chars.starts_with(kUtf16Mark) ? Encoding::kUtf16
                                                  : Encoding::kAnsi;
      const size_t mark = encoding_ == Encoding::kUtf8    ? kUtf8Mark.size()
                          : encoding_ == Encoding::kUtf16 ? kUtf16Mark.size()
                                                          : 0;
      rest_.erase(rest_.begin(), rest_.begin() + mark);
    }
    cut = at_end ? rest_.size() : after_last_line_end();
  }
  const std::string_view piece = AsChars(ByteSpan(rest_).first(cut));
  std::wstring text;
  if (encoding_ == Encoding::kUtf16) {
    text.resize(piece.size() / sizeof(wchar_t));
    std::memcpy(text.data(), piece.data(), text.size() * sizeof(wchar_t));
  } else {
    text = encoding_ == Encoding::kUtf8 ? FromUtf8(piece) : FromAnsi(piece);
  }
  rest_.erase(rest_.begin(), rest_.begin() + cut);
  return text;
}

}  // namespace win
