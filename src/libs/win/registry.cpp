#include "win/registry.h"

#include <algorithm>
#include <cstring>

#include "win/text.h"

namespace win {
namespace {

constexpr DWORD kKeyNameSize = 256 + 1;
constexpr DWORD kValueNameSize = 16383 + 1;
constexpr DWORD kUsualDataSize = 1024;
constexpr size_t kLargestData = size_t{1} << 30;

struct Root {
  HKEY key;
  std::wstring_view name;
  std::wstring_view short_name;
};

const Root* FindRoot(auto matches) {
  static const Root kRoots[] = {
      {HKEY_CLASSES_ROOT, L"HKEY_CLASSES_ROOT", L"HKCR"},
      {HKEY_CURRENT_USER, L"HKEY_CURRENT_USER", L"HKCU"},
      {HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE", L"HKLM"},
      {HKEY_USERS, L"HKEY_USERS", L"HKU"},
      {HKEY_PERFORMANCE_DATA, L"HKEY_PERFORMANCE_DATA", L"HKPD"},
      {HKEY_CURRENT_CONFIG, L"HKEY_CURRENT_CONFIG", L"HKCC"},
      {HKEY_DYN_DATA, L"HKEY_DYN_DATA", L"HKDD"},
  };
  const Root* root = std::ranges::find_if(kRoots, matches);
  return root == std::end(kRoots) ? nullptr : root;
}

// Calls `act` with the name as a C string. A name with a NUL in it is refused: cut short there, it
// would address another key or value.
template <class Act>
Status WithName(std::wstring_view name, Act act) {
  if (name.find(L'\0') != name.npos) return Status(ERROR_INVALID_NAME);
  return Status(act(std::wstring(name).c_str()));
}

// Calls `query(buffer, &size)` until the data fits.
template <class Query>
LSTATUS QueryData(Bytes& data, Query query) {
  uint8_t usual[kUsualDataSize];
  DWORD size = sizeof usual;
  LSTATUS status = query(usual, &size);
  if (status == ERROR_SUCCESS) data.assign(usual, usual + size);
  // Performance keys do not say how much they need, hence the doubling.
  for (size_t room = sizeof usual; status == ERROR_MORE_DATA && room < kLargestData;) {
    room = std::max<size_t>(size, room * 2);
    data.resize(room);
    size = static_cast<DWORD>(room);
    status = query(data.data(), &size);
    if (status == ERROR_SUCCESS) data.resize(size);
  }
  return status;
}

// Any error but "too large" ends the list: some keys fail in the same way at every index.
template <class T>
std::vector<T> Enumerate(const Key& key, Result<T> (Key::*at)(uint32_t) const, Status* outcome) {
  std::vector<T> items;
  Status failure;
  for (uint32_t index = 0;; ++index) {
    Result<T> item = (key.*at)(index);
    if (item) {
      items.push_back(std::move(*item));
      continue;
    }
    if (item.status().code() != ERROR_NO_MORE_ITEMS) failure = item.status();
    if (item.status().code() != ERROR_MORE_DATA) break;
  }
  if (outcome) *outcome = failure;
  return items;
}

std::wstring DataAsText(const Bytes& data) {
  std::wstring text(data.size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
  return text;
}

// An empty component would make the path name a key further up.
bool NamesOneSubkey(std::wstring_view subkey) {
  return !subkey.empty() && !subkey.starts_with(L'\\') && !subkey.ends_with(L'\\') &&
         !Contains(subkey, L"\\\\");
}

// Nothing when the key is not a symbolic link.
std::optional<Status> DeleteIfLink(const KeyPath& path) {
  Unique<HKEY, RegCloseKey> key;
  DWORD type = REG_NONE;
  const Status is_link = WithName(path.subkey, [&](const wchar_t* subkey) {
    const LSTATUS opened =
        RegOpenKeyExW(path.root, subkey, REG_OPTION_OPEN_LINK,
                      KEY_QUERY_VALUE | DELETE | static_cast<REGSAM>(path.view), key.put());
    if (opened != ERROR_SUCCESS) return opened;
    return RegQueryValueExW(key.get(), L"SymbolicLinkValue", nullptr, &type, nullptr, nullptr);
  });
  if (!is_link || type != REG_LINK) return std::nullopt;
  // Deleting by name would follow the link, and only ntdll deletes by handle.
  const auto delete_key = reinterpret_cast<LONG(WINAPI*)(HANDLE)>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtDeleteKey")));
  return Status(delete_key && delete_key(key.get()) >= 0 ? ERROR_SUCCESS : ERROR_ACCESS_DENIED);
}

}  // namespace

std::wstring RootKeyName(HKEY key) {
  const Root* root = FindRoot([&](const Root& r) { return r.key == key; });
  return root ? std::wstring(root->name) : L"";
}

HKEY RootKeyByName(std::wstring_view name) {
  const Root* root = FindRoot([&](const Root& r) {
    return EqualsNoCase(r.name, name) || EqualsNoCase(r.short_name, name);
  });
  return root ? root->key : nullptr;
}

std::optional<KeyPath> KeyPath::Parse(std::wstring_view full_path, View view) {
  const size_t slash = full_path.find(L'\\');
  KeyPath path = {RootKeyByName(full_path.substr(0, slash)), {}, view};
  if (!path.root) return std::nullopt;
  if (slash != full_path.npos) path.subkey = full_path.substr(slash + 1);
  return path;
}

std::wstring KeyPath::Text() const {
  return subkey.empty() ? RootKeyName(root) : RootKeyName(root) + L'\\' + subkey;
}

KeyPath KeyPath::Child(std::wstring_view name) const {
  KeyPath child = *this;
  if (!subkey.empty()) child.subkey += L'\\';
  child.subkey += name;
  return child;
}

RegValue RegValue::String(std::wstring_view name, std::wstring_view text, DWORD type) {
  RegValue value = {std::wstring(name), type, Bytes((text.size() + 1) * sizeof(wchar_t))};
  std::ranges::copy(AsBytes(text), value.data.begin());
  return value;
}

RegValue RegValue::MultiString(std::wstring_view name, const std::vector<std::wstring>& texts) {
  std::wstring joined;
  for (const std::wstring& text : texts) joined.append(text).push_back(L'\0');
  return String(name, joined, REG_MULTI_SZ);
}

RegValue RegValue::Dword(std::wstring_view name, uint32_t number) {
  RegValue value = {std::wstring(name), REG_DWORD, Bytes(sizeof number)};
  std::memcpy(value.data.data(), &number, sizeof number);
  return value;
}

std::wstring RegValue::Text() const {
  std::wstring text = DataAsText(data);
  text.resize(std::min(text.find(L'\0'), text.size()));
  return text;
}

std::vector<std::wstring> RegValue::Texts() const {
  std::vector<std::wstring> texts = Split(DataAsText(data), {L"\0", 1});
  std::erase(texts, L"");
  return texts;
}

std::optional<uint64_t> RegValue::Number() const {
  const bool is_dword = type == REG_DWORD || type == REG_DWORD_BIG_ENDIAN;
  if (!(is_dword && data.size() == 4) && !(type == REG_QWORD && data.size() == 8)) return {};
  uint64_t number = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    number = number << 8 | data[type == REG_DWORD_BIG_ENDIAN ? i : data.size() - 1 - i];
  }
  return number;
}

Result<Key> Key::Open(const KeyPath& path, REGSAM access) {
  HKEY handle = nullptr;
  const Status status = WithName(path.subkey, [&](const wchar_t* subkey) {
    return RegOpenKeyExW(path.root, subkey, 0, access | static_cast<REGSAM>(path.view), &handle);
  });
  if (!status) return status;
  return Key(handle, path.view);
}

Result<Key> Key::Create(const KeyPath& path, REGSAM access) {
  HKEY handle = nullptr;
  const Status status = WithName(path.subkey, [&](const wchar_t* subkey) {
    return RegCreateKeyExW(path.root, subkey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                           access | static_cast<REGSAM>(path.view), nullptr, &handle, nullptr);
  });
  if (!status) return status;
  return Key(handle, path.view);
}

Result<Key> Key::OpenChild(std::wstring_view subkey, REGSAM access) const {
  return Open({get(), std::wstring(subkey), view_}, access);
}

Result<Key> Key::CreateChild(std::wstring_view subkey, REGSAM access) const {
  return Create({get(), std::wstring(subkey), view_}, access);
}

bool Key::HasValue(std::wstring_view name) const {
  const Status status = WithName(name, [&](const wchar_t* terminated) {
    return RegQueryValueExW(get(), terminated, nullptr, nullptr, nullptr, nullptr);
  });
  return status.ok();
}

Result<RegValue> Key::Read(std::wstring_view name) const {
  RegValue value = {std::wstring(name)};
  const Status status = WithName(name, [&](const wchar_t* terminated) {
    return QueryData(value.data, [&](uint8_t* buffer, DWORD* size) {
      return RegQueryValueExW(get(), terminated, nullptr, &value.type, buffer, size);
    });
  });
  if (!status) return status;
  return value;
}

Result<std::wstring> Key::ReadString(std::wstring_view name) const {
  const Result<RegValue> value = Read(name);
  if (!value) return value.status();
  if (!value->IsString()) return Status(ERROR_UNSUPPORTED_TYPE);
  return value->Text();
}

Result<uint32_t> Key::ReadDword(std::wstring_view name) const {
  const Result<RegValue> value = Read(name);
  if (!value) return value.status();
  if (value->type == REG_QWORD || !value->Number()) return Status(ERROR_UNSUPPORTED_TYPE);
  return static_cast<uint32_t>(*value->Number());
}

Status Key::Write(const RegValue& value) const {
  // Windows looks behind a string that lacks its terminator and takes in one that it finds there.
  Bytes padded = value.data;
  padded.resize(padded.size() + 2 * sizeof(wchar_t), 0xFF);
  return WithName(value.name, [&](const wchar_t* name) {
    return RegSetValueExW(get(), name, 0, value.type, padded.data(),
                          static_cast<DWORD>(value.data.size()));
  });
}

Status Key::WriteString(std::wstring_view name, std::wstring_view text, DWORD type) const {
  return Write(RegValue::String(name, text, type));
}

Status Key::DeleteValue(std::wstring_view name) const {
  return WithName(name,
                  [&](const wchar_t* terminated) { return RegDeleteValueW(get(), terminated); });
}

Result<Key::Counts> Key::Count() const {
  DWORD subkeys, values;
  FILETIME modified;
  const Status status(RegQueryInfoKeyW(get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr,
                                       &values, nullptr, nullptr, nullptr, &modified));
  if (!status) return status;
  return Counts{subkeys, values, modified};
}

std::optional<std::wstring> Key::RealName() const {
  using Query = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryKey")));
  constexpr int kKeyNameInformation = 3;
  if (!query) return std::nullopt;
  std::vector<uint8_t> buffer(1024);
  for (ULONG size = 0; query(get(), kKeyNameInformation, buffer.data(),
                             static_cast<ULONG>(buffer.size()), &size) < 0;
       buffer.resize(size)) {
    if (size <= buffer.size()) return std::nullopt;
  }
  ULONG length = 0;  // In bytes, followed by the name.
  std::memcpy(&length, buffer.data(), sizeof length);
  std::wstring name(std::min<size_t>(length, buffer.size() - sizeof length) / sizeof(wchar_t),
                    L'\0');
  std::memcpy(name.data(), buffer.data() + sizeof length, name.size() * sizeof(wchar_t));
  return name;
}

std::vector<std::wstring> Key::SubkeyNames(Status* outcome) const {
  return Enumerate(*this, &Key::SubkeyAt, outcome);
}

std::vector<RegValue> Key::Values(Status* outcome) const {
  return Enumerate(*this, &Key::ValueAt, outcome);
}

Result<std::wstring> Key::SubkeyAt(uint32_t index) const {
  wchar_t name[kKeyNameSize];
  DWORD length = kKeyNameSize;
  const Status status(
      RegEnumKeyExW(get(), index, name, &length, nullptr, nullptr, nullptr, nullptr));
  if (!status) return status;
  return std::wstring(name, length);
}

Result<RegValue> Key::ValueAt(uint32_t index) const {
  RegValue value;
  wchar_t name[kValueNameSize];
  DWORD length = 0;
  const Status status(QueryData(value.data, [&](uint8_t* buffer, DWORD* size) {
    length = kValueNameSize;
    return RegEnumValueW(get(), index, name, &length, nullptr, &value.type, buffer, size);
  }));
  if (!status) return status;
  value.name.assign(name, length);
  return value;
}

bool KeyExists(const KeyPath& path) { return Key::Open(path).ok(); }

Result<RegValue> ReadRegValue(const KeyPath& path, std::wstring_view name) {
  const Result<Key> key = Key::Open(path, KEY_QUERY_VALUE);
  return key ? key->Read(name) : key.status();
}

Result<std::wstring> ReadRegString(const KeyPath& path, std::wstring_view name) {
  const Result<Key> key = Key::Open(path, KEY_QUERY_VALUE);
  return key ? key->ReadString(name) : key.status();
}

Result<uint32_t> ReadRegDword(const KeyPath& path, std::wstring_view name) {
  const Result<Key> key = Key::Open(path, KEY_QUERY_VALUE);
  return key ? key->ReadDword(name) : key.status();
}

Status WriteRegValue(const KeyPath& path, const RegValue& value) {
  const Result<Key> key = Key::Create(path, KEY_SET_VALUE);
  return key ? key->Write(value) : key.status();
}

Status WriteRegString(const KeyPath& path, std::wstring_view name, std::wstring_view text,
                      DWORD type) {
  return WriteRegValue(path, RegValue::String(name, text, type));
}

Status WriteRegDword(const KeyPath& path, std::wstring_view name, uint32_t number) {
  return WriteRegValue(path, RegValue::Dword(name, number));
}

Status DeleteRegValue(const KeyPath& path, std::wstring_view name) {
  const Result<Key> key = Key::Open(path, KEY_SET_VALUE);
  return key ? key->DeleteValue(name) : key.status();
}

Status DeleteRegKey(const KeyPath& path) {
  if (!NamesOneSubkey(path.subkey)) return Status(ERROR_INVALID_PARAMETER);
  // By name, the registry would delete the key that a link points to.
  if (const std::optional<Status> deleted = DeleteIfLink(path)) return *deleted;
  return WithName(path.subkey, [&](const wchar_t* subkey) {
    return RegDeleteKeyExW(path.root, subkey, static_cast<REGSAM>(path.view), 0);
  });
}

Status DeleteRegTree(const KeyPath& path) {
  if (!NamesOneSubkey(path.subkey)) return Status(ERROR_INVALID_PARAMETER);
  // Asking for the right to delete finds a protected key before its subkeys are gone.
  const Result<Key> key = Key::Open(path, KEY_READ | DELETE);
  if (const std::optional<Status> deleted = DeleteIfLink(path)) return *deleted;
  if (!key) return key.status();
  for (const std::wstring& name : key->SubkeyNames()) {
    if (const Status status = DeleteRegTree(path.Child(name)); !status && !status.NotFound()) {
      return status;
    }
  }
  return DeleteRegKey(path);
}

}  // namespace win
