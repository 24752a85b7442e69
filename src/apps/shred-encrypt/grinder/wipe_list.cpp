#include "apps/shred-encrypt/grinder/wipe_list.h"

#include "apps/shred-encrypt/grinder/wipe.h"
#include "win/path.h"
#include "win/rounding.h"
#include "win/walk.h"

namespace shred {

std::wstring ListedFile::SizeText() const {
  if (too_large()) return {};
  const auto size = static_cast<double>(info.size);
  if (size < 1 << 10) return std::to_wstring(info.size) + L" Byte";
  if (size < 1 << 20) return win::EvenRoundedText(size / (1 << 10), 2) + L" KB";
  if (size < 1 << 30) return win::EvenRoundedText(size / (1 << 20), 2) + L" MB";
  return win::EvenRoundedText(size / (1 << 30), 2) + L" GB";
}

win::Result<ListedFile> ReadFileDetails(const std::wstring& path) {
  const win::Result<win::FileInfo> info = win::QueryFile(path);
  if (!info) return info.status();
  if (info->is_link) return win::Status(kLinkRefused);
  const auto file = win::File::Open(path);
  if (!file) return file.status();
  // What the erase will compare with comes from the file that was opened, not from the name.
  BY_HANDLE_FILE_INFORMATION opened;
  FILE_BASIC_INFO basic;
  if (!GetFileInformationByHandle(file->get(), &opened) ||
      !GetFileInformationByHandleEx(file->get(), FileBasicInfo, &basic, sizeof basic)) {
    return win::Status::LastError();
  }
  ListedFile listed{.info = *info,
                    .chosen_folder_end = info->path.rfind(L'\\') + 1,
                    .id = {opened.dwVolumeSerialNumber,
                           uint64_t{opened.nFileIndexHigh} << 32 | opened.nFileIndexLow}};
  listed.info.attributes = opened.dwFileAttributes;
  listed.info.created = opened.ftCreationTime;
  listed.info.modified = opened.ftLastWriteTime;
  listed.info.size = uint64_t{opened.nFileSizeHigh} << 32 | opened.nFileSizeLow;
  listed.info.changed = {static_cast<DWORD>(basic.ChangeTime.QuadPart),
                         static_cast<DWORD>(basic.ChangeTime.QuadPart >> 32)};
  return listed;
}

std::vector<Failure> AddFolderFiles(const std::wstring& folder, std::vector<ListedFile>& files,
                                    const std::function<bool()>& keep_going) {
  // The walk would enter the folder it starts from even when that is a link.
  if (const auto info = win::QueryFile(folder); info && info->is_link) {
    return {{folder, win::Status(kLinkRefused)}};
  }
  std::vector<Failure> failures;
  size_t start = 0;
  const auto on_enter = [&](std::wstring_view entered) {
    if (start == 0) start = win::JoinPath(entered, {}).size();
    return win::Step::kContinue;
  };
  const auto list = [&](const win::FileInfo& entry) {
    if (!entry.IsFolder() && !entry.is_link) {
      const auto file = win::File::Open(entry.path);
      file ? files.push_back({.info = entry, .chosen_folder_end = start, .id = entry.id})
           : failures.push_back({entry.path, file.status()});
    }
    return !keep_going || keep_going() ? win::Step::kContinue : win::Step::kStop;
  };
  const auto note = [&](std::wstring_view path, win::Status why) {
    failures.push_back({std::wstring(path), why});
  };
  const win::Status status = win::Walk(folder, {.on_entry = list,
                                                .on_enter = on_enter,
                                                .on_unreadable = note,
                                                .descend_at_once = true,
                                                .file_ids = true});
  if (!status && status.code() != ERROR_CANCELLED && failures.empty()) note(folder, status);
  return failures;
}

}  // namespace shred
