#include <vector>

#include "apps/uninstaller/entries.h"
#include "bench/support/bench.h"
#include "support/driver.h"
#include "support/files.h"
#include "win/format.h"

namespace {

constexpr int kEntries = 1000;
constexpr int kRuns = 5;
constexpr const wchar_t* kValues[] = {L"DisplayName",    L"UninstallString", L"Publisher",
                                      L"DisplayVersion", L"URLInfoAbout",    L"InstallDate"};

void PlantEntries() {
  for (int i = 0; i < kEntries; ++i) {
    const uninstaller::EntryId id{win::Format(L"Program {}", i), uninstaller::kViews[i % 2]};
    for (const wchar_t* value : kValues) {
      support::Must(win::WriteRegString(id.path(), value, L"C:\\windows\\notepad.exe " + id.name));
    }
  }
}

void ReadBare() {
  for (const win::View view : uninstaller::kViews) {
    const auto parent = win::Key::Open(uninstaller::UninstallPath(view));
    for (const std::wstring& name : parent->SubkeyNames()) {
      const auto key = parent->OpenChild(name);
      for (const wchar_t* value : kValues) key->Read(value).status().Ignore();
    }
  }
}

}  // namespace

void RunBenchmarks() {
  PlantEntries();
  // The window appears with its list full.
  const std::vector<double> best = bench::BestInTurns(
      {[] { return bench::Seconds(ReadBare); }, [] { return bench::NotepadSeconds(1); },
       [] { return bench::SecondsToWindow(L"appevict", 1); }},
      kRuns);
  bench::ReportRatio("appevict: 1,000 entries on screen", best[2], best[0] + best[1], 2);
}
