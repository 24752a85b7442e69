#include "apps/cleaners/frame/remover.h"

#include <gtest/gtest.h>

#include "common/list_file.h"
#include "support/files.h"
#include "ui/app.h"
#include "win/exists.h"
#include "win/listing.h"
#include "win/path.h"

namespace cleaners {
namespace {

// As the scan lists it.
Finding Listed(const std::wstring& path, bool ticked = true) {
  Finding finding = {*win::QueryFile(path), {}, ticked};
  finding.id = *win::QueryFileId(path);
  return finding;
}

TEST(RemoverTest, LogsOnlyWhatWentAndLeavesTheRestAsItWas) {
  const support::TempTree tree, suite;
  Findings findings;
  for (const wchar_t* name : {L"a", L"unticked", L"read-only", L"open", L"gone", L"kept", L"z"}) {
    findings.push_back(Listed(tree.Write(name), name != std::wstring(L"unticked")));
  }
  support::Must(win::SetAttributes(tree / L"read-only", FILE_ATTRIBUTE_READONLY));
  support::Must(win::SetAttributes(tree / L"open", FILE_ATTRIBUTE_READONLY));
  const auto open = win::File::Open(tree / L"open");
  win::Remove(tree / L"gone").Ignore();

  Remover remover({.spare_open_file = true}, suite / L"log");
  remover.Confirm = [](const Finding& finding) {
    // Long enough for rows to leave the list in the middle of the run.
    ui::Delay(ui::Pump::kIntervalMs);
    return finding.name() == L"kept" ? Remover::Answer::kKeep : Remover::Answer::kRemove;
  };
  remover.Run(findings);

  EXPECT_EQ(tree.Files(), (support::Names{L"kept", L"open", L"unticked"}));
  EXPECT_TRUE(*win::Attributes(tree / L"open") & FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(remover.handled(), 5u);
  EXPECT_EQ(remover.not_removed(), 1u);
  EXPECT_EQ(remover.gone(), 1u);
  EXPECT_EQ(remover.removed(), 4u) << "what is gone is not left";
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[1].name(), L"kept");

  const support::Names log = common::LoadListFile(suite / L"log");
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], L"This Log File Created By Quorvanex PC Vorlen 2014 - junkwipe");
  EXPECT_TRUE(log[2].starts_with(L"[X]read-only" + tree.path()));
}

// A folder swapped for a link to the user's own, and a file replaced by another of its name.
TEST(RemoverTest, RemovesOnlyTheFilesThatTheScanListed) {
  const support::TempTree tree, documents, suite;
  documents.Write(L"x\\thesis.tmp", "user's");
  Findings findings;
  for (const wchar_t* name : {L"x\\thesis.tmp", L"y\\report.tmp", L"y\\new.tmp", L"y\\z.tmp"}) {
    findings.push_back(Listed(tree.Write(name)));
  }
  support::Must(win::Remove(tree / L"x", {.folders = true}).status);
  support::PlantLink(tree / L"x", documents / L"x");
  support::Must(
      win::MovePath(tree.Write(L"w.tmp", "user's"), tree / L"y\\new.tmp", win::IfExists::kReplace));
  support::Must(win::Remove(tree / L"y\\z.tmp").status);

  Remover remover({}, suite / L"log");
  remover.Run(findings);
  EXPECT_EQ(remover.not_removed(), 2u);
  ASSERT_EQ(remover.leftovers().size(), 1u);
  EXPECT_EQ(remover.leftovers()[0].why.code(), win::kNotAsListed);
  EXPECT_EQ(remover.leftovers()[0].files, 2u);
  EXPECT_EQ(documents.Read(L"x\\thesis.tmp"), "user's");
  EXPECT_EQ(tree.Read(L"y\\new.tmp"), "user's");
  EXPECT_FALSE(tree.Has(L"y\\report.tmp"));
}

// Once the first file has gone, the folder of the listed files is renamed aside and the user's
// folder of the same names put in its path, by the host, which Wine does not tell. Every file of
// the user's stays; a listed file in a drive's root goes as any other.
TEST(RemoverTest, RemovesNothingOfAFolderRenamedIntoThePath) {
  const support::TempTree tree, suite;
  const std::wstring in_root =
      support::PlantFile(L"C:\\" + win::FileName(tree.path()) + L".tmp", "listed");
  Findings findings = {Listed(in_root)};
  for (int at = 0; at < 30; ++at) {
    const std::wstring name = L"\\" + std::to_wstring(at) + L".tmp";
    findings.push_back(Listed(tree.Write(L"cache" + name, "listed")));
    tree.Write(L"fresh" + name, "user's");
  }
  Remover remover({}, suite / L"log");
  int asked = 0;
  remover.Confirm = [&](const Finding&) {
    if (++asked == 3) {
      support::RenameOnHost(tree / L"cache", tree / L"aside");
      support::RenameOnHost(tree / L"fresh", tree / L"cache");
    }
    return Remover::Answer::kRemove;
  };
  remover.Run(findings);
  EXPECT_FALSE(win::Exists(in_root));
  EXPECT_EQ(remover.removed(), 2u);
  ASSERT_EQ(remover.leftovers().size(), 1u);
  EXPECT_EQ(remover.leftovers()[0].why.code(), win::kNotAsListed);
  EXPECT_EQ(remover.leftovers()[0].files, 29u);
  for (int at = 0; at < 30; ++at) {
    EXPECT_EQ(tree.Read(L"cache\\" + std::to_wstring(at) + L".tmp"), "user's") << at;
  }
}

}  // namespace
}  // namespace cleaners
