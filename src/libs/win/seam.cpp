#include "win/seam.h"

#include "win/file.h"
#include "win/path.h"
#include "win/text.h"

namespace win::seam {

bool UnderWine() {
  static const bool under_wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
  return under_wine;
}

std::wstring FilePath(std::wstring_view name) {
  // On Windows a mere variable must not make an elevated program write where it is told to.
  return UnderWine() ? JoinPath(Environment(kFolderVariable), name) : L"";
}

bool Record(std::wstring_view name, std::wstring_view line) {
  const std::wstring path = FilePath(name);
  if (path.empty()) return false;
  AppendToFile(path, AsBytes(ToUtf8(line) + "\r\n")).Ignore();
  return true;
}

}  // namespace win::seam
