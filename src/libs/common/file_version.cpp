#include "common/file_version.h"

#include <windows.h>

#include <cwchar>
#include <utility>

#include "win/bytes.h"
#include "win/drives.h"
#include "win/format.h"
#include "win/path.h"

namespace common {
namespace {

constexpr std::pair<const wchar_t*, std::wstring FileVersionStrings::*> kFields[] = {
    {L"CompanyName", &FileVersionStrings::CompanyName},
    {L"FileDescription", &FileVersionStrings::FileDescription},
    {L"FileVersion", &FileVersionStrings::FileVersion},
    {L"InternalName", &FileVersionStrings::InternalName},
    {L"LegalCopyright", &FileVersionStrings::LegalCopyright},
    {L"OriginalFilename", &FileVersionStrings::OriginalFileName},
    {L"ProductName", &FileVersionStrings::ProductName},
    {L"ProductVersion", &FileVersionStrings::ProductVersion},
};

// Language and code page as eight digits, or nothing.
std::wstring FirstTranslation(const win::Bytes& resource) {
  void* value = nullptr;
  UINT size = 0;
  if (!VerQueryValueW(resource.data(), L"\\VarFileInfo\\Translation", &value, &size) ||
      size < 2 * sizeof(WORD)) {
    return {};
  }
  const auto* pair = static_cast<const WORD*>(value);
  return win::Format(L"{:04X}{:04X}", pair[0], pair[1]);
}

std::wstring ReadText(const win::Bytes& resource, const std::wstring& block) {
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(resource.data(), block.c_str(), &value, &length)) return L"?";
  const auto* text = static_cast<const wchar_t*>(value);
  return length ? std::wstring(text, wcsnlen(text, length)) : L"";
}

FileVersionStrings Read(const std::wstring& path) {
  const win::QuietErrors quiet;
  // Wine would read a path past the limit as its first characters, another file.
  if (win::IsPastPathLimit(path)) return {};
  win::Bytes resource(GetFileVersionInfoSizeW(path.c_str(), nullptr));
  if (resource.empty() || !GetFileVersionInfoW(path.c_str(), 0, resource.size(), resource.data())) {
    return {};
  }
  const std::wstring table = L"\\StringFileInfo\\" + FirstTranslation(resource) + L"\\";
  FileVersionStrings strings;
  for (const auto& [name, field] : kFields) strings.*field = ReadText(resource, table + name);
  return strings;
}

}  // namespace

FileVersionStrings GetFileVersionStrings(std::wstring_view path) {
  static FileVersionStrings last;
  if (!path.empty()) last = Read(std::wstring(path));
  return last;
}

}  // namespace common
