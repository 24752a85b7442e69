#include "apps/cleaners/privacy/toolbox/registry_class.h"

#include <cstring>
#include <optional>

#include "apps/cleaners/privacy/toolbox/class_error.h"
#include "win/format.h"
#include "win/path.h"
#include "win/text.h"

namespace privacy {
namespace {

using Tagged = cRegistry::Tagged;
using Connection = win::Unique<HKEY, RegCloseKey>;

constexpr REGSAM kWorkingAccess = 0x3F;  // All rights on values and subkeys.

[[noreturn]] void Fail(uint32_t number, std::wstring description) {
  throw ClassError(number, L"cRegistry", std::move(description));
}

// The root on `machine`, which `connection` keeps open. Null when it cannot be reached.
HKEY Reach(const std::wstring& machine, HKEY root, Connection& connection) {
  if (machine.empty()) return root;
  const bool connected = RegConnectRegistryW(machine.c_str(), root, connection.put()) == 0;
  return connected ? connection.get() : nullptr;
}

std::optional<int32_t> NumberOf(const Tagged& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return *number;
  if (const auto* number = std::get_if<int16_t>(&value)) return *number;
  return std::nullopt;
}

std::wstring TextOf(const Tagged& value) {
  if (const auto* text = std::get_if<std::wstring>(&value)) return *text;
  if (const auto* bytes = std::get_if<win::Bytes>(&value)) return win::ToHex(*bytes);
  const std::optional<int32_t> number = NumberOf(value);
  return number ? std::to_wstring(*number) : L"";
}

// Zeros inside the text stay, as between the strings of a multi-string.
std::wstring WithoutTerminator(const win::Bytes& data) {
  std::wstring text(data.size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
  if (text.ends_with(L'\0')) text.pop_back();
  return text;
}

Tagged Decode(const win::RegValue& value) {
  switch (value.type) {
    case REG_SZ:
    case REG_MULTI_SZ:
      return WithoutTerminator(value.data);
    case REG_EXPAND_SZ:
      return win::ExpandEnvironment(WithoutTerminator(value.data));
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN: {
      uint32_t number = 0;
      if (value.data.size() != sizeof number) return value.data;
      std::memcpy(&number, value.data.data(), sizeof number);
      return static_cast<int32_t>(value.type == REG_DWORD ? number : __builtin_bswap32(number));
    }
    default:
      return value.data;
  }
}

// Nothing when the value does not suit the type.
std::optional<win::RegValue> Encode(const std::wstring& name, DWORD type, const Tagged& value) {
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
      const std::wstring text = TextOf(value);
      const size_t first = text.find(L'%');
      const bool expands = first != text.npos && text.find(L'%', first + 2) != text.npos;
      return win::RegValue::String(name, text, expands ? REG_EXPAND_SZ : REG_SZ);
    }
    case REG_BINARY:
      if (const auto* bytes = std::get_if<win::Bytes>(&value)) return {{name, type, *bytes}};
      throw ClassError(cRegistry::kKeyFailed);
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN:
      if (const auto number = NumberOf(value)) return win::RegValue::Dword(name, *number);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

void cRegistry::SetMachine(std::wstring_view name) {
  machine =
      name.size() < 3 ? L"" : (name.starts_with(L"\\\\") ? L"" : L"\\\\") + std::wstring(name);
}

bool cRegistry::KeyExists() const { return win::Key::Open(Section(), KEY_QUERY_VALUE).ok(); }

bool cRegistry::CreateKey() const {
  if (win::Key::Create(Section(), kWorkingAccess)) return true;
  Fail(kKeyFailed, L"Failed to create registry Key: '" + SectionKey);
}

bool cRegistry::DeleteKey() const {
  if (win::DeleteRegKey(Section())) return true;
  Fail(kKeyFailed, L"Failed to delete registry Key: " + SectionText());
}

bool cRegistry::DeleteValue() const {
  const auto key = win::Key::Open(Section(), kWorkingAccess);
  if (!key) Fail(kKeyFailed, L"Failed to open key " + SectionText() + L"' for delete access");
  if (key->DeleteValue(ValueKey)) return true;
  Fail(kKeyFailed, L"Failed to delete registry Key: " + SectionText() + L"',Key: '" + ValueKey);
}

Tagged cRegistry::Value() {
  Connection connection;
  const HKEY root = Reach(machine, ClassKey, connection);
  if (!root) return Default;
  const auto value = win::ReadRegValue({root, SectionKey}, ValueKey);
  if (!value) return Default;
  ValueType = value->type;
  return Decode(*value);
}

void cRegistry::SetValue(const Tagged& value) const {
  const auto failure = [&] {
    return win::Format(L"Failed to set registry value Key: {}',Key: '{}' to value: '{}'",
                       SectionText(), ValueKey, TextOf(value));
  };
  Connection connection;
  const HKEY root = Reach(machine, ClassKey, connection);
  if (!root && !machine.empty()) Fail(kWriteFailed, failure());
  const auto key = win::Key::Create({root, SectionKey}, kWorkingAccess);
  if (!key) Fail(kKeyFailed, failure());
  const std::optional<win::RegValue> encoded = Encode(ValueKey, ValueType, value);
  if (!encoded || !key->Write(*encoded)) Fail(kWriteFailed, failure());
}

Tagged cRegistry::ValueEx(HKEY root, std::wstring section, std::wstring name, DWORD type,
                          Tagged fallback) {
  *this = {root, std::move(section), std::move(name), type, std::move(fallback), machine};
  return Value();
}

void cRegistry::SetValueEx(HKEY root, std::wstring section, std::wstring name, DWORD type,
                           Tagged fallback, const Tagged& value) {
  *this = {root, std::move(section), std::move(name), type, std::move(fallback), machine};
  SetValue(type == REG_SZ && TextOf(value).empty() ? Default : value);
}

std::vector<std::wstring> cRegistry::EnumerateValues() const {
  std::vector<std::wstring> names;
  if (const auto key = win::Key::Open(Section(), KEY_QUERY_VALUE)) {
    for (const win::RegValue& value : key->Values()) names.push_back(value.name);
  }
  return names;
}

std::vector<std::wstring> cRegistry::EnumerateSections() const {
  const auto key = win::Key::Open(Section(), KEY_ENUMERATE_SUB_KEYS);
  return key ? key->SubkeyNames() : std::vector<std::wstring>();
}

void cRegistry::CreateEXEAssociation(const Association& association) {
  const Association& a = association;
  const std::wstring program = L'"' + win::Trim(win::Trim(a.exe_path), L"\"") + L'"';
  const struct {
    bool wanted;
    const wchar_t* name;
    const std::wstring& text;
    std::wstring usual_text;
    const wchar_t* option;
  } verbs[] = {{true, L"open", a.open_menu_text, L"&Open", L""},
               {a.support_print, L"print", a.print_menu_text, L"&Print", L"/p "},
               {a.support_install, L"add", a.install_menu_text, L"&Install " + a.extension, L"/a "},
               {a.support_new, L"new", a.new_menu_text, L"&New", L"/n "}};

  WriteClassValue(L'.' + a.extension, a.class_name);
  WriteClassValue(a.class_name, a.class_description);
  for (const auto& verb : verbs) {
    if (!verb.wanted) continue;
    const std::wstring key = a.class_name + L"\\shell\\" + verb.name;
    WriteClassValue(key, verb.text.empty() ? verb.usual_text : verb.text);
    WriteClassValue(key + L"\\command", win::Format(L"{} {}\"%1\"", program, verb.option));
  }
  if (a.default_icon_index >= 0) {
    WriteClassValue(a.class_name + L"\\DefaultIcon",
                    win::Format(L"{},{}", program, a.default_icon_index));
  }
}

void cRegistry::CreateAdditionalEXEAssociations(const std::wstring& class_name,
                                                const std::vector<std::wstring>& items) {
  if (items.size() % 3 != 0) {
    Fail(kBadVerbList,
         L"Invalid parameter list passed to CreateAdditionalEXEAssociations - expected "
         L"Name/Text/Command");
  }
  SectionKey = class_name;
  if (!KeyExists()) {
    Fail(kClassMissing, L"Error - attempt to create additional associations before class defined.");
  }
  const auto attempt = [this](const std::wstring& key, const std::wstring& text) {
    try {
      WriteClassValue(key, text);
    } catch (const ClassError&) {
      // The other verbs are still worth having.
    }
  };
  for (size_t i = 0; i < items.size(); i += 3) {
    const std::wstring key = class_name + L"\\shell\\" + items[i];
    attempt(key, items[i + 1]);
    attempt(key + L"\\command", items[i + 2]);
  }
}

std::wstring cRegistry::SectionText() const {
  return win::Format(L"'{}',Section: '{}", HandleToLong(ClassKey), SectionKey);
}

void cRegistry::WriteClassValue(const std::wstring& key, const std::wstring& text) {
  *this = {HKEY_CLASSES_ROOT, key, L"", REG_SZ, Default, machine};
  SetValue(text);
  ClassKey = HKEY_LOCAL_MACHINE;
  SectionKey = L"SOFTWARE\\Classes\\" + key;
  SetValue(text);
  SectionKey = key;
}

}  // namespace privacy
