/*
 * Gives a file's text in runs of whole lines while holding only the unfinished remainder in
 * `rest_`. Each `Next` reads at most one piece onto the end of `rest_`, then gives the lines up to
 * the last line end, asks for patience with an empty result, or cuts a line that is too long and
 * goes on skipping it. The first piece settles the encoding, and all offsets after that move in
 * its units of one or two bytes.
 */
#include "win/text_reader.h"

#include <algorithm>
#include <cstring>

#include "win/text.h"

namespace win {
namespace {

constexpr size_t kNone = std::wstring_view::npos;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

// In UTF-8 and in every ANSI code page, a byte of a line end is never part of a character.
bool IsLineEnd(uint8_t byte) { return byte == '\n' || byte == '\r'; }

bool IsUtf8Continuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Result<TextReader> TextReader::Open(std::wstring_view path, size_t longest_line) {
  Result<File> file = File::Open(path);
  if (!file) return file.status();
  return TextReader(std::move(*file), std::max(longest_line, 2 * kPieceBytes));
}

Status TextReader::ReadPiece() {
  const size_t before = rest_.size();
  rest_.resize(before + kPieceBytes);
  const Result<size_t> count = file_.Read(std::span(rest_).subspan(before));
  // Shrinks back to what really came; after a failure, that is the content from before.
  rest_.resize(before + count.value_or(0));
  if (!count) return count.status();
  // Must come before the mark is erased below, since the digest covers it.
  digest_.Add(ByteSpan(rest_).subspan(before));
  // A file of exactly 65536 bytes is only known to be over after a second read, which gives 0
  // bytes.
  file_end_ = *count < kPieceBytes;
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
  return {};
}

bool TextReader::IsLineEndAt(size_t at) const {
  if (encoding_ != Encoding::kUtf16) return IsLineEnd(rest_[at]);
  // The low byte comes first, and the high byte must be 0: U+010A also has 0x0A as its low byte
  // but ends no line.
  return IsLineEnd(rest_[at]) && rest_[at + 1] == 0;
}

size_t TextReader::FirstLineEnd(size_t from) const {
  const size_t unit = Unit();
  // Rounds down to a whole unit and leaves a half unit at the end of `rest_` unread.
  for (size_t at = from - from % unit; at + unit <= rest_.size(); at += unit) {
    if (IsLineEndAt(at)) return at;
  }
  return kNone;
}

size_t TextReader::LastLineEnd(size_t from) const {
  const size_t unit = Unit();
  // `at` is the end of the unit being tested, so the loop can include `from` itself without going
  // below zero.
  for (size_t at = rest_.size() - rest_.size() % unit; at >= from + unit; at -= unit) {
    if (IsLineEndAt(at - unit)) return at - unit;
  }
  return kNone;
}

std::wstring TextReader::Decode(size_t bytes) const {
  const std::string_view piece = AsChars(ByteSpan(rest_).first(bytes));
  if (encoding_ != Encoding::kUtf16) {
    return encoding_ == Encoding::kUtf8 ? FromUtf8(piece) : FromAnsi(piece);
  }
  std::wstring text(piece.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), piece.data(), text.size() * sizeof(wchar_t));
  return text;
}

size_t TextReader::WholeCharacters(size_t bytes) const {
  if (encoding_ == Encoding::kUtf16) {
    bytes &= ~size_t{1};
    // Nor the first half of a pair.
    if (bytes >= 2 && IS_HIGH_SURROGATE(rest_[bytes - 2] | rest_[bytes - 1] << 8)) bytes -= 2;
    return bytes;
  }
  // Steps back while the byte after the cut continues a character: with "é" at bytes 65535 and
  // 65536, a cut at 65536 moves to 65535.
  if (encoding_ == Encoding::kUtf8) {
    while (bytes > 0 && bytes < rest_.size() && IsUtf8Continuation(rest_[bytes])) --bytes;
  }
  return bytes;
}

void TextReader::PassOver() {
  const size_t end = FirstLineEnd(0);
  searched_ = 0;
  if (end != kNone) {
    size_t after = end + Unit();
    if (rest_[end] == '\r' && after + Unit() <= rest_.size() && IsLineEndAt(after) &&
        rest_[after] == '\n') {
      after += Unit();
    }
    rest_.erase(rest_.begin(), rest_.begin() + after);
    skipping_ = false;
  } else if (file_end_) {
    // The line passed over was the last one and had no end.
    rest_.clear();
    skipping_ = false;
  } else {
    // A half of a UTF-16 character stays for the next piece.
    rest_.erase(rest_.begin(), rest_.end() - rest_.size() % Unit());
  }
}

Result<TextReader::Lines> TextReader::Next() {
  if (at_end()) return Lines{};
  if (!file_end_) {
    if (Status status = ReadPiece(); !status) return status;
  }
  if (skipping_) {
    PassOver();
    if (skipping_) return Lines{};
  }
  const size_t first = FirstLineEnd(searched_);
  // Any later line lies within the last two pieces read, and the limit is never below that.
  if ((first == kNone ? rest_.size() : first) > longest_) {
    Lines head{Decode(WholeCharacters(kPieceBytes)), /*cut=*/true};
    // Set before the call, because `PassOver` clears it again if the line's end has already been
    // read.
    skipping_ = true;
    PassOver();
    return head;
  }
  if (first == kNone && !file_end_) {
    // The next search starts here and not at the front, which keeps a long line from being scanned
    // again with each piece.
    searched_ = rest_.size();
    return Lines{};
  }
  // At the end of the file, the last line need not end.
  const size_t cut = first == kNone ? rest_.size() : LastLineEnd(first) + Unit();
  Lines lines{Decode(cut)};
  rest_.erase(rest_.begin(), rest_.begin() + cut);
  searched_ = rest_.size();
  return lines;
}

}  // namespace win
