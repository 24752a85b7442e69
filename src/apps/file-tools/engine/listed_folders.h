// The listed folders of a result table, whose listings follow the tool's own acts in them. A folder
// that an act takes an entry out of has changed, and yet it is still the folder that was found: it
// is listed anew, but only where all else that it holds is as it was just before the act. Whatever
// another program did in it meanwhile (an entry added, removed, renamed or changed) leaves the old
// listing, by which the folder is spared later as changed.
//
//   ListedFolders folders(&table);
//   for (const win::Listing& file : files) {
//     folders.Acting(file.path);
//     Act(file);
//   }
//   folders.Settle();
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/file-tools/engine/result_table.h"
#include "win/handle.h"
#include "win/held.h"
#include "win/text.h"

namespace file_tools {

class ListedFolders {
 public:
  // Without a table, nothing is followed.
  explicit ListedFolders(ResultTable* table);
  ~ListedFolders() { Settle(); }
  ListedFolders(const ListedFolders&) = delete;
  ListedFolders& operator=(const ListedFolders&) = delete;

  // Just before an act on `path`: its folder, where listed and still as listed, is held, and what
  // it holds is read through that handle. All acts of one command in a folder settle together.
  void Acting(const std::wstring& path);
  // Once the acts are over: each folder is read again through the same handle, and listed anew
  // where it differs from before only by acted entries that have gone, and by folders within that
  // were listed anew, whose entries show the times that they were listed with.
  void Settle();

 private:
  // A folder acted in, held since its check, what it held then, by name, and the names acted on.
  struct Acts {
    win::UniqueHandle held;
    std::wstring path;
    std::vector<win::FolderEntry> before;
    std::vector<std::wstring> acted;
  };

  ResultTable* table_;
  std::map<std::wstring, ResultTable::Id, win::LessNoCase> ids_;
  std::map<ResultTable::Id, Acts> acts_;
  // Those looked at since the last settling, followed or not.
  std::set<ResultTable::Id> passed_;
};

}  // namespace file_tools
