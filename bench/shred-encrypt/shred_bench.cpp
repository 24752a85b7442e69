#include <algorithm>
#include <functional>
#include <iterator>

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
constexpr int kFlushedRounds = 3;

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

  const shred::SineCipher cipher;
  const double before = WorkingSetMegabytes();
  double most = before;
  const auto note_memory = [&](const shred::Progress& progress) {
    if (progress.done == progress.total) most = std::max(most, WorkingSetMegabytes());
    return true;
  };
  // Each run takes a fifth of a second, less than what the machine's other work may add to one:
  // the encryption and the copies take turns, round after round, and each keeps its best, so that
  // a busy moment falls on any of them alike.
  const std::function<void()> kinds[] = {
      [&] {
        Must(CipherFile(source, target, cipher.KeyFor(L"secret", shred::Direction::kEncrypt),
                        note_memory));
      },
      [&] { Copy(source, target, false); },
      [&] { Copy(source, target, true); },
  };
  double best[std::size(kinds)];
  std::ranges::fill(best, 1e9);
  for (int round = 0; round < kRounds; ++round) {
    for (size_t turn = 0; turn < std::size(kinds); ++turn) {
      const size_t kind = (round + turn) % std::size(kinds);
      // A flushed copy waits for the disk, and takes long enough in fewer rounds.
      if (kind == 2 && round >= kFlushedRounds) continue;
      win::Remove(target).Ignore();
      best[kind] = std::min(best[kind], bench::Seconds(kinds[kind]));
    }
  }
  win::Remove(target).Ignore();
  // A result that replaces a file is flushed first, a new one is not, so both kinds are shown.
  bench::ReportRatio("encrypt 512 MiB, against a flushed copy", best[0], best[2], 1.5);
  bench::ReportRatio("encrypt 512 MiB, against a copy left in the cache", best[0], best[1], 1.5);
  Must(shred::Overwrite(source, 1, note_memory));
  bench::ReportLimit("memory growth while encrypting or wiping", most - before, 4, "MB");
  bench::ReportRatio("one wiping pass over 512 MiB",
                     bench::Seconds([&] { Must(shred::Overwrite(source, 1)); }, kRuns),
                     bench::Seconds([&] { WriteRandom(source, Mode::kReadWrite); }, kRuns), 1.5);
}
