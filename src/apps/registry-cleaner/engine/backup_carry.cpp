#include "apps/registry-cleaner/engine/backup_carry.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "apps/registry-cleaner/engine/backup_writer.h"
#include "win/reg_file.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr size_t kPieceBytes = 1 << 20;
// Enough of a line to tell what it is: an item's key, or a section's key and its value's name.
constexpr size_t kHeadBytes = 64 << 10;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr size_t kNone = std::wstring_view::npos;

struct Line {
  FileSpan span;
  std::string head;  // Its first bytes.

  bool HeadIsWhole() const { return span.length <= head.size(); }
};

bool IsBlank(std::wstring_view text, const Line& line) {
  return line.HeadIsWhole() && win::Trim(text, L" \t").empty();
}

std::wstring Decode(std::string_view bytes, TextForm form) {
  if (form == TextForm::kAnsi) return win::FromAnsi(bytes);
  if (form == TextForm::kUtf8) return win::FromUtf8(bytes);
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  return text;
}

// Lines end at CR LF, a lone CR or a lone LF, as the reader has them. Gives the file's size.
win::Result<uint64_t> ScanLines(win::File& file, TextForm& form,
                                const std::function<void(const Line&)>& each,
                                win::ContentDigest* digest = nullptr) {
  win::Bytes piece(kPieceBytes);
  Line line;
  uint64_t offset = 0;
  size_t unit = 1;
  bool after_cr = false;
  for (bool first = true;; first = false) {
    const win::Result<size_t> count = file.Read(piece);
    if (!count) return count.status();
    if (digest) digest->Add(win::ByteSpan(piece).first(*count));
    const std::string_view bytes = win::AsChars(win::ByteSpan(piece).first(*count));
    size_t at = 0;
    if (first) {
      form = bytes.starts_with(kUtf8Mark)    ? TextForm::kUtf8
             : bytes.starts_with(kUtf16Mark) ? TextForm::kUtf16
                                             : TextForm::kAnsi;
      at = form == TextForm::kUtf8 ? kUtf8Mark.size() : form == TextForm::kUtf16 ? 2 : 0;
      unit = form == TextForm::kUtf16 ? 2 : 1;
      line.span.start = at;
    }
    for (; at + unit <= bytes.size(); at += unit) {
      const char c = bytes[at];
      const bool ends = (c == '\r' || c == '\n') && (unit == 1 || bytes[at + 1] == 0);
      if (std::exchange(after_cr, false) && ends && c == '\n') {
        line.span.start = offset + at + unit;
        continue;
      }
      if (ends) {
        line.span.length = offset + at - line.span.start;
        each(line);
        line.head.clear();
        line.span.start = offset + at + unit;
        after_cr = c == '\r';
      } else if (line.head.size() < kHeadBytes) {
        line.head.append(bytes.substr(at, unit));
      }
    }
    offset += bytes.size();
    if (bytes.size() < piece.size()) break;
  }
  if (offset > line.span.start) {
    line.span.length = offset - line.span.start;
    line.span.ends_line = false;
    each(line);
  }
  return offset;
}

// Each damaged item's line, told by its place among the item lines and checked by its key, with
// its line end as it stands. An older build wrote a line break of the data as it stood, so the
// lines after a damaged one, up to the next item, are taken for part of it; and a lone CR in the
// data stays one where the piece after it begins "HKEY" and was read as an item of its own.
win::Status FindLines(win::File& file, std::span<const BackupItem> items, uint64_t read_digest,
                      Carried& carried) {
  size_t item = 0;
  bool differs = false;
  FileSpan* continued = nullptr;
  // The carried line whose line end the next line's start tells.
  FileSpan* unended = nullptr;
  const auto end_at = [&](uint64_t next_start) {
    if (unended) unended->length = next_start - unended->start;
    unended = nullptr;
  };
  win::ContentDigest digest;
  const win::Result<uint64_t> scanned = ScanLines(
      file, carried.annotated_form,
      [&](const Line& line) {
        end_at(line.span.start);
        const std::wstring text = win::TrimLeft(Decode(line.head, carried.annotated_form));
        if (!IsItemLine(text)) {
          if (continued && !IsBlank(text, line)) {
            continued->length = line.span.start + line.span.length - continued->start;
            continued->ends_line = line.span.ends_line;
            if (continued->ends_line) unended = continued;
          }
          return;
        }
        continued = nullptr;
        if (item < items.size() && items[item].damaged) {
          const ParsedLine parsed = ParseCurrentItemLine(text);
          const bool key_read = line.HeadIsWhole() || parsed.separators >= 2;
          differs |= !key_read || parsed.item.root != items[item].root ||
                     parsed.item.sub_key != items[item].sub_key;
          continued = &carried.lines[item].emplace(line.span);
          if (continued->ends_line) unended = continued;
        }
        ++item;
      },
      &digest);
  if (!scanned) return scanned.status();
  end_at(*scanned);
  // The file was changed or replaced since it was read, whatever its size, times or number say.
  differs |= digest.value() != read_digest;
  return differs || item != items.size() ? kCannotCarry : win::Status();
}

