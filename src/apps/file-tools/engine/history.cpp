#include "apps/file-tools/engine/history.h"

#include "common/list_file.h"
#include "win/path.h"

namespace file_tools {

std::wstring SearchHistory::SharedFile() { return win::InProgramFolder(L"sHistory.hst"); }

SearchHistory::SearchHistory(std::wstring file)
    : file_(std::move(file)), entries_(common::LoadListFile(file_)) {}

void SearchHistory::Remember(const std::wstring& text) {
  std::erase(entries_, text);
  entries_.push_back(text);
  // A history that cannot be saved is no reason not to search.
  common::SaveListFile(file_, {entries_.rbegin(), entries_.rend()}).Ignore();
}

}  // namespace file_tools
