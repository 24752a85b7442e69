#include "apps/file-tools/engine/history.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "common/list_file.h"
#include "win/file.h"
#include "win/path.h"
#include "win/text.h"

namespace file_tools {
namespace {

constexpr size_t kHalf = SearchHistory::kMostEntries / 2;
constexpr size_t kNone = SIZE_MAX;
constexpr size_t kPieceBytes = 64 << 10;
// Of the lines read from the start of the file, and in all: the end takes what the start left, so
// that a file no larger than that is read whole. More would hold only entries past the bound.
constexpr uint64_t kMostBytesAtTheStart = 1 << 20;
constexpr uint64_t kMostBytesRead = 2 * kMostBytesAtTheStart;
// Of damage passed over at each end: one long damaged line or many short ones are passed over to
// the entries beyond them, and a file of any size, even one endless line, costs no more than this.
constexpr uint64_t kMostDamageAtAnEnd = 8 << 20;
// No encoding takes more than three bytes for a character, so a longer line is damage, and it is
// passed over without being held.
constexpr size_t kLongestLineBytes = 4 * (SearchHistory::kLongestEntry + 1);

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

bool IsEntry(std::wstring_view line) {
  // Nobody types a line that long, nor a NUL.
  return line.size() <= SearchHistory::kLongestEntry && line.find(L'\0') == std::wstring_view::npos;
}

enum class Encoding { kAnsi, kUtf8, kUtf16 };

// The file read a piece at a time from either end. A line ends at a CR, which takes a LF right
// after it along, as in every list file; a lone LF is part of a line.
class HistoryFile {
 public:
  explicit HistoryFile(win::File file) : file_(std::move(file)) {
    uint8_t mark[3] = {};
    const size_t count = Read(0, mark).value_or(0);
    const std::string_view start(reinterpret_cast<const char*>(mark), count);
    encoding_ = start.starts_with(kUtf8Mark)    ? Encoding::kUtf8
                : start.starts_with(kUtf16Mark) ? Encoding::kUtf16
                                                : Encoding::kAnsi;
    unit_ = encoding_ == Encoding::kUtf16 ? 2 : 1;
    start_ = encoding_ == Encoding::kUtf8    ? kUtf8Mark.size()
             : encoding_ == Encoding::kUtf16 ? kUtf16Mark.size()
                                             : 0;
    // A half of a UTF-16 character at the end is no text.
    const uint64_t size = std::max<uint64_t>(file_.Size().value_or(0), start_);
    end_ = start_ + (size - start_) / unit_ * unit_;
  }

  // The entries of the lines from the start, as far as the bounds go; the tail is read from where
  // they end.
  std::vector<std::wstring> ReadHead() {
    std::vector<std::wstring> entries;
    Line line;
    head_end_ = start_;
    uint64_t at = start_, line_start = start_, damage = 0;
    uint64_t& kept = head_kept_;
    kept = 0;
    win::Bytes piece(kPieceBytes);
    while (at < end_) {
      const win::Result<size_t> count =
          Read(at, std::span(piece).first(std::min<uint64_t>(kPieceBytes, end_ - at)));
      if (!count || *count == 0) return entries;
      const size_t size = *count - *count % unit_;
      for (size_t from = 0;;) {
        const size_t cr = FirstCr(piece, from, size);
        line.Append(std::span(piece).subspan(from, cr - from));
        if (cr == size) break;
        const uint64_t line_end = at + cr + unit_;
        std::optional<std::wstring> entry = EntryOf(line, line_start > start_);
        if (!entry) {
          damage += Cost(std::span(piece).first(size), at, line_start, line_end);
        } else {
          // The line that would pass the bound is left for the tail.
          if (kept + (line_end - line_start) > kMostBytesAtTheStart) return entries;
          kept += line_end - line_start;
          entries.push_back(std::move(*entry));
        }
        line.Clear();
        line_start = head_end_ = line_end;
        if (entries.size() == kHalf || damage > kMostDamageAtAnEnd) return entries;
        from = cr + unit_;
      }
      at += size;
      if (size == 0) return entries;
      if (line.too_long && damage + Cost(std::span(piece).first(size), at - size, line_start, at) >
                               kMostDamageAtAnEnd) {
        // Within the damage: the tail passes over the rest of this line.
        head_end_ = at;
        head_at_line_ = false;
        return entries;
      }
    }
    // The last line need not end. One that would pass the bound is left for the tail.
    std::optional<std::wstring> entry = EntryOf(line, line_start > start_, /*last=*/true);
    if (!entry || kept + (end_ - line_start) <= kMostBytesAtTheStart) {
      if (entry) entries.push_back(std::move(*entry));
      head_end_ = end_;
    }
    return entries;
  }

