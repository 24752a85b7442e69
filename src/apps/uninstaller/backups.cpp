#include "apps/uninstaller/backups.h"

#include <algorithm>

#include "win/file.h"
#include "win/listings.h"
#include "win/path.h"
#include "win/reg_file.h"
#include "win/text.h"

namespace uninstaller {
namespace {

constexpr wchar_t kExtension[] = L".reg";

}  // namespace

win::Result<std::wstring> ExportEntry(const EntryId& id) {
  const auto sections = win::ExportRegSections(id.path());
  if (!sections) return sections.status();
  return win::RegFileText(*sections);
}

win::Result<std::wstring> ExportAllEntries() {
  std::wstring all;
  for (const win::View view : kViews) {
    if (win::Key::Open(UninstallPath(view)).status().NotFound()) continue;
    const auto sections = win::ExportRegSections(UninstallPath(view));
    if (!sections) return sections.status();
    all += *sections;
  }
  return win::RegFileText(all);
}

std::wstring BackupFolder() { return win::InProgramFolder(L"Backup Registry"); }

win::Result<std::wstring> BackupPathFor(std::wstring_view name) {
  const std::wstring file = win::ToLower(name) + kExtension;
  if (!win::IsValidFileName(file)) return win::Status(ERROR_INVALID_NAME);
  return win::JoinPath(BackupFolder(), file);
}

win::Status SaveBackup(std::wstring_view path, const std::wstring& text) {
  if (const win::Status status = win::CreateFolders(win::ParentFolder(path)); !status)
    return status;
  const std::wstring content = text + L"\r\n";
  // The box may hold a file of the older format, which was put into the folder by hand.
  const bool ansi = text.starts_with(win::kAnsiRegFileHeader);
  return win::RewriteFile(path, ansi ? win::EncodeText(content) : win::EncodeUtf16(content));
}

std::vector<std::wstring> ListBackups() {
  // An entry is backed up once under its own name, so no later write to it would clear what a
  // killed one left: the listing does.
  win::ClearAbandonedWrites(BackupFolder(), kExtension);
  std::vector<std::wstring> paths;
  for (const win::FileInfo& file : win::FilesEndingIn(BackupFolder(), kExtension)) {
    paths.push_back(file.path);
  }
  std::ranges::sort(paths,
                    [](const auto& a, const auto& b) { return win::CompareForDisplay(a, b) < 0; });
  return paths;
}

}  // namespace uninstaller
