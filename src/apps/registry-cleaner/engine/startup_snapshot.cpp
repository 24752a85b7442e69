#include "apps/registry-cleaner/engine/startup_snapshot.h"

#include "apps/registry-cleaner/engine/problem.h"
#include "common/list_file.h"
#include "win/exists.h"
#include "win/text.h"

namespace registry_cleaner {

win::Status SnapshotStartupEntries(std::wstring_view file) {
  if (win::Exists(file)) return {};
  constexpr wchar_t kWindowsKey[] = LR"(Software\Microsoft\Windows\CurrentVersion)";
  const win::KeyPath user{HKEY_CURRENT_USER, kWindowsKey};
  const win::KeyPath machine{HKEY_LOCAL_MACHINE, kWindowsKey};

  std::vector<std::wstring> lines;
  for (const win::KeyPath& path :
       {user.Child(L"Run"), user.Child(L"RunOnce"), machine.Child(L"Run"),
        machine.Child(L"RunOnce"), machine.Child(L"RunOnceEx"), machine.Child(L"RunServices")}) {
    const auto key = win::Key::Open(path);
    if (!key) continue;
    for (const win::RegValue& value : key->Values()) {
      lines.push_back(win::Join(
          {win::RootKeyName(path.root), path.subkey, value.name, DataText(value)}, L"<^*.*^>"));
    }
  }
  return common::SaveListFile(file, lines);
}

}  // namespace registry_cleaner