// What a section of the ".reg" file says of the item it was written for: its key and the name of
// its value, if any.
struct Section {
  FileSpan span;
  bool readable = false;
  std::wstring key;
  bool has_value = false;
  std::wstring name;
  // Lines beyond its value line, which only a section taken over keeps.
  bool more = false;
};

std::optional<std::wstring> QuotedName(std::wstring_view text) {
  std::wstring name;
  for (size_t at = 1; at < text.size(); ++at) {
    if (text[at] == L'\\' && at + 1 < text.size()) {
      name += text[++at];
    } else if (text[at] == L'"') {
      if (!text.substr(at + 1).starts_with(L'=')) break;
      return name;
    } else {
      name += text[at];
    }
  }
  return std::nullopt;
}

void ReadValueName(std::wstring_view text, Section& section) {
  if (text.empty()) return;
  section.has_value = true;
  if (text.starts_with(L"@=")) return;
  const std::optional<std::wstring> name = text.starts_with(L'"') ? QuotedName(text) : std::nullopt;
  section.readable = section.readable && name;
  section.name = name.value_or(L"");
}

// Gives `kCannotCarry` when lines other than the header come before the first section: a
// rewrite would drop them.
win::Result<std::vector<Section>> ReadSections(win::File& file, TextForm& form) {
  std::vector<Section> sections;
  bool value_read = false;
  bool last_ended = true;
  int lines_before = 0;
  const win::Result<uint64_t> size = ScanLines(file, form, [&](const Line& line) {
    last_ended = line.span.ends_line;
    const std::wstring text = Decode(line.head, form);
    if (IsBlank(text, line)) return;
    if (sections.empty() && !text.starts_with(L'[')) {
      ++lines_before;
    } else if (text.starts_with(L'[')) {
      if (!sections.empty()) {
        FileSpan& before = sections.back().span;
        before.length = line.span.start - before.start;
      }
      Section& section = sections.emplace_back(Section{.span = {.start = line.span.start}});
      const size_t close = text.rfind(L']');
      section.readable =
          line.HeadIsWhole() && close != kNone && text.find_first_not_of(L' ', close + 1) == kNone;
      if (section.readable) section.key = text.substr(1, close - 1);
      value_read = false;
    } else if (!std::exchange(value_read, true)) {
      ReadValueName(text, sections.back());
    } else {
      sections.back().more = true;
    }
  });
  if (!size) return size.status();
  if (lines_before > 1) return kCannotCarry;
  if (!sections.empty()) {
    FileSpan& last = sections.back().span;
    last.length = *size - last.start;
    last.ends_line = last_ended;
  }
  return sections;
}

// The section that the writer gives an item, if it gives one.
struct Identity {
  bool written = false;
  std::wstring key;
  bool has_value = false;
  std::wstring name;

  bool Owns(const Section& section) const {
    return written && section.readable && section.key == key && section.has_value == has_value &&
           section.name == name;
  }
};

Identity IdentityOf(const BackupItem& item) {
  const Entry entry = item.ToEntry();
  const bool fits =
      win::FitsRegFile(entry.sub_key) && (!entry.value || win::FitsRegFile(entry.value->name));
  return {.written = item.damaged || fits,
          .key = item.root + L"\\" + entry.sub_key,
          .has_value = entry.value.has_value(),
          .name = entry.value ? entry.value->name : L""};
}

