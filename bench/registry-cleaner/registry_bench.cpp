#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <vector>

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
#include "win/text.h"

namespace {

using common::Text;
namespace one_click = common::one_click;
using namespace registry_cleaner;

constexpr int kClassKeys = 20'000;
constexpr int kValues = 30'000;
constexpr double kMegabyte = 1024 * 1024;
constexpr int kScanRounds = 3;
constexpr int kBackupRounds = 3;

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
  uint64_t memory = 0;
  const auto scan = [&] {
    one_click::ResetValues();
    return bench::Seconds([&] {
      const support::App app(L"hivemend");
      while (one_click::kRegistryCurrent.Read() != L"Done!") Sleep(20);
      memory = std::max(memory, app.process().Memory()->peak_working_set);
    });
  };
  const std::vector<double> best = bench::BestInTurns({BareWalkSeconds, scan}, kScanRounds);
  bench::ReportRatio("hivemend: start, count and scan", best[1], best[0], 2.5);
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

// Opens the newest backup in the Restore Manager, as a user does from the main window.
support::Window OpenRestoreManager(const support::App& app) {
  app.WaitWindowWith(Text::Restore).Find(Text::Restore).Click();
  const support::Window list = app.WaitWindow(Text::RestoreRegistryBackups);
  list.OpenMenu(Text::File);
  app.PickMenu(Text::EditWithRestoreManager);
  return app.WaitWindow(Text::RestoreManager);
}

// The longest that a question waits while the Restore Manager loads a large backup: each waits for
// the program's next turn of its message loop.
void MeasureAnswers(std::span<const BackupItem> items) {
  const std::wstring folder = LR"(C:\Suite\RegBackups)";
  support::Must(win::CreateFolders(folder));
  DoBackUP(win::JoinPath(folder, L"Backup (2026-12-16 15,04,05)"), items, {}).Ignore();
  const support::App app(L"hivescrub");
  const support::Window manager = OpenRestoreManager(app);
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

// The longest that a question waits while the Restore Manager loads a backup of one item line of
// `data_bytes` of data and an ordinary item after it. Messages that the load shows are answered.
double SlowestAnswerLoadingLine(size_t data_bytes) {
  const std::wstring pair = LR"(C:\Suite\RegBackups\Backup (2026-12-16 15,04,05))";
  const std::string separator = win::ToAnsi(kFieldSeparator);
  const auto item = [&](std::string_view sub_key, std::string_view data) {
    return "HKEY_CURRENT_USER" + separator + std::string(sub_key) + separator + "a" + separator +
           std::string(data) + separator + "High" + separator + "Deep Scan\r\n";
  };
  support::Must(win::RewriteFile(pair + kRegExtension, win::ByteSpan{}));
  support::Must(win::RewriteFile(pair + kAnnotatedExtension,
                                 win::AsBytes(";header\r\n//KeysCount = 2\r\n" +
                                              item("Software\\Long", std::string(data_bytes, 'L')) +
                                              item("Software\\Ordinary", "C:\\Gone\\a.exe"))));
  const support::App app(L"hivescrub");
  const support::Window manager = OpenRestoreManager(app);
  const HWND bar = FindWindowExW(manager.hwnd(), nullptr, PROGRESS_CLASSW, nullptr);
  ULONGLONG slowest = 0;
  // Long enough for a window that reads the line over and over.
  constexpr UINT kTimeoutMs = 600'000;
  for (DWORD_PTR position = 0; position < 2;) {
    ULONGLONG start = GetTickCount64();
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(manager.hwnd(), WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &answer)) {
      break;
    }
    slowest = std::max(slowest, GetTickCount64() - start);
    start = GetTickCount64();
    if (!SendMessageTimeoutW(bar, PBM_GETPOS, 0, 0, SMTO_NORMAL, kTimeoutMs, &position)) break;
    slowest = std::max(slowest, GetTickCount64() - start);
    if (app.HasMessage()) app.AnswerMessage();
  }
  return static_cast<double>(slowest);
}

// A line far longer than any backup holds is passed over a piece at a time, and the one at the
// limit is read whole: the window turns its loop every 50 ms, and reading and splitting 2 MB of a
// line at once takes about 50 ms more.
void MeasureLongLines() {
  bench::ReportLimit("Restore Manager: slowest answer, loading a 120 MB line",
                     SlowestAnswerLoadingLine(120 << 20), 100, "ms");
  bench::ReportLimit("Restore Manager: slowest answer, loading a 2 MB line",
                     SlowestAnswerLoadingLine(BackupReader::kLongestLine - 100), 150, "ms");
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
    return [&, count] {
      return bench::Seconds(
          [&] { DoBackUP(path(count), std::span(items).first(count), {}).Ignore(); });
    };
  };
  const auto load = [&](int count) {
    return [&, count] {
      return bench::Seconds([&] { LoadBackup(path(count) + kRegExtension).value(); });
    };
  };
  const std::vector<double> written =
      bench::BestInTurns({write(kMany), write(kFew)}, kBackupRounds);
  const std::vector<double> loaded = bench::BestInTurns({load(kMany), load(kFew)}, kBackupRounds);
  // Linear growth gives 1, and quadratic growth 4.
  bench::ReportRatio("backup: write 40,000 against 4 x 10,000", written[0], 4 * written[1], 1.5);
  bench::ReportRatio("backup: load 40,000 against 4 x 10,000", loaded[0], 4 * loaded[1], 1.5);
  MeasureAnswers(items);
}

}  // namespace

void RunBenchmarks() {
  AddClasses();
  MeasureScan();
  MeasureExit();
  MeasureStop();
  MeasureBackup();
  MeasureLongLines();
}
