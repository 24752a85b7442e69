#include "apps/cleaners/privacy/toolbox/browser_profiles.h"

#include <windows.h>

#include <wininet.h>

#include "apps/cleaners/privacy/toolbox/wipe.h"
#include "win/listing.h"
#include "win/path.h"
#include "win/text.h"

namespace privacy {
namespace {

using win::JoinPath;

// Only the file that lies there: under Wine a delete by path takes what a host's link leads to.
void Delete(const std::wstring& path) {
  win::DeleteFileLyingThere(path, win::ParentFolder(path).size() + 1).Ignore();
}

void DeleteFilesOf(const std::wstring& folder) {
  for (const std::wstring& path : ListFiles(folder)) Delete(path);
}

std::wstring GetNSProfiles(const std::wstring& roaming) {
  std::wstring profile;
  for (const std::wstring& user : ListSubFolders(JoinPath(roaming, L"Mozilla\\Profiles"))) {
    for (const std::wstring& candidate : ListSubFolders(user)) {
      if (win::EndsWithNoCase(candidate, L".slt")) profile = candidate;
    }
  }
  return profile;
}

}  // namespace

void FireFox::DeleteIn(const std::wstring& profile, std::wstring_view name) {
  Delete(JoinPath(profile, name));
}

// Depending on its version, Firefox keeps the cache in either half of the profile.
void FireFox::Delete_Cache() const {
  DeleteFilesOf(JoinPath(firefox_, L"Cache"));
  DeleteFilesOf(JoinPath(firefox_local_, L"Cache"));
}

void FireFox::Delete_Bookmarks() const { DeleteFilesOf(JoinPath(firefox_, L"bookmarkbackups")); }

void FireFox::CHDelete_cac() const { DeleteFilesOf(JoinPath(chrome_, L"Cache")); }

NetScape::NetScape(const Folders& folders) : profile_(GetNSProfiles(folders.roaming)) {}

std::wstring NetScape::GetCachePath() const { return JoinPath(profile_, L"cache"); }

std::wstring NetScape::GetHistoryFile() const { return JoinPath(profile_, L"history.dat"); }

std::wstring NetScape::GetBookmarksFile() const { return JoinPath(profile_, L"bookmarks.html"); }

void NetScape::Delete_History() const { Delete(GetHistoryFile()); }

void NetScape::Delete_Cache() const { DeleteFilesOf(GetCachePath()); }

void NetScape::Delete_Cookies() const { Delete(JoinPath(profile_, L"cookies.txt")); }

void DeleteIETraces(const std::vector<std::wstring>& selected_addresses) {
  for (const std::wstring& address : selected_addresses) DeleteUrlCacheEntryW(address.c_str());
  Delete(JoinPath(ShellFolder(L"Cache"), L"Content.IE5\\index.dat"));
  for (const std::wstring& path : ListFiles(ShellFolder(L"Cookies"))) {
    path.ends_with(L"index.dat") ? Delete(path) : OverwriteAndDeleteFile(path);
  }
  Delete(JoinPath(ShellFolder(L"History"), L"history.ie5\\index.dat"));
}

}  // namespace privacy
