#include "apps/shred-encrypt/cloak/file_cipher.h"
#include "apps/shred-encrypt/grinder/wipe.h"
#include "bench/support/bench.h"
#include "support/files.h"
#include "win/file.h"
#include "win/process.h"
#include "win/remove.h"

namespace {

using support::Must;
using Mode = win::File::Mode;

constexpr int kChunks = 512;
constexpr int kRuns = 3;

void WriteRandom(const std::wstring& path, Mode mode) {
  win::File file = *win::File::Open(path, mode);
  win::Bytes chunk(shred::kChunkSize);
  for (int i = 0; i < kChunks; ++i) {
    Must(win::FillRandom(chunk));
    Must(file.Write(chunk));
  }
  Must(file.Flush());
}

void Copy(const std::wstring& from, const std::wstring& to, bool flush) {
  win::File source = *win::File::Open(from);
  win::File target = *win::File::Open(to, Mode::kCreateNew);
  win::Bytes chunk(shred::kChunkSize);
  while (*source.Read(chunk) > 0) Must(target.Write(chunk));
  if (flush) Must(target.Flush());
}

double WorkingSetMegabytes() {
  return win::Process::Open(GetCurrentProcessId())->Memory()->working_set / double{1 << 20};
}

}  // namespace

void RunBenchmarks() {
  const support::TempTree tree;
  const std::wstring source = tree / L"source";
  const std::wstring target = tree / L"target";
  WriteRandom(source, Mode::kCreate);
  const auto time_into_new_target = [&](const auto& work) {
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
      win::Remove(target).Ignore();
      best = std::min(best, bench::Seconds(work));
    }
    return best;
  };

  const shred::SineCipher cipher;
  const double before = WorkingSetMegabytes();
  double most = before;
  const auto note_memory = [&](const shred::Progress& progress) {
    if (progress.done == progress.total) most = std::max(most, WorkingSetMegabytes());
    return true;
  };
  const double encrypt = time_into_new_target([&] {
    Must(CipherFile(source, target, cipher.KeyFor(L"secret", shred::Direction::kEncrypt),
                    note_memory));
  });
  // A result that replaces a file is flushed first, a new one is not, so both kinds are shown.
  bench::ReportRatio("encrypt 512 MiB, against a flushed copy", encrypt,
                     time_into_new_target([&] { Copy(source, target, true); }), 1.5);
  bench::ReportRatio("encrypt 512 MiB, against a copy left in the cache", encrypt,
                     time_into_new_target([&] { Copy(source, target, false); }), 1.5);
  Must(shred::Overwrite(source, 1, note_memory));
  bench::ReportLimit("memory growth while encrypting or wiping", most - before, 4, "MB");
  bench::ReportRatio("one wiping pass over 512 MiB",
                     bench::Seconds([&] { Must(shred::Overwrite(source, 1)); }, kRuns),
                     bench::Seconds([&] { WriteRandom(source, Mode::kReadWrite); }, kRuns), 1.5);
}
