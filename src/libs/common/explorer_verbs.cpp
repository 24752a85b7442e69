#include "common/explorer_verbs.h"

#include <string>
#include <string_view>

#include "common/language.h"
#include "win/exists.h"
#include "win/path.h"
#include "win/registry.h"
#include "win/remove.h"
#include "win/text.h"

namespace common {
namespace {

struct VerbInfo {
  const wchar_t* program;
  Text caption = {};
  const wchar_t* default_caption = nullptr;  // None: Explorer shows the key's name.
};

// In the order of Verb.
constexpr VerbInfo kVerbs[] = {
    {L"iconswap.exe", Text::ChangeFolderIconVerb, L"PC Vorlen Change Folder Icon"},
    {L"filecloak.exe", Text::EncryptVerb, L"Encrypt/Decrypt with PC Vorlen"},
    {L"filegrinder.exe", Text::ShredVerb, L"Shredder with PC Vorlen"},
    {L"filequery.exe"},
};

// The default value of one key below HKEY_CLASSES_ROOT.
struct Row {
  Verb verb;
  std::wstring_view key;
  std::wstring_view value;
};

constexpr std::wstring_view kCaption = L"<caption>";
constexpr std::wstring_view kCommand = L"<command>";
constexpr std::wstring_view kIcon = L"<icon>";
constexpr std::wstring_view kEveryFile = L"*\\SHELL\\";

constexpr Row kRows[] = {
    {Verb::kChangeFolderIcon, L"PC_Vorlen_2014_Change_Folder_Icon", L"Change Folder Icon"},
    {Verb::kChangeFolderIcon, L"PC_Vorlen_2014_Change_Folder_Icon\\shell", L"Unlock"},
    {Verb::kChangeFolderIcon, L"PC_Vorlen_2014_Change_Folder_Icon\\shell\\unlock\\command",
     kCommand},
    {Verb::kChangeFolderIcon, L"directory\\shell\\<caption>\\command", kCommand},
    {Verb::kEncrypt, L"*\\SHELL\\DIVuvudor", kCaption},
    {Verb::kEncrypt, L"*\\SHELL\\DIVuvudor\\Command", kCommand},
    {Verb::kEncrypt, L".ecp", L"PC_Vorlen 2014_Encrypt_File"},
    {Verb::kEncrypt, L"PC_Vorlen 2014_Encrypt_File", L"PC_Vorlen 2014_Encrypt_File"},
    {Verb::kEncrypt,
     L"PC_Vorlen 2014_Encrypt_File\\shell\\Open With PC_Vorlen 2014 Encrypt/Decrypt File\\command",
     kCommand},
    {Verb::kEncrypt, L"PC_Vorlen 2014_Encrypt_File\\DefaultIcon", kIcon},
    {Verb::kShred, L"*\\SHELL\\ZERizuzari", kCaption},
    {Verb::kShred, L"*\\SHELL\\ZERizuzari\\Command", kCommand},
    {Verb::kSearchFolder, L"directory\\shell\\filequery\\command", kCommand},
};

std::wstring CaptionOf(const VerbInfo& info) {
  if (!info.default_caption) return {};
  return TextOf(info.caption).empty() ? info.default_caption : TextOf(info.caption);
}

bool IsValidKeyPath(std::wstring_view key) {
  return !key.starts_with(L'\\') && !key.ends_with(L'\\') && !win::Contains(key, L"\\\\");
}

void WriteKeyValue(const std::wstring& key, std::wstring_view value) {
  if (IsValidKeyPath(key)) win::WriteRegString({HKEY_CLASSES_ROOT, key}, L"", value).Ignore();
}

}  // namespace

void RegisterVerb(Verb verb) {
  const VerbInfo& info = kVerbs[static_cast<int>(verb)];
  const std::wstring program = win::InProgramFolder(info.program);
  if (verb == Verb::kChangeFolderIcon && !win::IsFile(program)) return;

  const std::wstring caption = CaptionOf(info);
  for (const Row& row : kRows) {
    if (row.verb != verb) continue;
    std::wstring value(row.value);
    if (row.value == kCaption) value = caption;
    if (row.value == kCommand) value = L'"' + program + L"\" \"%1\"";
    if (row.value == kIcon) value = win::InProgramFolder(L"enc.ico");
    // A backslash in a translated caption would make it two keys.
    WriteKeyValue(win::Replace(row.key, kCaption, win::Replace(caption, L"\\", L"/")), value);
  }
}

bool RemoveVerbIfAsked(Verb verb, std::wstring_view argument) {
  if (argument != L"%1" && argument != L"%2") return false;
  // Backwards, since a key can only go after its subkey.
  for (auto row = std::rbegin(kRows); row != std::rend(kRows); ++row) {
    if (row->verb == verb && row->key.starts_with(kEveryFile)) {
      win::DeleteRegKey({HKEY_CLASSES_ROOT, std::wstring(row->key)}).Ignore();
    }
  }
  if (argument == L"%1") win::Remove(win::InProgramFolder(L"Encrypt")).Ignore();
  return true;
}

}  // namespace common
