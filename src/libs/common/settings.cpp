#include "common/settings.h"

#include "win/format.h"
#include "win/registry.h"

namespace common {
namespace {

win::KeyPath SectionKey(std::wstring_view application, std::wstring_view section) {
  return {HKEY_CURRENT_USER,
          win::Format(L"{}\\{}\\{}", SettingsStore::kRoot, application, section)};
}

}  // namespace

std::wstring SettingsStore::ReadValue(std::wstring_view application, std::wstring_view section,
                                      std::wstring_view value, std::wstring_view fallback) {
  return win::ReadRegString(SectionKey(application, section), value)
      .value_or(std::wstring(fallback));
}

win::Status SettingsStore::WriteValue(std::wstring_view application, std::wstring_view section,
                                      std::wstring_view value, std::wstring_view text) {
  return win::WriteRegString(SectionKey(application, section), value, text);
}

win::Status SettingsStore::RemoveValue(std::wstring_view application, std::wstring_view section,
                                       std::wstring_view value) {
  return win::DeleteRegValue(SectionKey(application, section), value);
}

std::vector<std::wstring> SettingsStore::ValueNames(std::wstring_view application,
                                                    std::wstring_view section) {
  std::vector<std::wstring> names;
  if (const win::Result<win::Key> key = win::Key::Open(SectionKey(application, section))) {
    for (const win::RegValue& value : key->Values()) names.push_back(value.name);
  }
  return names;
}

std::wstring Setting::Read(std::wstring_view other_fallback) const {
  return SettingsStore::ReadValue(application, section, value, other_fallback);
}

win::Status Setting::TryWrite(std::wstring_view text) const {
  return SettingsStore::WriteValue(application, section, value, text);
}

void Setting::Remove() const { SettingsStore::RemoveValue(application, section, value).Ignore(); }

}  // namespace common
