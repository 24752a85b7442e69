// The tests on which a finding's verdict rests: what a path looks like, what its variables stand
// for, and whether it is certainly gone.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "win/exists.h"

namespace registry_cleaner {

// True for the shape of a local path that begins with a drive letter.
bool IsFilePath(std::wstring_view text);
// True when the text holds a word that marks an entry of Windows itself.
bool IsKnownSafeData(std::wstring_view text);
// True for the names of values that record where something once came from.
bool IsDirectoryValueName(std::wstring_view name);
// True when the text holds one of the variables that ExpandPathVariables knows.
bool HasPathVariable(std::wstring_view text);
// True when the text holds any name between two percent signs.
bool HasAnyVariable(std::wstring_view text);

// The folders that path variables stand for.
struct SystemFolders {
  std::wstring windows;
  std::wstring system_root;  // The Windows folder as the environment spells it.
  std::wstring temp;
  std::wstring tmp;
  std::wstring program_files;
  std::wstring common_files;
  std::wstring device_path;
  std::wstring media;
  std::wstring wallpaper;
  std::wstring system_drive;
  std::wstring user_profile;
  std::wstring all_users_profile;
  std::wstring app_data;
  std::wstring local_app_data;
  std::wstring office;  // Of a Click-to-Run installation.

  // The same variables as a 32-bit program sees them.
  SystemFolders For32Bit() const;
};

SystemFolders LoadSystemFolders();

// One pass from left to right; unknown variables stay as they are.
std::wstring ExpandPathVariables(std::wstring_view text, const SystemFolders& folders);

// Asks the file system, and remembers recent answers: one value takes up to dozens of questions,
// and many values name the same file.
class PathTester {
 public:
  explicit PathTester(SystemFolders folders);

  const SystemFolders& folders() const { return folders_; }

  // True only for a well-formed drive path that is certainly not there. A percent sign may stand
  // for anything (a variable, a counter, an escaped blank), so a path with one is never missing.
  bool IsMissing(std::wstring_view path);
  // True for a well-formed drive path that is there, or about which nothing can be known. Text
  // that cannot name a file, such as a whole command line with quotes, is neither this nor missing.
  bool CheckPathExist(std::wstring_view path);
  // As CheckPathExist, but false for a folder.
  bool IsFile(std::wstring_view path);
  // True when the path exists with the extension of a program or a library added.
  bool ExistsWithProgramExtension(std::wstring_view path);

 private:
  // Some programs that ask for a file below `folder` are given the one below `actual`.
  struct Redirection {
    std::wstring folder;
    std::wstring actual;
  };

  // The places where a program may mean `path` to be.
  std::vector<std::wstring> Places(std::wstring_view path) const;
  bool IsGone(const std::wstring& place);

  SystemFolders folders_;
  std::vector<Redirection> redirections_;
  win::PresenceTester presence_;
  std::unordered_map<std::wstring, bool> gone_;
};

}  // namespace registry_cleaner