// The sections are written in the order of the items, each of which has one at most. Every
// section must belong to an item, and a damaged item's section to that item however they are
// matched: between the earliest and the latest matching, a section's item lies. A section that is
// written anew must hold no more than that writing gives it.
win::Status FindSections(win::File& file, std::span<const BackupItem> items, Carried& carried) {
  win::Result<std::vector<Section>> read = ReadSections(file, carried.reg_form);
  if (!read) return read.status();
  const std::vector<Section>& sections = *read;
  std::vector<Identity> identities;
  for (const BackupItem& item : items) identities.push_back(IdentityOf(item));
  const size_t count = sections.size();
  std::vector<size_t> earliest(count), latest(count);
  size_t section = 0;
  for (size_t item = 0; item < items.size() && section < count; ++item) {
    if (identities[item].Owns(sections[section])) earliest[section++] = item;
  }
  if (section < count) return kCannotCarry;
  for (size_t item = items.size(); item-- > 0 && section > 0;) {
    if (identities[item].Owns(sections[section - 1])) latest[--section] = item;
  }
  std::vector<bool> kept(count);
  for (size_t item = 0; item < items.size(); ++item) {
    if (!items[item].damaged) continue;
    // Both are ascending: the sections that may belong to the item lie together.
    const size_t first = std::ranges::lower_bound(latest, item) - latest.begin();
    const size_t end = std::ranges::upper_bound(earliest, item) - earliest.begin();
    std::optional<size_t> owned;
    for (size_t at = first; at < end; ++at) {
      if (!identities[item].Owns(sections[at])) continue;
      if (owned || earliest[at] != latest[at]) return kCannotCarry;
      owned = at;
    }
    if (owned) {
      carried.sections[item] = sections[*owned].span;
      kept[*owned] = true;
    }
  }
  for (size_t at = 0; at < count; ++at) {
    if (sections[at].more && !kept[at]) return kCannotCarry;
  }
  return {};
}

}  // namespace

bool Carried::HasSections() const {
  return std::ranges::any_of(sections, [](const auto& section) { return section.has_value(); });
}

win::Status Carried::LetGo(const std::wstring& path) {
  for (const auto& [file, extension] :
       {std::pair(&annotated, kAnnotatedExtension), std::pair(&reg, kRegExtension)}) {
    if (!*file) continue;
    // While the file is held, its number cannot go to another.
    const win::Result<win::FileId> held = (*file)->Id();
    const win::Result<win::FileId> named = win::QueryFileId(path + extension);
    if (!held || !named || *held != *named) return kCannotCarry;
  }
  annotated.reset();
  reg.reset();
  return {};
}

win::Result<Carried> FindCarried(const std::wstring& path, std::span<const BackupItem> items,
                                 uint64_t read_digest, std::wstring* stopped_at) {
  const auto stopped = [&](const wchar_t* extension, win::Status status) {
    if (stopped_at) *stopped_at = path + extension;
    return status;
  };
  Carried carried;
  carried.lines.resize(items.size());
  carried.sections.resize(items.size());
  win::Result<win::File> annotated =
      win::File::Open(path + kAnnotatedExtension, win::File::Mode::kReadKept);
  if (!annotated) return stopped(kAnnotatedExtension, annotated.status());
  if (const win::Status found = FindLines(*annotated, items, read_digest, carried); !found) {
    return stopped(kAnnotatedExtension, found);
  }
  win::Result<win::File> reg = win::File::Open(path + kRegExtension, win::File::Mode::kReadKept);
  if (!reg) return stopped(kRegExtension, reg.status());
  if (const win::Status found = FindSections(*reg, items, carried); !found) {
    return stopped(kRegExtension, found);
  }
  carried.annotated = std::move(*annotated);
  carried.reg = std::move(*reg);
  return carried;
}

win::Status CopySpan(win::File& from, const FileSpan& span, win::File& to,
                     win::ContentDigest* digest) {
  if (const win::Status sought = from.Seek(span.start); !sought) return sought;
  win::Bytes piece(static_cast<size_t>(std::min<uint64_t>(span.length, kPieceBytes)));
  for (uint64_t left = span.length; left > 0;) {
    const auto want = static_cast<size_t>(std::min<uint64_t>(left, piece.size()));
    const win::Result<size_t> count = from.Read(std::span(piece).first(want));
    if (!count) return count.status();
    // The file has changed since it was looked at.
    if (*count < want) return kCannotCarry;
    if (const win::Status written = to.Write(win::ByteSpan(piece).first(want)); !written) {
      return written;
    }
    if (digest) digest->Add(win::ByteSpan(piece).first(want));
    left -= want;
  }
  return {};
}

}  // namespace registry_cleaner