  // The entries of the lines from the end back to where the head ends, as far as the bounds go, in
  // the file's order.
  std::vector<std::wstring> ReadTail() {
    std::vector<std::wstring> entries;
    Line line;
    uint64_t at = end_, line_end = end_, kept = head_kept_, damage = 0;
    bool last = true;
    win::Bytes piece(kPieceBytes);
    while (entries.size() < kHalf) {
      if (at == head_end_) {
        // The line that the head stopped before, unless it stopped within one.
        if (!head_at_line_) break;
        std::optional<std::wstring> entry = EntryOf(line, at > start_, last);
        const uint64_t bytes = line_end + (last ? 0 : unit_) - at;
        if (entry && kept + bytes <= kMostBytesRead) entries.push_back(std::move(*entry));
        break;
      }
      const uint64_t from = std::max(head_end_, at - std::min<uint64_t>(at, kPieceBytes));
      const size_t size = static_cast<size_t>(at - from);
      if (Read(from, std::span(piece).first(size)).value_or(0) != size) break;
      size_t to = size;
      for (size_t cr = LastCr(piece, to); cr != kNone; cr = LastCr(piece, to)) {
        line.Prepend(std::span(piece).subspan(cr + unit_, to - cr - unit_));
        const uint64_t line_start = from + cr + unit_;
        const uint64_t ends_at = line_end + (last ? 0 : unit_);
        std::optional<std::wstring> entry = EntryOf(line, /*after_cr=*/true, last);
        if (!entry) {
          damage += Cost(std::span(piece).first(size), from, line_start, ends_at);
        } else {
          kept += ends_at - line_start;
          if (kept > kMostBytesRead) break;
          entries.push_back(std::move(*entry));
        }
        line.Clear();
        last = false;
        line_end = from + cr;
        to = cr;
        if (entries.size() == kHalf || damage > kMostDamageAtAnEnd) break;
      }
      if (kept > kMostBytesRead || damage > kMostDamageAtAnEnd) break;
      line.Prepend(std::span(piece).first(to));
      at = from;
      if (line.too_long &&
          damage + Cost(std::span(piece).first(size), from, at, line_end + (last ? 0 : unit_)) >
              kMostDamageAtAnEnd) {
        break;
      }
    }
    std::ranges::reverse(entries);
    return entries;
  }

 private:
  // The bytes of a line so far, unless it is longer than any entry.
  struct Line {
    win::Bytes bytes;
    bool too_long = false;

    // Keeps the room of a line within the bound, as most lines are.
    void Clear() {
      bytes.clear();
      too_long = false;
    }
    void Append(win::ByteSpan more) { Add(more, bytes.end()); }
    void Prepend(win::ByteSpan more) { Add(more, bytes.begin()); }
    void Add(win::ByteSpan more, win::Bytes::iterator where) {
      if (too_long) return;
      if (bytes.size() + more.size() > kLongestLineBytes) {
        too_long = true;
        win::Bytes().swap(bytes);
        return;
      }
      bytes.insert(where, more.begin(), more.end());
    }
  };

  win::Result<size_t> Read(uint64_t at, std::span<uint8_t> buffer) {
    if (const win::Status sought = file_.Seek(at); !sought) return sought;
    return file_.Read(buffer);
  }

  // Whether the character at `at` of the file is `c`: the piece read from `piece_at` tells, or else
  // the file.
  bool Holds(win::ByteSpan piece, uint64_t piece_at, uint64_t at, char c) {
    if (at < start_ || at + unit_ > end_) return false;
    uint8_t read[2] = {};
    win::ByteSpan unit;
    if (at >= piece_at && at + unit_ <= piece_at + piece.size()) {
      unit = piece.subspan(static_cast<size_t>(at - piece_at), unit_);
    } else if (Read(at, std::span(read).first(unit_)).value_or(0) == unit_) {
      unit = std::span(read).first(unit_);
    } else {
      return false;
    }
    return unit[0] == static_cast<uint8_t>(c) && (unit_ == 1 || unit[1] == 0);
  }
  // What the bytes [from, to) of a line cost as damage. A LF right after a CR is that CR's, at
  // either end, so a damaged line costs its text, its CR and that LF, read from either end.
  uint64_t Cost(win::ByteSpan piece, uint64_t piece_at, uint64_t from, uint64_t to) {
    const auto lf_after_cr = [&](uint64_t at) {
      return at > start_ && Holds(piece, piece_at, at - unit_, '\r') &&
             Holds(piece, piece_at, at, '\n');
    };
    if (lf_after_cr(from)) from += unit_;
    if (lf_after_cr(to)) to += unit_;
    return to - std::min(from, to);
  }

