#include "common/system_texts.h"

#include <span>

#include "win/exists.h"
#include "win/regional.h"
#include "win/registry.h"

namespace common {
namespace {

std::wstring TextAt(std::span<const wchar_t* const> texts, int32_t index) {
  return index >= 0 && index < std::ssize(texts) ? texts[index] : L"";
}

}  // namespace

bool PathExists(std::wstring_view path) { return win::Exists(path); }

// Straight from the registry: the scripting host is slow to load and often switched off.
std::wstring ShellRegRead(std::wstring_view value_path) {
  const size_t slash = value_path.rfind(L'\\');
  const std::optional<win::KeyPath> key = win::KeyPath::Parse(value_path.substr(0, slash));
  if (!key || slash == value_path.npos) return {};
  const win::Result<win::RegValue> value = win::ReadRegValue(*key, value_path.substr(slash + 1));
  if (!value) return {};
  if (value->IsString()) return value->Text();
  const std::optional<uint64_t> number = value->Number();
  if (!number) return {};
  return std::to_wstring(value->type == REG_QWORD ? static_cast<int64_t>(*number)
                                                  : static_cast<int32_t>(*number));
}

std::wstring WindowsValue(const std::wstring& name) {
  return ShellRegRead(LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows NT\CurrentVersion\)" +
                      name);
}

std::wstring KBToSizeText(int64_t kilobytes) {
  constexpr int64_t kMegabyte = 1024, kGigabyte = 1024 * kMegabyte, kTerabyte = 1024 * kGigabyte;
  const auto in_units_of = [&](int64_t unit) {
    constexpr int kSinglePrecisionDigits = 7;
    return win::NumberText(static_cast<float>(static_cast<double>(kilobytes) / unit),
                           kSinglePrecisionDigits);
  };
  if (kilobytes < kMegabyte) return std::to_wstring(kilobytes) + L" KB";
  if (kilobytes < kGigabyte) return in_units_of(kMegabyte) + L" MB";
  if (kilobytes < kTerabyte) return in_units_of(kGigabyte) + L" GB";
  return std::to_wstring(kilobytes);
}

std::wstring StatusText(int32_t status) {
  constexpr const wchar_t* kTexts[] = {L"Disabled", L"Enabled", L"Not Implemented", L"Unknown"};
  return TextAt(kTexts, status);
}

std::wstring DomainRoleText(int32_t role) {
  constexpr const wchar_t* kTexts[] = {L"Standalone Workstation",   L"Member Workstation",
                                       L"Standalone Server",        L"Member Server",
                                       L"Backup Domain Controller", L"Primary Domain Controller"};
  return TextAt(kTexts, role);
}

}  // namespace common
