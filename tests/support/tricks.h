// The tricks that a hostile program or an unlucky machine plays on a file between its listing and
// the act on it. Each makes a scene: a walked folder with the listed file or folder, and the user's
// own files, which no act may touch.
//
//   support::Scene scene;
//   support::ReplacedUnderItsNumber(scene);
//   Act(scene.listed);
//   EXPECT_EQ(scene.UsersFilesNow(), scene.users);
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "support/files.h"
#include "win/listing.h"

namespace support {

class Scene {
 public:
  // Lists NAME as a walk of the tree with ids lists it, and takes it for the listed one.
  void List(const std::wstring& name);
  // A file of the user's, whose content no act may change.
  std::wstring UsersFile(const std::wstring& path, std::string_view content);
  std::map<std::wstring, std::string> UsersFilesNow() const;

  const TempTree tree, keep;
  win::Listing listed;
  // Where the listed file or folder lies after the trick, once the act has done nothing.
  std::wstring listed_now;
  std::map<std::wstring, std::string> users;
  // For an act that has a hook in the middle of its work.
  std::function<void()> during;
  // For an act that holds the way to the listed file: between the hold and the file's open.
  std::function<void()> once_held;
  // Another program's handle on the listed file.
  std::optional<HeldOpen> open_elsewhere;
};

// Each lists its file or folder, then plays its trick.
void Plain(Scene& scene);
void FileReplacedUnderItsNumber(Scene& scene);
void FolderReplacedUnderItsNumber(Scene& scene);
void HardLinkOfAUsersFile(Scene& scene);
void HostLinkToAUsersFile(Scene& scene);
void HostLinkInside(Scene& scene);
void HostLinksAtEveryDepthInside(Scene& scene);
void HardLinkOfAUsersFileInside(Scene& scene);
void FileAddedToTheFolder(Scene& scene);
void FileRemovedFromTheFolder(Scene& scene);
void FileRenamedInTheFolder(Scene& scene);
void FolderOnTheWayTurnedIntoALink(Scene& scene);
void ListedFolderOnTheWayTurnedIntoALink(Scene& scene);
void FolderOnTheWayTurnedIntoALinkDuring(Scene& scene);
void SharedShortFormLeadingToAUsersFile(Scene& scene);
void PathOf(Scene& scene, size_t length);
void TrailingDotBesideTheShortenedName(Scene& scene);
void TrailingSpaceBesideTheShortenedName(Scene& scene);
void FolderWithATrailingDotBesideTheShortenedName(Scene& scene);
void HostLinkWithATrailingDotToTheShortenedName(Scene& scene);
void FolderLinkWithATrailingDotToTheShortenedName(Scene& scene);
void FileBelowAFolderWithATrailingDot(Scene& scene);
// NAME, of trailing dots and blanks, beside the user's files of every name that Wine shows alike.
void AmongNamesAlike(Scene& scene, const std::wstring& name);
void DottedFileReplacedByALinkToOneUnderItsNumber(Scene& scene);
void DottedPathOf(Scene& scene, size_t length);
void FolderOnTheWayReplacedDuring(Scene& scene);
void FileReplacedDuring(Scene& scene);
// The listed folder, or the folder of the listed file, renamed aside and the user's folder of the
// same names put in its path, by a Windows program or by one of the host that Wine does not hear
// of: before the act, or once the act has dealt with one entry of the listed folder.
void RenamedIntoItsPath(Scene& scene, bool folder, bool on_host);
void RenamedIntoItsPathDuring(Scene& scene, bool on_host);
// The folder of the listed file renamed aside, and the user's of the same names put in its path,
// once the act holds the way to the file: a Windows program is refused the rename.
void RenamedIntoItsPathOnceHeld(Scene& scene, bool on_host);
// The listed folder "proj.qqz." holds a host's link to the user's file in "proj.qqz" beside it, as
// a copy made of links; or the listed file is such a link, in "dir." beside the user's "dir".
void LinkIntoADottedTwin(Scene& scene, bool folder);
void LinkIntoATwinOfItsFolder(Scene& scene);
// The listed file is a host's link into a twin "x\\DIR\\sub." of its folder "x\\dir\\sub", or to a
// file beside it of NAME, which Wine shows alike to "a.qqz".
void LinkIntoATwinOfATwin(Scene& scene);
void LinkToANameAlikeBeside(Scene& scene, const std::wstring& name);
// The listed folder "x\\dir\\sub" holds a file of its own and a host's link into "x\\DIR\\sub."; or
// the listed folder is "x\\dir", and the link leads into "x\\dir.\\sub.".
void FolderWithALinkIntoATwinOfATwin(Scene& scene, bool inside);
// A named pipe of the host in the listed folder.
void NamedPipeInside(Scene& scene);
void ReadOnly(Scene& scene);
void OpenElsewhere(Scene& scene);
void ChangedSinceListed(Scene& scene);
void GoneSinceListed(Scene& scene);
void FolderGoneSinceListed(Scene& scene);

}  // namespace support
