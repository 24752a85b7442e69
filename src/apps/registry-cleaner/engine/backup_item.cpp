/*
 * Turns registry entries into single lines of text for a backup and reads them back.
 * BackupItem::For makes readable fields and adds an exact copy where those fields alone would not
 * give the same entry again; FormatItemLine joins them into a line. The two parsers split a line
 * of the current or the older layout and mark an item as damaged when its fields cannot be relied
 * on. ToEntry goes back to a registry entry, preferring the exact copy to the readable text.
 */
#include "apps/registry-cleaner/engine/backup_item.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "apps/registry-cleaner/engine/problem.h"
#include "win/format.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr size_t kNone = std::wstring_view::npos;
constexpr wchar_t kDefaultValueName[] = L"@";
// What both separators have between their first and last character.
constexpr std::wstring_view kSeparatorCore = L"_Q@Z_";
constexpr size_t kCurrentFields = 6;
constexpr size_t kOlderFields = 3;
constexpr size_t kDataField = 3;

// The seventh field: raw:TYPE:KEY:NAME:DATA; with TYPE empty for a key without a value.
constexpr wchar_t kExactTag[] = L"raw:";
// The tag counts as a part too, since the whole field is split at its colons.
constexpr size_t kExactParts = 5;

// The text with blanks for all that could end a line or a field early.
std::wstring Harmless(std::wstring_view raw) {
  std::wstring text(raw);
  std::ranges::replace_if(
      text, [](wchar_t c) { return c < L' ' && c != L'\t'; }, L' ');
  const auto is_edge = [&](size_t at) {
    return at < text.size() && (text[at] == L'^' || text[at] == L'*');
  };
  // The search ignores case because SplitFields does. Each match is blanked together with a '^' or
  // '*' on either side, and the length stays the same: "A^_Q@Z_*B" becomes A, seven blanks and B.
  for (size_t at = 0; (at = win::FindNoCase(text, kSeparatorCore, at)) != kNone;) {
    const size_t end = at + kSeparatorCore.size() + is_edge(at + kSeparatorCore.size());
    if (at > 0 && is_edge(at - 1)) --at;
    text.replace(at, end - at, end - at, L' ');
  }
  return text;
}

std::vector<std::wstring> SplitFields(std::wstring_view line, std::wstring_view separator) {
  std::vector<std::wstring> fields;
  for (size_t at; (at = win::FindNoCase(line, separator)) != kNone;) {
    fields.emplace_back(line.substr(0, at));
    line.remove_prefix(at + separator.size());
  }
  // A line without any separator has no fields.
  if (!fields.empty()) fields.emplace_back(line);
  return fields;
}

// Four fields where six are wanted give three separators and two missing fields. Surplus fields
// count as none missing; without the min, the unsigned subtraction would wrap.
ParsedLine CountFields(size_t present, size_t wanted) {
  if (present == 0) return {};
  return {.item = {},
          .separators = static_cast<int>(present - 1),
          .missing_fields = static_cast<int>(wanted - std::min(present, wanted))};
}

// An empty type marks a key without a value, whereas a value of type 0 writes "0", so the two stay
// apart. Names go out as the bytes of their UTF-16 text, which keeps characters that the readable
// fields blank out.
std::wstring FormatExact(const Entry& entry) {
  const win::RegValue value = entry.value.value_or(win::RegValue{});
  return win::Format(L"{}{}:{}:{}:{};", kExactTag,
                     entry.value ? win::Format(L"{:x}", value.type) : L"",
                     win::ToHex(win::AsBytes(entry.sub_key)), win::ToHex(win::AsBytes(value.name)),
                     win::ToHex(value.data));
}

std::optional<std::wstring> NameFromHex(std::wstring_view digits) {
  const auto bytes = win::FromHex(digits);
  // An odd number of bytes cannot be whole UTF-16 units. A null inside is refused below, as it
  // would end the name early wherever it is used as a null-terminated string.
  if (!bytes || bytes->size() % sizeof(wchar_t) != 0) return std::nullopt;
  std::wstring name(bytes->size() / sizeof(wchar_t), L'\0');
  if (!name.empty()) std::memcpy(name.data(), bytes->data(), bytes->size());
  if (name.find(L'\0') != kNone) return std::nullopt;
  return name;
}

std::optional<Entry> ParseExact(std::wstring_view field) {
  // The closing semicolon shows that the field was not cut short: data that lost its last few
  // digits could still be valid hex.
  if (!field.ends_with(L';')) return std::nullopt;
  const std::vector<std::wstring> parts = win::Split(field.substr(0, field.size() - 1), L":");
  if (parts.size() != kExactParts) return std::nullopt;
  auto sub_key = NameFromHex(parts[2]);
  auto name = NameFromHex(parts[3]);
  auto data = win::FromHex(parts[4]);
  if (!sub_key || !name || !data) return std::nullopt;
  // Names and data have been decoded by now, so bad hex in them fails the field even when there is
  // no value.
  if (parts[1].empty()) return Entry{std::move(*sub_key)};
  const auto type = win::ParseHex(parts[1]);
  if (!type || *type > MAXDWORD) return std::nullopt;
  return Entry{std::move(*sub_key),
               win::RegValue{std::move(*name), static_cast<DWORD>(*type), std::move(*data)}};
}

}  // namespace

