// Deletes single kinds of a browser's data. Without a profile nothing is deleted, and what fails
// is passed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/cleaners/privacy/engine/folders.h"

namespace privacy {

// Firefox's first profile and Chrome's default one.
class FireFox {
 public:
  explicit FireFox(const Folders& folders = Folders::OfUser())
      : firefox_(folders[Base::kFirefoxRoaming]),
        firefox_local_(folders[Base::kFirefoxLocal]),
        chrome_(folders[Base::kChromeProfile]) {}

  // The bookmarks go with it.
  void Delete_History() const { DeleteIn(firefox_, L"places.sqlite"); }
  void Delete_Cache() const;
  void Delete_download() const { DeleteIn(firefox_, L"downloads.sqlite"); }
  void Delete_Search() const { DeleteIn(firefox_, L"formhistory.sqlite"); }
  void Delete_Cookies() const { DeleteIn(firefox_, L"cookies.sqlite"); }
  void Delete_Bookmarks() const;

  void CHDelete_History() const { DeleteIn(chrome_, L"History"); }
  void CHDelete_Bookmarks() const { DeleteIn(chrome_, L"Bookmarks"); }
  void CHDelete_Cookies() const { DeleteIn(chrome_, L"Cookies"); }
  void CHDelete_VisitedLinks() const { DeleteIn(chrome_, L"Visited Links"); }
  void CHDelete_ArchivedHistory() const { DeleteIn(chrome_, L"Archived History"); }
  void CHDelete_WebData() const { DeleteIn(chrome_, L"Web Data"); }
  void CHDelete_Thumbnails() const { DeleteIn(chrome_, L"Thumbnails"); }
  void CHDelete_LastSession() const { DeleteIn(chrome_, L"Last Session"); }
  void CHDelete_CurrentSession() const { DeleteIn(chrome_, L"Current Session"); }
  void CHDelete_cac() const;

 private:
  static void DeleteIn(const std::wstring& profile, std::wstring_view name);

  std::wstring firefox_;
  std::wstring firefox_local_;
  std::wstring chrome_;
};

// The last ".slt" profile of Netscape or an old Mozilla.
class NetScape {
 public:
  explicit NetScape(const Folders& folders = Folders::OfUser());

  std::wstring GetCachePath() const;
  std::wstring GetHistoryFile() const;
  std::wstring GetBookmarksFile() const;

  void Delete_History() const;
  void Delete_Cache() const;
  void Delete_Cookies() const;

 private:
  std::wstring profile_;
};

// Takes the given addresses out of the URL cache, overwrites and deletes the cookies, and deletes
// the indexes of the cache and the history.
void DeleteIETraces(const std::vector<std::wstring>& selected_addresses);

}  // namespace privacy
