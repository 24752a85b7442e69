// What encrypting and wiping share: the chunk, the size limit and the figures of a running pass.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace shred {

inline constexpr size_t kChunkSize = 1'048'576;
// A file of this size or more is neither encrypted nor wiped.
inline constexpr std::uint64_t kRefusedSize = 2'147'483'647;

struct Progress {
  std::uint64_t done = 0;  // Bytes.
  std::uint64_t total = 0;
  std::uint64_t elapsed_ms = 0;
  int passes_done = 0;
};

// Called after every chunk; false gives the work up.
using OnProgress = std::function<bool(const Progress&)>;

int PercentDone(const Progress& progress);
std::int64_t SecondsLeft(const Progress& progress);
std::wstring ThroughputText(const Progress& progress);  // "12.5Mb"

// "(Size: 1.5KB)"
std::wstring SizeNote(std::uint64_t bytes);

}  // namespace shred
