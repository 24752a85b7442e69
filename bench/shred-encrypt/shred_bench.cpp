#include <algorithm>
#include <functional>
#include <vector>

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
constexpr int kRounds = 9;
constexpr double kMegabyte = 1 << 20;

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

// How far the working set rises above where it stood before `act`: it is read after each chunk,
// and the process's peak counts as well once the act has raised it, which catches what comes and
// goes between two chunks.
double MemoryGrowthMegabytes(const std::function<void(const shred::OnProgress&)>& act) {
  const win::Process self = *win::Process::Open(GetCurrentProcessId());
  const win::ProcessMemory before = *self.Memory();
  uint64_t most = before.working_set;
  act([&](const shred::Progress&) {
    most = std::max(most, self.Memory()->working_set);
    return true;
  });
  const win::ProcessMemory after = *self.Memory();
  most = std::max(most, after.working_set);
  if (after.peak_working_set > before.peak_working_set) {
    most = std::max(most, after.peak_working_set);
  }
  return static_cast<double>(most - before.working_set) / kMegabyte;
}

}  // namespace

void RunBenchmarks() {
  const support::TempTree tree;
  const std::wstring source = tree / L"source";
  const std::wstring target = tree / L"target";
  WriteRandom(source, Mode::kCreate);

  const shred::SineCipher cipher;
  const shred::KeyStream& key = cipher.KeyFor(L"secret", shred::Direction::kEncrypt);
  const auto encrypt = [&](const shred::OnProgress& on_progress) {
    Must(CipherFile(source, target, key, on_progress));
  };
  // Measured before the timed runs, whose buffers would have raised the process's peak already.
  const double growth =
      std::max(MemoryGrowthMegabytes(encrypt), MemoryGrowthMegabytes([&](const auto& on_progress) {
                 Must(shred::Overwrite(source, 1, on_progress));
               }));
  bench::ReportLimit("memory growth while encrypting or wiping", growth, 4, "MB");

  // A new file is not flushed; one that takes another's place is written beside it, flushed and
  // renamed over it, which the program does where the target is there already.
  const auto timed = [&](bool replacing, const std::function<void()>& work) {
    return [&, replacing, work] {
      win::Remove(target).Ignore();
      if (replacing) support::PlantFile(target);
      return bench::Seconds(work);
    };
  };
  // Each run takes a fifth of a second or more, less than what the machine's other work may add to
  // one: so they take turns and each keeps its best, and a busy moment falls on any of them alike.
  const std::vector<double> best = bench::BestInTurns(
      {timed(true, [&] { encrypt({}); }), timed(false, [&] { Copy(source, target, true); }),
       timed(false, [&] { encrypt({}); }), timed(false, [&] { Copy(source, target, false); })},
      kRounds);
  win::Remove(target).Ignore();
  bench::ReportRatio("encrypt 512 MiB over a file, against a flushed copy", best[0], best[1], 1.5);
  bench::ReportRatio("encrypt 512 MiB, against a copy left in the cache", best[2], best[3], 1.5);

  const std::vector<double> wiping = bench::BestInTurns(
      {[&] { return bench::Seconds([&] { Must(shred::Overwrite(source, 1)); }); },
       [&] { return bench::Seconds([&] { WriteRandom(source, Mode::kReadWrite); }); }},
      kRuns);
  bench::ReportRatio("one wiping pass over 512 MiB", wiping[0], wiping[1], 1.5);
}
