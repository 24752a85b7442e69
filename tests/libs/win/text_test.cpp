/*
 * Checks the helpers for text, numbers, paths and wildcards by calling them on literal input and
 * comparing the results. The input sits at the edges: empty text, values one past a limit, letters
 * beyond ASCII, names that almost match. No test relies on another, though one sets LONG_TEXT in
 * the process environment and leaves it there.
 */
#include "win/text.h"

#include <gtest/gtest.h>

#include "win/format.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/wildcard.h"

namespace {

TEST(Text, ComparesAndCutsBeyondAscii) {
  EXPECT_TRUE(win::EqualsNoCase(L"\u0436\u00E9x", L"\u0416\u00C9X"));
  EXPECT_LT(win::CompareNoCase(L"ab", L"ABC"), 0);
  // Each of the two matches becomes "xx" once. The inserted text is not searched again, or the
  // replacement would never end.
  EXPECT_EQ(win::ReplaceNoCase(L"aXxa", L"x", L"xx"), L"axxxxa");
  EXPECT_EQ(win::Split(L",a,", L","), (std::vector<std::wstring>{L"", L"a", L""}));
  EXPECT_EQ(win::Trim(L"   "), L"");
  EXPECT_EQ(win::PercentEncode(L"a b&\u00E9@", L"@"), L"a%20b%26%C3%A9@");
}

TEST(Text, IsStoredAsAnsiOnlyWhenNothingIsLost) {
  EXPECT_EQ(win::AsChars(win::EncodeText(L"\u00E9")), "\xE9");
  // The second has a look-alike in the code page; the third reads like a byte-order mark.
  for (const wchar_t* text : {L"\u0416", L"\u0100", L"\u00FF\u00FEab"}) {
    EXPECT_TRUE(win::AsChars(win::EncodeText(text)).starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(win::DecodeText(win::EncodeText(text)), text);
  }
}

TEST(Text, ParsesNumbers) {
  // The magnitude of this value does not fit a positive int64, so a parser that negates at the end
  // would overflow here.
  EXPECT_EQ(win::ParseInt(L"-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(win::ParseInt(L"+7"), 7);
  for (const wchar_t* bad : {L"", L" 1", L"1x", L"+-1", L"9223372036854775808", L"\u0131"}) {
    EXPECT_FALSE(win::ParseInt(bad)) << bad;
  }
  // The comma is the decimal sign here, so reading stops at the point: 12,5 is taken and ".1 MB"
  // is left.
  EXPECT_EQ(win::LeadingNumber(L" 12,5.1 MB", L','), 12.5);
  EXPECT_EQ(win::LeadingNumber(L"NO"), 0);
  EXPECT_EQ(win::LeadingInt(L"-40000.9 errors"), -40000);
  EXPECT_EQ(win::FromHex(L"00fF"), (win::Bytes{0, 255}));
  EXPECT_FALSE(win::FromHex(L"-1"));
}

TEST(Text, FormatsNumbersAndDates) {
  // 1.25 is exactly halfway and goes to the even digit, 1.2, while FixedText below takes the
  // halfway 0.125 up to 0.13.
  EXPECT_EQ(win::Format(L"{}{}{:02X} {:.1f} {}", L"a", L'-', 10u, 0.25f + 1, -1), L"a-0A 1.2 -1");
  // With too few arguments the pattern comes back unchanged instead of half filled.
  EXPECT_EQ(win::Format(L"{} {}", 1), L"{} {}");
  EXPECT_EQ(win::FixedText(0.125, 2), L"0.13");
  EXPECT_EQ(win::FixedText(-0.001, 2), L"0.00");
  EXPECT_EQ(win::RoundedText(100, 2), L"100");
  EXPECT_EQ(win::GroupedText(5'000'000'000), L"5,000,000,000");
  EXPECT_EQ(win::GroupedText(1234.5, 2), L"1,234.50");

  // The weekday goes in as 0 and must be worked out: Sunday 25 February 23:59:30 plus 60 seconds
  // is Monday 00:00:30.
  const SYSTEMTIME monday = win::AddSeconds({2024, 2, 0, 25, 23, 59, 30}, 60);
  EXPECT_EQ(win::WeekdayName(monday.wDayOfWeek), L"Monday");
  EXPECT_EQ(win::SecondsBetween(monday, win::ParseDateTime(win::DateTimeText(monday)).value()), 0);
}

TEST(Path, IsTakenApartAndExtended) {
  EXPECT_EQ(win::JoinPath(L"D:\\", L"\\a", L"b"), L"D:\\a\\b");
  EXPECT_EQ(win::JoinPath(L"", L"cache", L"x"), L"");
  EXPECT_EQ(win::ParentFolder(L"C:\\a"), L"C:\\");
  EXPECT_EQ(win::ParentFolder(L"\\\\server\\share"), L"");
  EXPECT_EQ(win::Extension(L"C:\\a.b\\c"), L"");
  EXPECT_EQ(win::ExtendedPath(L"C:\\a\\..\\b/c"), L"\\\\?\\C:\\b\\c");
  EXPECT_EQ(win::ExtendedPath(L"\\\\s\\h\\dot."), L"\\\\?\\UNC\\s\\h\\dot.");
  EXPECT_EQ(win::OrdinaryPath(L"\\\\?\\UNC\\s\\h"), L"\\\\s\\h");
  // Past the system's limit no form is given, whatever form the path comes in.
  const struct {
    const wchar_t* head;
    size_t added;  // by the extended form
  } forms[] = {{L"C:\\", 4}, {L"\\\\?\\C:\\", 0}, {L"\\\\s\\h\\", 6}};
  for (const auto& [head, added] : forms) {
    // Fills the path so that head, filling and added prefix come to exactly kLongestPath. One more
    // letter must then fail.
    const std::wstring at_limit =
        std::wstring(head) + std::wstring(win::kLongestPath - wcslen(head) - added, L'a');
    EXPECT_EQ(win::ExtendedPath(at_limit).size(), win::kLongestPath) << head;
    EXPECT_FALSE(win::IsPastPathLimit(at_limit)) << head;
    EXPECT_TRUE(win::ExtendedPath(at_limit + L'a').empty()) << head;
    EXPECT_TRUE(win::IsPastPathLimit(at_limit + L'a')) << head;
  }
  // The explicit length keeps the embedded null and the "b" behind it; without it the string would
  // end at "a".
  EXPECT_FALSE(win::IsPastPathLimit(std::wstring(L"C:\\a\0b", 6)));

  EXPECT_TRUE(win::IsUnder(L"c:\\temp\\a", L"C:\\Temp\\"));
  // A shared beginning is not enough: the folder's name must end where the match ends.
  EXPECT_FALSE(win::IsUnder(L"C:\\Templates", L"C:\\Temp"));
  EXPECT_FALSE(win::IsUnder(L"\\a", L""));
  for (const wchar_t* bad : {L"", L"..", L"a:b", L"a\\b", L"con", L"LPT1.txt", L"a ", L"a\n"}) {
    EXPECT_FALSE(win::IsValidFileName(bad)) << bad;
  }
  EXPECT_TRUE(win::IsValidFileName(L"console.txt"));

  const std::wstring long_text(1000, L'v');
  SetEnvironmentVariableW(L"LONG_TEXT", long_text.c_str());
  EXPECT_EQ(win::ExpandEnvironment(L"%LONG_TEXT%%UNSET%"), long_text + L"%UNSET%");
}

TEST(Wildcard, MatchesItsLanguage) {
  const struct {
    const wchar_t *pattern, *name;
    bool matches;
  } cases[] = {
      {L"*.tmp", L"A.TMP", true},    {L"*.tmp", L"a.tmpx", false}, {L"*.log?", L"a.log", false},
      {L"~*.*", L"~a.b.c", true},    {L"*.*", L"plain", false},    {L"a*a", L"a", false},
      {L"*ab*c", L"aabxc", true},    {L"f##", L"f07", true},       {L"f#", L"fx", false},
      {L"[a-c-]x", L"Bx", true},     {L"[a-c-]x", L"-x", true},    {L"[!a-c]", L"b", false},
      {L"[*]", L"*", true},          {L"*[a", L"x[a", false},      {L"", L"a", false},
      {L"\u0436*", L"\u0416", true}, {L"b*", L"ab", false},
  };
  for (const auto& [pattern, name, matches] : cases) {
    EXPECT_EQ(win::Wildcard(pattern).Matches(name), matches) << pattern << " on " << name;
    // No name in the table ends in ".other", so the set's answer must come from the second
    // pattern.
    win::WildcardSet set;
    set.Add(L"*.other");
    set.Add(pattern);
    EXPECT_EQ(set.MatchesAny(name), matches) << pattern << " in a set, on " << name;
  }
  // Would never end if every "*" were tried again.
  EXPECT_FALSE(win::Wildcard(L"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b*").Matches(std::wstring(250, L'a')));
}

}  // namespace
