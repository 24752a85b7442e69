#include "apps/cleaners/shortcuts/shortcut_rules.h"

#include <shlobj.h>

#include <algorithm>

#include "win/drives.h"
#include "win/path.h"
#include "win/shortcut.h"
#include "win/text.h"

namespace cleaners {
namespace {

bool Mentions(const std::wstring& target, const std::wstring& folder) {
  return !folder.empty() && win::Contains(target, folder);
}

bool HoldsVariable(const std::wstring& text) { return std::ranges::count(text, L'%') >= 2; }

// Its shortcuts go by its own drive letters, which are not ours.
bool BelongsToAnotherWindows(const std::wstring& folder) {
  constexpr std::wstring_view kSystemFolders[] = {L"Users", L"ProgramData", L"Windows"};
  const auto is_it = [&](std::wstring_view name) {
    return win::EqualsNoCase(BelowRoot(folder), name);
  };
  if (std::ranges::none_of(kSystemFolders, is_it)) return false;
  const std::wstring root = win::PathRoot(folder);
  return !win::EqualsNoCase(root, win::WindowsDrive()) &&
         win::IsFolder(win::JoinPath(root, L"Windows\\System32\\config"));
}

}  // namespace

ShortcutRules::ShortcutRules(const Exceptions& exceptions)
    : exceptions_(exceptions),
      system_root_(win::Environment(L"systemroot")),
      program_files_(win::Environment(L"ProgramFiles")),
      profiles_(win::KnownFolder(FOLDERID_UserProfiles)),
      own_profile_(win::KnownFolder(FOLDERID_Profile)),
      public_profile_(win::KnownFolder(FOLDERID_Public)) {}

void ShortcutRules::SetUp(cScanDirectories& walker) const { walker.SetFilter(L"*.lnk"); }

bool ShortcutRules::IsOffLimits(const std::wstring& folder) const {
  return win::IsUnder(BelowRoot(folder), L"$Recycle.Bin") || BelongsToAnotherWindows(folder);
}

std::optional<Finding> ShortcutRules::Judge(const win::FileInfo& file) {
  if (exceptions_.Protects(file.path)) return std::nullopt;
  std::wstring target = GetLinkTarget(file);
  if (target.empty() || CheckPath(target)) return std::nullopt;
  return Finding{file, std::move(target)};
}

bool ShortcutRules::CheckPath(const std::wstring& target) {
  const auto missing = [this](const std::wstring& path) {
    return presence_.Test(path) == win::Presence::kMissing;
  };
  if (Mentions(target, system_root_) || !missing(target)) return true;
  return Mentions(target, program_files_) && !missing(win::Replace(target, L" (x86)", L""));
}

std::wstring ShortcutRules::GetLinkTarget(const win::FileInfo& file) const {
  if (file.attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) return {};
  const win::Result<win::Shortcut> shortcut = win::ReadShortcut(file.path);
  if (!shortcut) return {};
  // Our variables say nothing about where another user's lead. Nor do our folders: on loading,
  // the shell moves a target in that user's Documents or AppData into ours.
  const bool read_as_ours =
      HoldsVariable(shortcut->stored_target) || win::IsUnder(shortcut->target, own_profile_);
  if (read_as_ours && BelongsToAnotherUser(file.path)) return {};
  return shortcut->target;
}

bool ShortcutRules::BelongsToAnotherUser(const std::wstring& path) const {
  return win::IsUnder(path, profiles_) && !win::IsUnder(path, own_profile_) &&
         !win::IsUnder(path, public_profile_);
}

}  // namespace cleaners
