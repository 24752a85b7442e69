#include "apps/shred-encrypt/cipher/sine_cipher.h"

#include <emmintrin.h>

#include <algorithm>

#include "win/text.h"

namespace shred {
namespace {

using fixed::Real;
using fixed::Wide;

constexpr int kPatternLength = 50'000;
constexpr int kDecal = 1;
constexpr int kStart = 128;
constexpr int kRange = 128;
constexpr Real kScale = fixed::kOne + fixed::kOne / 1024;

constexpr int kFirstState = 40'503;
constexpr int kPower = 5;
constexpr int kLengthDivisor = 3;
constexpr std::int64_t kPowerModulus = 2'147'483'647;
constexpr std::int64_t kCarryModulus = 2'147'483'629;
constexpr std::int64_t kStateModulus = 2'147'483'587;
constexpr int kFinalFactor = 1'000'003;
constexpr int kNumberModulus = 32'719;
constexpr int kFoldFactor = 257;

std::int64_t OctalDigitsAsDecimal(std::int64_t number) {
  return number < 8 ? number : OctalDigitsAsDecimal(number / 8) * 10 + number % 8;
}

void AddBytes(std::uint8_t* data, const std::uint8_t* key, size_t count) {
  size_t i = 0;
  for (; i + sizeof(__m128i) <= count; i += sizeof(__m128i)) {
    auto* lane = reinterpret_cast<__m128i*>(data + i);
    const __m128i added = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + i));
    _mm_storeu_si128(lane, _mm_add_epi8(_mm_loadu_si128(lane), added));
  }
  for (; i < count; ++i) data[i] += key[i];
}

}  // namespace

void KeyStream::Apply(std::span<std::uint8_t> block) const {
  for (size_t done = 0; done < block.size(); done += period_.size()) {
    AddBytes(block.data() + done, period_.data(), std::min(period_.size(), block.size() - done));
  }
}

std::vector<Real> SineCipher::MakeGraph() {
  // The curve's last entry is never used, so it is not made.
  std::vector<Real> curve;
  curve.reserve(kPatternLength - 1);
  for (int x = 1; x < kPatternLength; ++x) {
    const Real raw = x * fixed::Exp(fixed::Tan(fixed::Cos(x * fixed::Log(fixed::From(x)))));
    curve.push_back(fixed::Sin(fixed::Divide(raw, kDecal * kScale)) * kRange + fixed::From(kStart));
  }
  return curve;
}

KeyStream SineCipher::KeyFor(std::wstring_view password, Direction direction) const {
  const std::int64_t scale = fixed::Round(Wide{HashPassword(password)} * kScale);
  win::Bytes period;
  period.reserve(curve_.size());
  for (const Real height : curve_) {
    const std::int64_t added = fixed::Round(Wide{scale} * height);
    period.push_back(static_cast<std::uint8_t>(direction == Direction::kEncrypt ? added : -added));
  }
  return KeyStream(std::move(period));
}

int HashPassword(std::wstring_view password) {
  const auto length = static_cast<std::int64_t>(password.size());
  Wide state = fixed::From(kFirstState);
  // Every step shrinks the state, which forgets all but the last few bytes. The fold keeps them.
  std::int64_t fold = 0;
  int index = 0;
  for (const unsigned char byte : win::ToUtf8(password)) {
    std::int64_t power = 1;
    for (int i = 0; i < kPower; ++i) power *= byte;
    const std::int64_t carry = fixed::Round(state + fixed::From(length) / kLengthDivisor);
    const std::int64_t sum = (carry % kCarryModulus + power % kPowerModulus) % kStateModulus;
    state =
        Wide{sum} * (fixed::Sin(fixed::From(index++)) + fixed::kOne) / OctalDigitsAsDecimal(length);
    fold = (fold * kFoldFactor + sum) % kNumberModulus;
  }
  const auto number =
      static_cast<int>((fixed::Round(state * kFinalFactor) + fold) % kNumberModulus);
  return number == 0 ? kNumberModulus : number;
}

std::wstring RandomPassword(int length) {
  constexpr std::wstring_view kAlphabet =
      L"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@#-_&$%";
  std::wstring password;
  while (std::ssize(password) < length) password += kAlphabet[win::RandomBelow(kAlphabet.size())];
  return password;
}

}  // namespace shred
