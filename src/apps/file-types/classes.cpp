/*
 * Reads, changes, deletes and exports file types in the registry. ReadFileType follows an
 * extension to its type key and collects the verbs below that key's "shell"; SaveVerb writes such
 * a verb back. Reading turns missing values into empty text, while the functions that change or
 * export something check what they can before they start and report failures.
 */
#include "apps/file-types/classes.h"

#include <algorithm>

#include "win/file.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/registry.h"
#include "win/remove.h"
#include "win/rounding.h"
#include "win/text.h"

namespace file_types {
namespace {

constexpr size_t kUsualExtensions = 600;
constexpr wchar_t kCommand[] = L"\\command";

win::KeyPath ClassKey(std::wstring key) { return {HKEY_CLASSES_ROOT, std::move(key)}; }

std::wstring ReadStringValue(const std::wstring& key, std::wstring_view name = {}) {
  // Any failed read ends up as empty text, so callers cannot tell a missing value from an empty
  // one. Without a name this reads the key's default value.
  return win::ReadRegString(ClassKey(key), name).value_or({});
}

// A value that is no text was shown as empty, so writing over it would lose what nobody saw.
win::Status WriteDefault(const win::Key& key, const std::wstring& text) {
  const auto old = key.Read({});
  if (old && !old->IsString()) return win::Status(ERROR_UNSUPPORTED_TYPE);
  return key.WriteString({}, text, win::StringTypeToKeep(old));
}

// HKEY_CLASSES_ROOT lays the user's classes over the machine's, so deleting a key that both have
// only uncovers the second. DeleteRegTree is also what refuses an empty path.
win::Status DeleteBothCopies(const win::KeyPath& path) {
  constexpr int kCopies = 2;
  for (int copy = 0; copy < kCopies; ++copy) {
    if (const win::Status status = win::DeleteRegTree(path); !status) return status;
    // A key with a single copy is gone after the first pass. One that the user and the machine
    // both have still opens, and the second pass deletes the other copy.
    if (win::Key::Open(path).status().NotFound()) return {};
  }
  return win::Status(ERROR_CANTWRITE);
}

}  // namespace

std::vector<std::wstring> ListExtensions(const std::function<bool(size_t found)>& on_key) {
  std::vector<std::wstring> extensions;
  const auto root = win::Key::Open(ClassKey({}));
  for (uint32_t index = 0; root; ++index) {
    auto name = root->SubkeyAt(index);
    // The number of subkeys is not asked for: the first index without a name ends the list.
    if (!name) break;
    if (name->starts_with(L'.')) extensions.push_back(std::move(*name));
    if (!on_key(extensions.size())) break;
  }
  return extensions;
}

// 300 extensions give 50 percent; anything above 600 stays at 100.
int LoadingPercent(size_t found) { return std::min(100, win::Percent(found, kUsualExtensions)); }

FileType ReadFileType(const std::wstring& extension) {
  FileType type{.extension = extension,
                .type_key = ReadStringValue(extension),
                .content_type = ReadStringValue(extension, L"content type")};
  // If ".txt" names "txtfile", icon and verbs come from "txtfile"; if it names nothing, they come
  // from ".txt" itself.
  const std::wstring& key = type.type_key.empty() ? extension : type.type_key;
  const std::wstring shell = key + L"\\shell";
  type.default_icon = ReadStringValue(key + L"\\DefaultIcon");
  type.default_action = ReadStringValue(shell);
  if (const auto verbs = win::Key::Open(ClassKey(shell))) {
    for (const std::wstring& name : verbs->SubkeyNames()) {
      type.verbs.push_back(ReadVerb(shell, name));
    }
  }
  return type;
}

Verb ReadVerb(const std::wstring& parent, const std::wstring& name) {
  Verb verb{parent, name};
  verb.text = ReadStringValue(verb.key());
  if (verb.text.empty()) verb.text = name;
  verb.command = ReadStringValue(verb.key() + kCommand);
  return verb;
}

win::Status SaveVerb(const Verb& verb) {
  constexpr REGSAM kAccess = KEY_QUERY_VALUE | KEY_SET_VALUE;
  // Both keys are opened for writing before either is written, so a refusal on one leaves both
  // texts alone.
  const auto key = win::Key::Open(ClassKey(verb.key()), kAccess);
  if (!key) return key.status();
  const auto command = win::Key::Open(ClassKey(verb.key() + kCommand), kAccess);
  if (!command && !command.status().NotFound()) return command.status();

  const auto old_text = key->Read({});
  if (const win::Status status = WriteDefault(*key, verb.text); !status || !command) return status;
  const win::Status status = WriteDefault(*command, verb.command);
  // The second write failed, so the first is undone: the old text returns, or the value is deleted
  // if none could be read. The caller gets the error of the failed write, not of the undoing.
  if (!status) (old_text ? key->Write(*old_text) : key->DeleteValue({})).Ignore();
  return status;
}

std::vector<std::wstring> DeleteKeyTree(std::wstring_view key) {
  if (key.ends_with(L'\\')) key.remove_suffix(1);
  const win::KeyPath path = ClassKey(std::wstring(key));
  const win::Status opened = win::Key::Open(path, KEY_ALL_ACCESS).status();
  if (opened.NotFound()) return {};

  std::vector<std::wstring> complaints;
  // Key and parent are both tried before anything is deleted, so the user hears of both problems
  // at once. A key directly below the root, such as ".txt", has no parent to try.
  if (!opened) complaints.push_back(L"Error opening key '" + path.subkey + L"'");
  const size_t slash = key.rfind(L'\\');
  if (slash != key.npos &&
      !win::Key::Open(ClassKey(path.subkey.substr(0, slash)), KEY_ALL_ACCESS)) {
    complaints.push_back(L"Error opening parent key");
  }
  if (!complaints.empty()) return complaints;
  if (const win::Status status = DeleteBothCopies(path); !status) {
    complaints.push_back(status.Text());
  }
  return complaints;
}

bool CanExport(std::wstring_view key) { return !key.empty() && !win::Contains(key, L"\""); }

win::Status ExportKey(const std::wstring& key, const std::wstring& file,
                      const std::function<void(const win::Process&)>& wait) {
  if (!CanExport(key)) return win::Status(ERROR_INVALID_NAME);
  if (const win::Status status = win::Key::Open(ClassKey(key)).status(); !status) return status;

  // The editor reports nothing, so only a file that was not there before shows that it has worked.
  const std::wstring fresh = win::Format(L"{}.{}.tmp", file, GetCurrentProcessId());
  // Creating the file shows that the name is free and the folder can be written to. The probe is
  // closed at the end of this statement, before the file is removed again.
  if (const auto probe = win::File::Open(fresh, win::File::Mode::kCreateNew); !probe) {
    return probe.status();
  }
  // Set up only after the probe has succeeded, so a file that was already there under this name is
  // not deleted.
  const win::ScopeExit tidy([&] { win::Remove(fresh).Ignore(); });
  if (const win::Removal removal = win::Remove(fresh); !removal.gone()) return removal.status;

  const auto editor = win::StartProgram(win::WindowsProgram(L"regedit.exe"),
                                        {.arguments = {L"/e", fresh, ClassKey(key).Text()}});
  if (!editor) return editor.status();
  wait(*editor);
  const auto written = win::QueryFile(fresh);
  // An editor still running after `wait` may not have finished its file, so that counts as a
  // failure too.
  if (editor->IsRunning() || !written || written->size == 0) return win::Status(ERROR_CANNOT_MAKE);
  // The target is first touched here, so every earlier return leaves it as it was.
  return win::MovePath(fresh, file, win::IfExists::kReplace);
}

}  // namespace file_types
