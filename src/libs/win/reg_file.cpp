#include "win/reg_file.h"

#include <algorithm>

#include "win/file.h"
#include "win/format.h"
#include "win/path.h"
#include "win/text.h"

namespace win {
namespace {

constexpr std::wstring_view kLineEnd = L"\r\n";

std::wstring Quoted(std::wstring_view text) {
  return L'"' + Replace(Replace(text, L"\\", L"\\\\"), L"\"", L"\\\"") + L'"';
}

std::wstring DataText(const RegValue& value) {
  if (value.type == REG_DWORD && value.Number()) return Format(L"dword:{:08x}", *value.Number());
  if (value.type == REG_SZ) {
    const std::wstring text = value.Text();
    const bool plain = std::ranges::none_of(text, [](wchar_t c) { return c < L' '; });
    if (plain && RegValue::String({}, text).data == value.data) return Quoted(text);
  }
  std::wstring text = value.type == REG_BINARY ? L"hex:" : Format(L"hex({:x}):", value.type);
  const std::wstring digits = ToHex(value.data);
  for (size_t i = 0; i < digits.size(); i += 2) {
    if (i > 0) text += L',';
    text.append(digits, i, 2);
  }
  return text;
}

Status AppendSections(const KeyPath& path, std::wstring& text) {
  if (!FitsRegFile(path.subkey)) return Status(ERROR_INVALID_NAME);
  const Result<Key> key = Key::Open(path);
  if (!key) return key.status();

  Status listed;
  text.append(RegSectionLine(path)).append(kLineEnd);
  for (const RegValue& value : key->Values(&listed)) {
    if (!FitsRegFile(value.name)) return Status(ERROR_INVALID_NAME);
    text.append(RegValueLine(value)).append(kLineEnd);
  }
  if (!listed) return listed;
  text += kLineEnd;

  for (const std::wstring& name : key->SubkeyNames(&listed)) {
    if (const Status status = AppendSections(path.Child(name), text); !status) return status;
  }
  return listed;
}

}  // namespace

bool FitsRegFile(std::wstring_view name) {
  return name.find_first_of(std::wstring_view(L"\r\n\0", 3)) == name.npos;
}

std::wstring RegSectionLine(const KeyPath& path) {
  constexpr std::wstring_view kSoftware = L"SOFTWARE";
  KeyPath native = path;
  if (path.view == View::k32 && path.root == HKEY_LOCAL_MACHINE &&
      IsUnder(path.subkey, kSoftware) && !IsUnder(path.subkey, L"SOFTWARE\\Wow6432Node")) {
    native.subkey.insert(kSoftware.size(), L"\\Wow6432Node");
  }
  return L'[' + native.Text() + L']';
}

std::wstring RegValueLine(const RegValue& value) {
  return (value.name.empty() ? L"@" : Quoted(value.name)) + L'=' + DataText(value);
}

Result<std::wstring> ExportRegSections(const KeyPath& path) {
  std::wstring text;
  if (const Status status = AppendSections(path, text); !status) return status;
  return text;
}

std::wstring RegFileText(std::wstring_view sections) {
  return std::wstring(kRegFileHeader).append(kLineEnd).append(kLineEnd).append(sections);
}

Status ExportRegFile(const KeyPath& path, std::wstring_view file) {
  const Result<std::wstring> sections = ExportRegSections(path);
  return sections ? RewriteFile(file, EncodeUtf16(RegFileText(*sections))) : sections.status();
}

}  // namespace win
