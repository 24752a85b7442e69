#include "win/regional.h"

#include <algorithm>
#include <cmath>

#include "win/com.h"
#include "win/file.h"
#include "win/format.h"
#include "win/seam.h"
#include "win/text.h"

namespace win {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int kTextSize = 512;

std::wstring LocaleText(LCTYPE type) {
  wchar_t text[kTextSize] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, kTextSize);
  return text;
}

// With "." as the decimal point.
std::wstring PlainFixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Beyond this the product has no fraction left to round.
  if (std::abs(value * scale) < 1e15) value = std::round(value * scale) / scale;
  return Format(L"{:.{}f}", value == 0 ? 0.0 : value, decimals);
}

std::wstring WithoutTrailingZeros(const std::wstring& plain) {
  return Contains(plain, L".") ? TrimRight(TrimRight(plain, L"0"), L".") : plain;
}

std::wstring Localized(std::wstring plain) {
  if (const size_t point = plain.find(L'.'); point != plain.npos) plain[point] = DecimalSeparator();
  return plain;
}

std::wstring Grouped(const std::wstring& plain, int decimals) {
  std::wstring decimal = LocaleText(LOCALE_SDECIMAL);
  std::wstring thousand = LocaleText(LOCALE_STHOUSAND);
  // The locale writes a repeating group as "3;0" or "3;2;0", where NUMBERFMT wants 3 or 32.
  const auto groups =
      static_cast<UINT>(LeadingInt(Replace(LocaleText(LOCALE_SGROUPING), L";", {})));
  const NUMBERFMTW format = {.NumDigits = static_cast<UINT>(decimals),
                             .LeadingZero = 1,
                             .Grouping = groups % 10 == 0 ? groups / 10 : groups * 10,
                             .lpDecimalSep = decimal.data(),
                             .lpThousandSep = thousand.data(),
                             .NegativeOrder = 1};
  wchar_t text[kTextSize];
  if (!GetNumberFormatW(LOCALE_USER_DEFAULT, 0, plain.c_str(), &format, text, kTextSize)) {
    return Localized(plain);
  }
  return text;
}

template <auto GetFormat>
std::wstring Moment(const SYSTEMTIME& time, DWORD flags, const wchar_t* picture) {
  wchar_t text[kTextSize];
  return GetFormat(LOCALE_USER_DEFAULT, flags, &time, picture, text, kTextSize) ? text : L"";
}

int64_t TicksOf(const SYSTEMTIME& time) {
  FILETIME stamp = {};
  SystemTimeToFileTime(&time, &stamp);
  return static_cast<int64_t>(Ticks(stamp));
}

}  // namespace

wchar_t DecimalSeparator() {
  const std::wstring separator = LocaleText(LOCALE_SDECIMAL);
  return separator.empty() ? L'.' : separator[0];
}

std::wstring FixedText(double value, int decimals) {
  return Localized(PlainFixed(value, decimals));
}

std::wstring RoundedText(double value, int decimals) {
  return Localized(WithoutTrailingZeros(PlainFixed(value, decimals)));
}

std::wstring NumberText(double value, int digits) {
  const std::wstring scientific = Format(L"{:.{}e}", value, digits - 1);
  const auto exponent = static_cast<int>(LeadingInt(scientific.substr(scientific.find(L'e') + 1)));
  return RoundedText(value, std::max(0, digits - 1 - exponent));
}

std::wstring GroupedText(int64_t value) { return Grouped(std::to_wstring(value), 0); }

std::wstring GroupedText(double value, int decimals) {
  return Grouped(PlainFixed(value, decimals), decimals);
}

std::optional<double> ParseNumber(std::wstring_view text) {
  double value;
  if (FAILED(VarR8FromStr(std::wstring(text).data(), LOCALE_USER_DEFAULT, 0, &value))) return {};
  return value;
}

SYSTEMTIME Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const std::wstring offset_file = seam::FilePath(seam::kClockOffset);
  if (offset_file.empty()) return now;
  return AddSeconds(now, LeadingInt(ReadFileText(offset_file).value_or({})));
}

SYSTEMTIME ToLocalTime(FILETIME utc) {
  SYSTEMTIME universal = {};
  SYSTEMTIME local;
  FileTimeToSystemTime(&utc, &universal);
  return SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local) ? local : universal;
}

SYSTEMTIME AddSeconds(const SYSTEMTIME& time, int64_t seconds) {
  const int64_t ticks = TicksOf(time) + seconds * kTicksPerSecond;
  const FILETIME stamp = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME later = time;
  FileTimeToSystemTime(&stamp, &later);
  return later;
}

int64_t SecondsBetween(const SYSTEMTIME& from, const SYSTEMTIME& to) {
  return (TicksOf(to) - TicksOf(from)) / kTicksPerSecond;
}

std::wstring ShortDateText(const SYSTEMTIME& time) {
  return Moment<GetDateFormatW>(time, DATE_SHORTDATE, nullptr);
}

std::wstring TimeText(const SYSTEMTIME& time) { return Moment<GetTimeFormatW>(time, 0, nullptr); }

std::wstring DateTimeText(const SYSTEMTIME& time) {
  return ShortDateText(time) + L' ' + TimeText(time);
}

std::wstring DateText(const SYSTEMTIME& time, std::wstring_view picture) {
  return Moment<GetDateFormatW>(time, 0, std::wstring(picture).c_str());
}

std::wstring TimeText(const SYSTEMTIME& time, std::wstring_view picture) {
  return Moment<GetTimeFormatW>(time, 0, std::wstring(picture).c_str());
}

std::wstring WeekdayName(int day_of_week) {
  return LocaleText(LOCALE_SDAYNAME1 + (day_of_week + 6) % 7);  // the locale starts on Monday
}

std::optional<SYSTEMTIME> ParseDateTime(std::wstring_view text) {
  DATE date;
  SYSTEMTIME time;
  if (FAILED(VarDateFromStr(std::wstring(text).data(), LOCALE_USER_DEFAULT, 0, &date)) ||
      !VariantTimeToSystemTime(date, &time)) {
    return std::nullopt;
  }
  return time;
}

}  // namespace win
