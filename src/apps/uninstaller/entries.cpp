#include "apps/uninstaller/entries.h"

#include <algorithm>
#include <optional>
#include <set>

#include "win/launch.h"
#include "win/path.h"
#include "win/text.h"

namespace uninstaller {
namespace {

constexpr wchar_t kDisplayName[] = L"DisplayName";
constexpr wchar_t kUninstallString[] = L"UninstallString";
constexpr wchar_t kPublisher[] = L"Publisher";
constexpr wchar_t kDisplayVersion[] = L"DisplayVersion";
constexpr wchar_t kUrlInfoAbout[] = L"URLInfoAbout";

std::wstring GetRegString(const win::Result<win::Key>& key, std::wstring_view name) {
  return key ? key->ReadString(name).value_or({}) : std::wstring();
}

std::wstring OrUnknown(std::wstring text) { return text.empty() ? kUnknown : std::move(text); }

// "20200105" becomes "2020/01/05". Installers also store other forms, which stay as they are.
std::wstring DateCell(std::wstring stored) {
  const auto is_digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
  if (stored.size() == 8 && std::ranges::all_of(stored, is_digit)) {
    stored.insert(6, 1, L'/').insert(4, 1, L'/');
  }
  return OrUnknown(std::move(stored));
}

std::optional<Entry> ReadEntry(const win::Key& parent, const EntryId& id) {
  const auto key = parent.OpenChild(id.name, KEY_QUERY_VALUE);
  Entry entry{.id = id, .command = GetRegString(key, kUninstallString)};
  if (entry.command.empty()) return std::nullopt;
  entry.display_name = GetRegString(key, kDisplayName);
  if (entry.display_name.empty()) return std::nullopt;
  entry.publisher = OrUnknown(GetRegString(key, kPublisher));
  entry.version = OrUnknown(GetRegString(key, kDisplayVersion));
  entry.about = OrUnknown(GetRegString(key, kUrlInfoAbout));
  entry.date = DateCell(GetRegString(key, L"InstallDate"));
  return entry;
}

}  // namespace

win::KeyPath UninstallPath(win::View view) {
  return {HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", view};
}

std::vector<Entry> ListEntries() {
  std::vector<Entry> entries;
  std::set<std::wstring, win::LessNoCase> listed;
  for (const win::View view : kViews) {
    const auto parent = win::Key::Open(UninstallPath(view));
    if (!parent) continue;
    for (const std::wstring& name : parent->SubkeyNames()) {
      if (listed.contains(name)) continue;
      if (std::optional<Entry> entry = ReadEntry(*parent, {name, view})) {
        listed.insert(name);
        entries.push_back(std::move(*entry));
      }
    }
  }
  return entries;
}

Details ReadDetails(const EntryId& id) {
  const auto key = win::Key::Open(id.path(), KEY_QUERY_VALUE);
  const auto trimmed = [&](const wchar_t* name) {
    return OrUnknown(win::Trim(GetRegString(key, name)));
  };
  return {.registry_name = id.name,
          .display_name = OrUnknown(GetRegString(key, kDisplayName)),
          .command = OrUnknown(GetRegString(key, kUninstallString)),
          .publisher = trimmed(kPublisher),
          .version = trimmed(kDisplayVersion),
          .help_link = trimmed(L"HelpLink"),
          .about = trimmed(kUrlInfoAbout),
          .contact = trimmed(L"Contact")};
}

NameAndCommand ReadNameAndCommand(const EntryId& id) {
  const auto key = win::Key::Open(id.path(), KEY_QUERY_VALUE);
  return {GetRegString(key, kDisplayName), GetRegString(key, kUninstallString)};
}

std::wstring IconFileOf(std::wstring_view command) {
  if (!win::Contains(command, L":\\")) return {};
  return win::Replace(command.substr(0, win::FindNoCase(command, L".exe")), L"\"", L"") + L".exe";
}

win::Status StartUninstaller(const EntryId& id) {
  const auto command = win::ReadRegValue(id.path(), kUninstallString);
  if (!command) return command.status();
  if (!command->IsString()) return win::Status(ERROR_UNSUPPORTED_TYPE);
  const std::wstring line = command->Text();
  return win::StartCommandLine(command->type == REG_EXPAND_SZ ? win::ExpandEnvironment(line) : line)
      .status();
}

win::Status WriteEntry(const EntryId& id, const NameAndCommand& values) {
  // An entry that has gone since it was listed is not brought back as one with the command "?".
  const auto key = win::Key::Open(id.path(), KEY_QUERY_VALUE | KEY_SET_VALUE);
  if (!key) return key.status();
  const auto old_name = key->Read(kDisplayName);
  const win::Status named =
      key->WriteString(kDisplayName, values.display_name, win::StringTypeToKeep(old_name));
  if (!named) return named;
  const win::Status status = key->WriteString(kUninstallString, values.command,
                                              win::StringTypeToKeep(key->Read(kUninstallString)));
  if (!status) (old_name ? key->Write(*old_name) : key->DeleteValue(kDisplayName)).Ignore();
  return status;
}

win::Status AddEntry(const std::wstring& name, const NameAndCommand& values) {
  if (name.empty() || win::Contains(name, L"\\")) return win::Status(ERROR_INVALID_NAME);
  for (const win::View view : kViews) {
    const win::Status found = win::Key::Open(EntryId{name, view}.path()).status();
    if (found) return win::Status(ERROR_ALREADY_EXISTS);
    if (!found.NotFound()) return found;
  }
  const EntryId id{name, win::View::k32};
  const win::Status created = win::Key::Create(id.path(), KEY_QUERY_VALUE).status();
  const win::Status status = created ? WriteEntry(id, values) : created;
  if (!status) RemoveEntry(id).Ignore();
  return status;
}

win::Status RemoveEntry(const EntryId& id) {
  const win::Status status = win::DeleteRegKey(id.path());
  return status.NotFound() ? win::Status() : status;
}

}  // namespace uninstaller
