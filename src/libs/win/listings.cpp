#include "win/listings.h"

#include <algorithm>

#include "win/process.h"
#include "win/text.h"
#include "win/walk.h"

namespace win {

std::vector<FileInfo> FilesEndingIn(std::wstring_view folder, std::wstring_view extension) {
  std::vector<FileInfo> files = ListFolder(folder).value_or({});
  std::erase_if(files, [&](const FileInfo& file) {
    return file.IsFolder() || !EndsWithNoCase(file.path, extension);
  });
  std::ranges::sort(files, LessNoCase(), &FileInfo::path);
  return files;
}

std::vector<std::wstring> RunningPrograms() {
  std::vector<std::wstring> paths;
  for (const ProcessEntry& entry : ListProcesses()) {
    const auto process = Process::Open(entry.id);
    if (!process) continue;
    if (auto path = process->Path()) paths.push_back(std::move(*path));
  }
  return paths;
}

}  // namespace win
