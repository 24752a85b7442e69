#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>

#include "apps/registry-cleaner/engine/backup_reader.h"
#include "apps/registry-cleaner/engine/backup_writer.h"
#include "apps/registry-cleaner/engine/categories.h"
#include "bench/support/bench.h"
#include "common/one_click.h"
#include "support/driver.h"
#include "support/files.h"
#include "win/file.h"
#include "win/format.h"
#include "win/path.h"
#include "win/registry.h"

namespace {

using common::Text;
namespace one_click = common::one_click;
using namespace registry_cleaner;

constexpr int kClassKeys = 20'000;
constexpr int kValues = 30'000;
constexpr double kMegabyte = 1024 * 1024;

// Every class has a server key. A third of the values name a file, and one in ten of those is gone.
void AddClasses() {
  const auto classes = win::Key::Create({HKEY_LOCAL_MACHINE, LR"(Software\Classes\CLSID)"});
  static_assert(kValues == kClassKeys / 2 * 3);
  for (int i = 0; i < kClassKeys / 2; ++i) {
    const auto key =
        classes->CreateChild(win::Format(L"{{F{:07X}-0000-0000-0000-000000000000}}", i));
    key->WriteString(L"", win::Format(L"Class {}", i)).Ignore();
    const auto server = key->CreateChild(L"InprocServer32");
    server->WriteString(L"ThreadingModel", L"Both").Ignore();
    server
        ->WriteString(L"", i % 10 ? std::wstring(LR"(C:\Suite\hivescrub.exe)")
                                  : win::Format(LR"(C:\Gone\Product {}\server.dll)", i))
        .Ignore();
  }
}

void BareWalk(HKEY parent, const wchar_t* name) {
  win::Unique<HKEY, RegCloseKey> key;
  if (RegOpenKeyExW(parent, name, 0, KEY_READ, key.put()) != ERROR_SUCCESS) return;
  wchar_t text[MAX_PATH];
  BYTE data[4096];
  for (DWORD i = 0;; ++i) {
    DWORD length = MAX_PATH, size = sizeof(data);
    if (RegEnumValueW(key.get(), i, text, &length, nullptr, nullptr, data, &size)) break;
  }
  for (DWORD i = 0; RegEnumKeyW(key.get(), i, text, MAX_PATH) == ERROR_SUCCESS; ++i) {
    BareWalk(key.get(), text);
  }
}

// The class keys lie under two roots and are scanned under both, but are walked only once here.
double BareWalkSeconds() {
  return bench::Seconds([] {
    for (const Search& search : Searches()) {
      if (search.root != HKEY_CLASSES_ROOT) BareWalk(search.root, search.start_key.data());
    }
  });
}

void MeasureScan() {
  const double bare = BareWalkSeconds();
  uint64_t memory = 0;
  const double seconds = bench::Seconds([&] {
    const support::App app(L"hivemend");
    while (one_click::kRegistryCurrent.Read() != L"Done!") Sleep(20);
    memory = app.process().Memory()->peak_working_set;
  });
  bench::ReportRatio("hivemend: start, count and scan", seconds, (bare + BareWalkSeconds()) / 2,
                     2.5);
  bench::ReportLimit("hivemend: peak memory", static_cast<double>(memory) / kMegabyte, 100, "MB");
}

void MeasureExit() {
  one_click::ResetValues();
  const support::App app(L"hivemend");
  support::WaitUntil(
      [] { return one_click::kRegistryCurrent.Read().starts_with(L"HKEY_CLASSES_ROOT\\CLSID"); },
      "the classes are being scanned");
  const double seconds = bench::Seconds([&] {
    one_click::kRegistry.SendSkip();
    app.process().Wait();
  });
  bench::ReportLimit("hivemend: Exit during a scan", seconds * 1000, 200, "ms");
}

void MeasureStop() {
  const support::App app(L"hivescrub");
  app.WaitWindowWith(Text::ScanRegistry).Find(Text::ScanRegistry).Click();
  const support::Window window = app.WaitWindowWith(Text::StopScan);
  window.FindContaining(L"HKEY_CLASSES_ROOT\\CLSID");
  const support::Window stop = window.Find(Text::StopScan);
  const double seconds = bench::Seconds([&] {
    PostMessageW(stop.hwnd(), BM_CLICK, 0, 0);
    while (stop.IsVisible()) Sleep(1);
  });
  bench::ReportLimit("hivescrub: Stop during a scan", seconds * 1000, 200, "ms");
}

// The longest that a question waits while the Restore Manager loads a large backup: each waits for
// the program's next turn of its message loop.
void MeasureAnswers(std::span<const BackupItem> items) {
  const std::wstring folder = LR"(C:\Suite\RegBackups)";
  support::Must(win::CreateFolders(folder));
  DoBackUP(win::JoinPath(folder, L"Backup (2026-12-16 15,04,05)"), items, {}).Ignore();
  const support::App app(L"hivescrub");
  app.WaitWindowWith(Text::Restore).Find(Text::Restore).Click();
  const support::Window list = app.WaitWindow(Text::RestoreRegistryBackups);
  list.OpenMenu(Text::File);
  app.PickMenu(Text::EditWithRestoreManager);
  const support::Window manager = app.WaitWindow(Text::RestoreManager);
  const HWND bar = FindWindowExW(manager.hwnd(), nullptr, PROGRESS_CLASSW, nullptr);
  const int count = static_cast<int>(items.size());
  ULONGLONG slowest = 0;
  for (DWORD_PTR position = 0; static_cast<int>(position) < count;) {
    const ULONGLONG start = GetTickCount64();
    if (!SendMessageTimeoutW(bar, PBM_GETPOS, 0, 0, SMTO_NORMAL, 5000, &position)) break;
    slowest = std::max(slowest, GetTickCount64() - start);
  }
  bench::ReportLimit("Restore Manager: slowest answer, loading 40,000",
                     static_cast<double>(slowest), 100, "ms");
}

void MeasureBackup() {
  constexpr int kFew = 10'000;
  constexpr int kMany = 40'000;
  std::vector<BackupItem> items;
  for (int i = 0; i < kMany; ++i) {
    const std::wstring path = win::Format(LR"(C:\Gone\Product {}\server.dll)", i);
    items.push_back(
        BackupItem::For(L"HKEY_CURRENT_USER",
                        {LR"(Software\Example)",
                         i % 2 ? win::RegValue::Dword(path, 1) : win::RegValue::String(L"a", path)},
                        L"High", L"Deep Scan"));
  }
  const auto path = [](int count) { return win::Format(L"C:\\Backup{}", count); };
  const auto write = [&](int count) {
    return bench::Seconds(
        [&] { DoBackUP(path(count), std::span(items).first(count), {}).Ignore(); }, 3);
  };
  const auto load = [&](int count) {
    return bench::Seconds([&] { LoadBackup(path(count) + kRegExtension).value(); }, 3);
  };
  // Linear growth gives 1, and quadratic growth 4.
  bench::ReportRatio("backup: write 40,000 against 4 x 10,000", write(kMany), 4 * write(kFew), 1.5);
  bench::ReportRatio("backup: load 40,000 against 4 x 10,000", load(kMany), 4 * load(kFew), 1.5);
  MeasureAnswers(items);
}

}  // namespace

void RunBenchmarks() {
  AddClasses();
  MeasureScan();
  MeasureExit();
  MeasureStop();
  MeasureBackup();
}