BackupItem BackupItem::For(std::wstring root, const Entry& entry, std::wstring_view risk_level,
                           std::wstring_view description) {
  BackupItem item{.root = std::move(root),
                  .sub_key = Harmless(entry.sub_key),
                  .risk_level = std::wstring(risk_level),
                  .description = std::wstring(description)};
  if (entry.value) {
    item.value_name = entry.value->name.empty() ? kDefaultValueName : Harmless(entry.value->name);
    item.value_data = Harmless(DataText(*entry.value));
  }
  // The exact copy is not set yet, so ToEntry rebuilds the entry from the text alone. Any
  // difference calls for the copy: a blanked character, a type other than that of
  // RegValue::String, or a value really named "@", which would come back as the default one. So
  // does text that the ANSI code page cannot hold. The description must be in place before this,
  // because ToEntry looks at it.
  if (item.ToEntry() != entry || !win::FitsAnsi(item.sub_key + item.value_name + item.value_data)) {
    item.exact = entry;
  }
  return item;
}

bool BackupItem::IsWholeKey() const { return win::EqualsNoCase(description, kWholeKeyDescription); }

Entry BackupItem::ToEntry() const {
  if (exact) return *exact;
  // Trimming serves the tests only; a name other than "@" is passed on with its blanks.
  const std::wstring name = win::Trim(value_name);
  if (IsWholeKey() || (name.empty() && win::Trim(value_data).empty())) return {sub_key};
  return {sub_key, win::RegValue::String(name == kDefaultValueName ? L"" : value_name, value_data)};
}

bool IsItemLine(std::wstring_view line) { return win::StartsWithNoCase(line, L"HKEY"); }

std::wstring FormatItemLine(const BackupItem& item) {
  std::vector<std::wstring> fields;
  for (const std::wstring* text : {&item.root, &item.sub_key, &item.value_name, &item.value_data,
                                   &item.risk_level, &item.description}) {
    // BackupItem::For leaves the root, risk level and description as given, so they are cleaned
    // only here.
    fields.push_back(Harmless(*text));
  }
  if (item.damaged) {
    // A bare tag has no closing semicolon, so ParseExact refuses it and the item is read as
    // damaged again. This comes before the exact copy, which a damaged item must not pass off as
    // whole.
    fields.push_back(kExactTag);
  } else if (item.exact) {
    fields.push_back(FormatExact(*item.exact));
  }
  return win::Join(fields, kFieldSeparator);
}

ParsedLine ParseCurrentItemLine(std::wstring_view line) {
  std::vector<std::wstring> fields = SplitFields(line, kFieldSeparator);
  ParsedLine parsed = CountFields(fields.size(), kCurrentFields);
  // The data counts as whole only if a separator follows it: with just four fields, the line may
  // have ended in the middle of the data. This has to be asked before the resize, which hides how
  // many fields there were.
  const bool data_is_whole = fields.size() > kDataField + 1;
  // Makes every index below valid, with missing fields empty and any beyond the seventh dropped.
  fields.resize(kCurrentFields + 1);
  BackupItem& item = parsed.item;
  item = {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
          std::move(fields[3]), std::move(fields[4]), std::move(fields[5])};
  const bool has_exact = fields[kCurrentFields].starts_with(kExactTag);
  if (has_exact) item.exact = ParseExact(fields[kCurrentFields]);
  // A seventh field without the tag is ignored, but a tagged one that cannot be read makes the
  // item damaged, though its readable fields remain.
  item.damaged = !data_is_whole || (has_exact && !item.exact);
  return parsed;
}

ParsedLine ParseOlderItemLine(std::wstring_view line) {
  std::vector<std::wstring> fields = SplitFields(line, kOlderFieldSeparator);
  ParsedLine parsed = CountFields(fields.size(), kOlderFields);
  BackupItem& item = parsed.item;
  item.damaged = fields.size() < kOlderFields;
  fields.resize(kOlderFields);
  // The older layout keeps root and key in one field, split at the first backslash:
  // "HKEY_CURRENT_USER\Software\A" gives the root "HKEY_CURRENT_USER" and the key "Software\A".
  if (const size_t slash = fields[0].find(L'\\'); slash != kNone) {
    item.root = fields[0].substr(0, slash);
    item.sub_key = fields[0].substr(slash + 1);
  }
  item.value_name = std::move(fields[1]);
  item.value_data = std::move(fields[2]);
  return parsed;
}

}  // namespace registry_cleaner
