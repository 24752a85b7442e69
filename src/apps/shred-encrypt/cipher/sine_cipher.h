// The byte cipher of .ecp files. It has some 32,000 keys and only keeps out casual readers.
// docs/formats.md describes it; changing any number here makes existing files unreadable.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/shred-encrypt/cipher/fixed.h"
#include "win/bytes.h"

namespace shred {

enum class Direction { kEncrypt, kDecrypt };

// What one password adds to a block, byte by byte.
class KeyStream {
 public:
  explicit KeyStream(win::Bytes period) : period_(std::move(period)) {}

  // In place. The stream starts anew in every block.
  void Apply(std::span<std::uint8_t> block) const;

 private:
  win::Bytes period_;
};

class SineCipher {
 public:
  SineCipher() : curve_(MakeGraph()) {}

  KeyStream KeyFor(std::wstring_view password, Direction direction) const;

 private:
  static std::vector<fixed::Real> MakeGraph();

  std::vector<fixed::Real> curve_;
};

// The password number, never 0.
int HashPassword(std::wstring_view password);

// Digits, letters and seven signs, from the system's cryptographic generator.
std::wstring RandomPassword(int length);

}  // namespace shred
