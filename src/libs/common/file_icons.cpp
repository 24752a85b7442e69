#include "common/file_icons.h"

#include <shellapi.h>

#include <algorithm>

#include "win/com.h"
#include "win/drives.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/path.h"
#include "win/text.h"

namespace common {
namespace {

constexpr wchar_t kAnyProgram[] = L"program.exe";

UINT SizeFlag(IconSize size) {
  return size == IconSize::kSmall ? SHGFI_SMALLICON : SHGFI_LARGEICON;
}

// Goes by the extension alone and never touches the disk.
DWORD_PTR AskByName(const wchar_t* name, DWORD attributes, UINT flags, SHFILEINFOW& info) {
  const win::ComScope com;
  return SHGetFileInfoW(name, attributes, &info, sizeof info, flags | SHGFI_USEFILEATTRIBUTES);
}

bool AskAboutFile(std::wstring_view path, UINT flags, SHFILEINFOW& info) {
  const win::QuietErrors quiet;
  if (!win::Exists(path)) return false;
  const win::ComScope com;
  if (path.size() < MAX_PATH &&
      SHGetFileInfoW(std::wstring(path).c_str(), 0, &info, sizeof info, flags)) {
    return true;
  }
  // The shell cannot parse every path that exists, a long one for instance.
  const DWORD attributes = win::IsFolder(path) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  return AskByName((L"file" + win::Extension(path)).c_str(), attributes, flags, info);
}

// Most files show the icon of their type. Folders, and files of these types, can have their own.
bool HasIconOfItsType(std::wstring_view path, std::wstring_view extension) {
  constexpr std::wstring_view kOwnIcon[] = {
      L"",     L".exe", L".scr", L".cpl", L".msc",     L".ico",       L".cur",
      L".ani", L".lnk", L".url", L".pif", L".website", L".appref-ms", L".library-ms"};
  return std::ranges::find(kOwnIcon, extension) == std::end(kOwnIcon) &&
         !(win::Attributes(path).value_or(FILE_ATTRIBUTE_DIRECTORY) & FILE_ATTRIBUTE_DIRECTORY);
}

UINT IconFlags(const cGetFileIcon& kind) {
  return SHGFI_ICON | SizeFlag(kind.IconType) | (kind.LinkOverlay ? SHGFI_LINKOVERLAY : 0) |
         (kind.Selected ? SHGFI_SELECTED : 0) | (kind.OpenState ? SHGFI_OPENICON : 0);
}

}  // namespace

win::UniqueIcon cGetFileIcon::Icon(std::wstring_view path) const {
  SHFILEINFOW info{};
  return win::UniqueIcon(AskAboutFile(path, IconFlags(*this), info) ? info.hIcon : nullptr);
}

win::UniqueIcon cGetFileIcon::DefaultProgramIcon() const {
  SHFILEINFOW info{};
  AskByName(kAnyProgram, FILE_ATTRIBUTE_NORMAL, IconFlags(*this), info);
  return win::UniqueIcon(info.hIcon);
}

win::UniqueIcon ProgramIcon(std::wstring_view path) {
  const cGetFileIcon icons;
  win::UniqueIcon own = icons.Icon(path);
  return own ? std::move(own) : icons.DefaultProgramIcon();
}

HIMAGELIST SystemImageList(IconSize size) {
  SHFILEINFOW info{};
  return reinterpret_cast<HIMAGELIST>(
      AskByName(kAnyProgram, FILE_ATTRIBUTE_NORMAL, SHGFI_SYSICONINDEX | SizeFlag(size), info));
}

ShellFileType DescribeExtension(std::wstring_view extension) {
  SHFILEINFOW info{};
  const std::wstring name = std::wstring(L"file").append(extension);
  if (name.size() >= MAX_PATH ||
      !AskByName(name.c_str(), FILE_ATTRIBUTE_NORMAL, SHGFI_SYSICONINDEX | SHGFI_TYPENAME, info)) {
    return {};
  }
  return {info.iIcon, info.szTypeName};
}

win::UniqueIcon SystemIcon(int index, IconSize size) {
  if (index < 0) return {};
  return win::UniqueIcon(ImageList_GetIcon(SystemImageList(size), index, ILD_TRANSPARENT));
}

int ShellIcons::IndexOf(std::wstring_view path) {
  if (const auto found = known_.find(std::wstring(path)); found != known_.end()) {
    return found->second;
  }
  int index = kNone;
  const std::wstring extension = win::ToLower(win::Extension(path));
  if (HasIconOfItsType(path, extension)) {
    // Asking the shell takes milliseconds, so one answer serves the whole type.
    const auto [type, is_new] = known_.try_emplace(L"*" + extension);
    if (is_new) type->second = DescribeExtension(extension).icon;
    index = type->second;
  }
  SHFILEINFOW info{};
  if (index == kNone && AskAboutFile(path, SHGFI_SYSICONINDEX, info)) index = info.iIcon;
  known_.emplace(path, index);
  return index;
}

int ShellIcons::ProgramIndexOf(std::wstring_view path) {
  if (const int index = IndexOf(path); index != kNone) return index;
  SHFILEINFOW info{};
  return AskByName(kAnyProgram, FILE_ATTRIBUTE_NORMAL, SHGFI_SYSICONINDEX, info) ? info.iIcon
                                                                                 : kNone;
}

}  // namespace common