  bool IsCrAt(win::ByteSpan bytes, size_t at) const {
    return bytes[at] == '\r' && (unit_ == 1 || bytes[at + 1] == 0);
  }
  // The offset of the first CR in [from, to), or `to`. Pieces start at a whole character.
  size_t FirstCr(win::ByteSpan bytes, size_t from, size_t to) const {
    while (from < to) {
      const void* found = std::memchr(bytes.data() + from, '\r', to - from);
      if (!found) return to;
      const size_t at = static_cast<size_t>(static_cast<const uint8_t*>(found) - bytes.data());
      if (at % unit_ == 0 && IsCrAt(bytes, at)) return at;
      from = at + 1;
    }
    return to;
  }
  // The offset of the last CR before `to`, or `kNone`.
  size_t LastCr(win::ByteSpan bytes, size_t to) const {
    for (size_t at = to; at >= unit_; at -= unit_) {
      if (IsCrAt(bytes, at - unit_)) return at - unit_;
    }
    return kNone;
  }

  std::wstring Decode(win::ByteSpan bytes) const {
    const std::string_view chars = win::AsChars(bytes);
    if (encoding_ == Encoding::kUtf8) return win::FromUtf8(chars);
    if (encoding_ == Encoding::kAnsi) return win::FromAnsi(chars);
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    return text;
  }

  bool HoldsNul(win::ByteSpan bytes) const {
    if (unit_ == 1) return std::memchr(bytes.data(), 0, bytes.size()) != nullptr;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
      if (bytes[at] == 0 && bytes[at + 1] == 0) return true;
    }
    return false;
  }

  // The entry of a line, or nothing for damage, which is passed over within its own bound however
  // short it is. A LF right after a CR belongs to that CR; the end of the file after the last line
  // end is no line, and costs nothing.
  std::optional<std::wstring> EntryOf(const Line& line, bool after_cr, bool last = false) const {
    if (line.too_long) return std::nullopt;
    win::ByteSpan bytes = line.bytes;
    if (after_cr && bytes.size() >= unit_ && bytes[0] == '\n' && (unit_ == 1 || bytes[1] == 0)) {
      bytes = bytes.subspan(unit_);
    }
    // Looked for before decoding, so that a great many short lines with a NUL cost little.
    if ((last && bytes.empty()) || HoldsNul(bytes)) return std::nullopt;
    std::wstring text = Decode(bytes);
    if (!IsEntry(text)) return std::nullopt;
    return text;
  }

  win::File file_;
  Encoding encoding_ = Encoding::kAnsi;
  size_t unit_ = 1;
  uint64_t start_ = 0;
  uint64_t end_ = 0;
  // Where the head's lines end: the tail is read down to there.
  uint64_t head_end_ = 0;
  bool head_at_line_ = true;
  // The bytes of the entries that the head read.
  uint64_t head_kept_ = 0;
};

// Each save writes the list backwards, with the searches of its run first, so the newest entries
// are at both ends of the file and the oldest in its middle. A file longer than the bound keeps as
// many of its first entries as of its last, and damage at either end is passed over.
std::vector<std::wstring> ReadEntries(const std::wstring& file) {
  win::Result<win::File> opened = win::File::Open(file);
  if (!opened) return {};
  HistoryFile history(std::move(*opened));
  std::vector<std::wstring> entries = history.ReadHead();
  std::vector<std::wstring> last = history.ReadTail();
  entries.insert(entries.end(), last.begin(), last.end());
  return entries;
}

}  // namespace

std::wstring SearchHistory::SharedFile() { return win::InProgramFolder(L"sHistory.hst"); }

SearchHistory::SearchHistory(std::wstring file)
    : file_(std::move(file)), entries_(ReadEntries(file_)), read_(entries_.size()) {}

void SearchHistory::Remember(const std::wstring& text) {
  read_ -= std::count(entries_.begin(), entries_.begin() + static_cast<ptrdiff_t>(read_), text);
  std::erase(entries_, text);
  entries_.push_back(text);
  if (entries_.size() > kMostEntries) {
    // The middle of what was read is the oldest known, and this run's searches are newer than any.
    const size_t oldest = read_ / 2;
    if (read_ > 0) --read_;
    entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(oldest));
  }
  // A history that cannot be saved is no reason not to search.
  common::SaveListFile(file_, {entries_.rbegin(), entries_.rend()}).Ignore();
}

}  // namespace file_tools
