#include "apps/shred-encrypt/grinder/wipe_options.h"

#include "win/text.h"

namespace shred {

std::optional<win::KeyPath> modRegistryl::ParseKey(std::wstring_view path) const {
  if (path.starts_with(L"HKEY_") && !path.ends_with(L'\\')) return win::KeyPath::Parse(path);
  show_message_(L"Incorrect Format: " + std::wstring(path), L"ParseKey()");
  return std::nullopt;
}

bool modRegistryl::CreateKey(std::wstring_view path) const {
  const auto key_path = ParseKey(path);
  return key_path && win::Key::Create(*key_path, KEY_READ);
}

bool modRegistryl::SetStringValue(std::wstring_view path, std::wstring_view name,
                                  std::wstring_view text) const {
  const auto key_path = ParseKey(path);
  if (!key_path) return false;
  const auto key = win::Key::Open(*key_path, KEY_SET_VALUE);
  return key && key->WriteString(name, text);
}

std::wstring modRegistryl::GetStringValue(std::wstring_view path, std::wstring_view name) const {
  const auto key_path = ParseKey(path);
  if (!key_path) return kUnreadable;
  const std::wstring text = win::Trim(win::ReadRegString(*key_path, name).value_or(L""));
  return text.empty() ? kUnreadable : text;
}

void LoadWipeOptions(const modRegistryl& registry) {
  constexpr wchar_t kKey[] = L"HKEY_LOCAL_MACHINE\\Software\\Travenor\\Purgeon";
  if (!registry.CreateKey(kKey)) return;
  const std::wstring pattern = registry.GetStringValue(kKey, L"Pattern");
  if (pattern.size() != 1 || pattern[0] < L'0' || pattern[0] > L'3') {
    registry.SetStringValue(kKey, L"Pattern", L"0");
  }
  if (registry.GetStringValue(kKey, L"Rename") == modRegistryl::kUnreadable) {
    registry.SetStringValue(kKey, L"Rename", L"1");
  }
}

}  // namespace shred
