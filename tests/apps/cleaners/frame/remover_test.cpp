#include "apps/cleaners/frame/remover.h"

#include <gtest/gtest.h>

#include "common/list_file.h"
#include "support/files.h"
#include "ui/app.h"

namespace cleaners {
namespace {

TEST(RemoverTest, LogsOnlyWhatWentAndLeavesTheRestAsItWas) {
  const support::TempTree tree, suite;
  Findings findings;
  for (const wchar_t* name : {L"a", L"unticked", L"read-only", L"open", L"gone", L"kept", L"z"}) {
    findings.push_back({{.path = tree.Write(name)}, {}, name != std::wstring(L"unticked")});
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
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[1].name(), L"kept");

  const support::Names log = common::LoadListFile(suite / L"log");
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], L"This Log File Created By Quorvanex PC Vorlen 2014 - junkwipe");
  EXPECT_TRUE(log[2].starts_with(L"[X]read-only" + tree.path()));
}

TEST(RemoverTest, GoesThroughNoFolderThatHasTurnedIntoALinkSinceTheScan) {
  const support::TempTree tree, documents, suite;
  documents.Write(L"x\\thesis.tmp");
  Findings findings;
  for (const wchar_t* name : {L"x\\thesis.tmp", L"y\\report.tmp"}) {
    findings.push_back({{.path = tree.Write(name)}, {}, true});
  }
  support::Must(win::Remove(tree / L"x", {.folders = true}).status);
  support::PlantLink(tree / L"x", documents / L"x");

  Remover remover({}, suite / L"log");
  remover.Run(findings);
  EXPECT_EQ(remover.not_removed(), 1u);
  EXPECT_EQ(documents.Files(), support::Names{L"x\\thesis.tmp"});
  EXPECT_FALSE(tree.Has(L"y\\report.tmp"));
}

}  // namespace
}  // namespace cleaners
