#include "apps/file-tools/engine/scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "apps/file-tools/engine/history.h"
#include "apps/file-tools/engine/locations.h"
#include "apps/file-tools/engine/result_table.h"
#include "common/list_file.h"
#include "support/files.h"
#include "win/text.h"

namespace file_tools {
namespace {

using support::Names;

// "name|type" of each row, sorted.
Names Search(const support::TempTree& tree, Tool tool, std::wstring_view text,
             SizeLimits sizes = {}) {
  Names rows;
  ScanProgress progress;
  Scan({tool, SplitPatterns(text), sizes}, progress,
       {[&](const Finding& file) { rows.push_back(file.name + L"|" + file.type); }})
      .ScanLocation(tree.path());
  EXPECT_EQ(progress.rows_added, rows.size());
  std::ranges::sort(rows);
  return rows;
}

TEST(Scan, FollowsThePatternRulesOfEachTool) {
  const support::TempTree tree;
  for (const auto* name : {L"Annual report 2012.pdf", L"REPORT.PDF", L"report.txt", L"musical",
                           L"My Music\\Song.MP3", L"v1.d\\\u00C4pfel.doc"}) {
    tree.Write(name);
  }
  using enum Tool;
  const struct {
    Tool tool;
    const wchar_t* text;
    Names rows;
  } kCases[] = {
      {kFilequery,
       L"report?.pdf",
       {L"Annual report 2012.pdf|report?.pdf", L"REPORT.PDF|report?.pdf"}},
      {kFilequery, L"music", {L"My Music|Folder", L"musical|"}},
      {kFilequery, L"\u00E4PFEL", {L"\u00C4pfel.doc|.doc"}},
      {kFilequery, L".mp3", {L"Song.MP3|.mp3"}},
      {kBulkfinder, L".mp3", {L"Song.MP3|.MP3"}},
      {kBulkfinder, L"s?.mp3?x", {L"Song.MP3|s?.mp3?x"}},
      {kBulkfinder, L".mp3;song;my m", {L"My Music|Folder", L"Song.MP3|.mp3", L"Song.MP3|song"}},
      {kFilequery, L"v1.?", {L"v1.d\\|v1.?"}},
      {kFilequery, L".d", {}},
      {kFilequery, L"*.txt", {}},
      {kFilequery, L"repor?", {}},
      {kFilequery, L"*.*;.txt", {L"report.txt|.txt"}},
      {kFilequery, L";.txt;", {L"report.txt|.txt"}},
      {kFilequery, L";", {}},
      {kTwinseeker, L"music;.txt;report?.pdf", {L"report.txt|.txt"}},
  };
  for (const auto& [tool, text, rows] : kCases) EXPECT_EQ(Search(tree, tool, text), rows) << text;
}

TEST(Scan, SizeLimitsIncludeTheirEndsAndEverythingHasAMinimumOfItsOwn) {
  const support::TempTree tree;
  support::PlantSparseFile(tree / L"bin\\a.bin", kMebibyte - 1);
  support::PlantSparseFile(tree / L"b.bin", kMebibyte);
  support::PlantSparseFile(tree / L"c.bin", 50 * kMebibyte);
  support::PlantSparseFile(tree / L"d.bin", 4096 * kMebibyte + 1);
  EXPECT_EQ(Search(tree, Tool::kBulkfinder, L"*.*"), (Names{L"c.bin|.bin", L"d.bin|.bin"}));
  EXPECT_EQ(Search(tree, Tool::kFilequery, L"*.*", {.max = 50 * kMebibyte}),
            (Names{L"b.bin|*.*", L"c.bin|*.*"}));
  EXPECT_EQ(Search(tree, Tool::kFilequery, L"bin", {1, kMebibyte - 1}), Names{L"a.bin|.bin"});
  EXPECT_EQ(Search(tree, Tool::kBulkfinder, L"*.*", {.min = 1}).size(), 4u);
}

TEST(Scan, ListsALinkWithoutEnteringItAndReachesLongPaths) {
  const support::TempTree tree;
  tree.Write(support::LongFolderName() + L"\\loop.txt");
  tree.Link(L"sub\\loop", tree.path());
  EXPECT_EQ(Search(tree, Tool::kFilequery, L"loop"), (Names{L"loop.txt|.txt", L"loop|Folder"}));
}

TEST(Scan, TheDuplicateFinderKeepsOutOfSystemFoldersInAnyCase) {
  const support::TempTree tree;
  for (const auto* name : {L"WINDOWS\\a.txt", L"b\\program files (X86)\\a.txt",
                           L"$RECYCLE.BIN\\a.txt", L"Windows 2\\kept.txt"}) {
    tree.Write(name);
  }
  EXPECT_EQ(Search(tree, Tool::kTwinseeker, L".txt"), Names{L"kept.txt|.txt"});
  EXPECT_EQ(Search(tree, Tool::kFilequery, L".txt").size(), 4u);
}

TEST(Scan, StopsWhenAskedAndPassesOverLocationsThatCannotBeListed) {
  const support::TempTree tree;
  for (const auto* name : {L"a\\1.txt", L"a\\2.txt", L"a\\3.txt"}) tree.Write(name);
  ScanProgress progress;
  Scan scan({Tool::kFilequery, {L".txt"}}, progress,
            {[](const Finding&) {}, [&] { return progress.rows_added < 2; }});
  for (const std::wstring& location : Names{L"", L"Q:", tree / L"none"})
    scan.ScanLocation(location);
  EXPECT_EQ(progress.entries_seen, 0u);
  scan.ScanLocation(tree.path());
  EXPECT_EQ(progress.entries_seen, 3u);
  EXPECT_EQ(progress.current_folder, tree / L"a\\");
}

TEST(Locations, OneThatAnotherWalkReachesIsLeftOut) {
  const support::TempTree tree, elsewhere;
  elsewhere.Folder(L"inner");
  const std::wstring behind_link = tree.Link(L"link", elsewhere.path()) + L"\\inner";
  EXPECT_EQ(WithoutOverlaps({tree.Folder(L"a"), L"", behind_link, L"D:\\ab", L"c:", L"D:\\a\\",
                             L"C:\\", L"d:\\A"}),
            (Names{behind_link, L"D:\\ab", L"c:\\", L"D:\\a"}));
}

TEST(SizeTexts, HaveStrictLimitsAndRoundHalvesToEven) {
  const std::pair<uint64_t, const wchar_t*> kCases[] = {
      {0, L"0 byte"},        {1024, L"1024 byte"},  {1025, L"1 KB"},
      {1152, L"1.12 KB"},    {1408, L"1.38 KB"},    {1536, L"1.5 KB"},
      {1 << 20, L"1024 KB"}, {1 << 30, L"1024 MB"}, {5368709120, L"5 GB"}};
  for (const auto& [bytes, text] : kCases) EXPECT_EQ(FileSizeText(bytes), text);
  EXPECT_EQ(SizeToText(1024), L"1024 byte");
  EXPECT_EQ(SizeToText(5368709120), L"5GB");
}

TEST(ResultTable, SortsOnValuesAndPlacesLaterRowsInThatOrder) {
  ResultTable table;
  const auto add = [&](const wchar_t* name, uint64_t size, FILETIME modified) {
    table.Add({.name = name, .size = size, .modified = modified});
    table.Publish();
  };
  const auto sorted = [&](std::optional<SortOrder> order) {
    if (order) table.Sort(*order);
    std::wstring names;
    for (size_t row = 0; row < table.size(); ++row) names += table[row].name;
    return names;
  };
  add(L"Z", 900, {0x80, 1});
  add(L"\u00E9", 5368709120, {0x7F, 1});
  add(L"a", 2048, {0, 2});
  EXPECT_EQ(sorted({}), L"Z\u00E9a");
  EXPECT_EQ(sorted({{Field::kName}}), L"a\u00E9Z");
  EXPECT_EQ(sorted({{Field::kModified}}), L"\u00E9Za");
  EXPECT_EQ(sorted({{Field::kSize, false}}), L"\u00E9aZ");
  add(L"b", 2048, {});
  EXPECT_EQ(sorted({}), L"\u00E9abZ");
}

TEST(SortKeys, GiveTheStableOrderOfTheirTexts) {
  std::mt19937 random(3);
  Names texts(500);
  SortKeys keys;
  for (std::wstring& text : texts) {
    // Long common beginnings, and many texts that differ only in case or accent.
    text.assign(random() % 3 * 5, L'a');
    for (size_t left = random() % 4; left > 0; --left) text += L"aAb\u00E1\u0416 1"[random() % 7];
    keys.AddText(text);
  }
  for (const bool ascending : {true, false}) {
    std::vector<uint32_t> sorted(texts.size());
    std::iota(sorted.rbegin(), sorted.rend(), 0);
    std::vector<uint32_t> expected = sorted;
    keys.Sort(sorted, ascending);
    std::ranges::stable_sort(expected, [&](uint32_t a, uint32_t b) {
      return win::CompareForDisplay(texts[ascending ? a : b], texts[ascending ? b : a]) < 0;
    });
    EXPECT_EQ(sorted, expected);
  }
}

TEST(SearchHistory, HoldsATextOnceAndIsWrittenLastEntryFirst) {
  const support::TempTree tree;
  SearchHistory history(tree.Write(L"h.hst", "*.*\r\n.txt; a\r\n*.*\r\n\r\n.TXT\r\n"));
  history.Remember(L"*.*");
  EXPECT_EQ(history.entries(), (Names{L".txt; a", L"", L".TXT", L"*.*"}));
  EXPECT_EQ(tree.Read(L"h.hst"), "*.*\r\n.TXT\r\n\r\n.txt; a\r\n");
}

// Lines "0" to "count - 1".
std::string NumberedLines(size_t count) {
  std::string lines;
  for (size_t i = 0; i < count; ++i) lines += std::to_string(i) + "\r\n";
  return lines;
}

Names Numbered(size_t from, size_t to) {
  Names numbers;
  for (size_t i = from; i < to; ++i) numbers.push_back(std::to_wstring(i));
  return numbers;
}

// Each save writes the list backwards, the searches of its run first, so the file of many runs
// has its newest entries at both ends and its oldest in the middle.
TEST(SearchHistory, KeepsTheNewestSearchesOfManyRunsAtItsBound) {
  const support::TempTree tree;
  const std::wstring file = tree / L"h.hst";
  Names searches;
  for (size_t run = 0; searches.size() < 1100; ++run) {
    SearchHistory history(file);
    for (size_t i = 0; i <= run % 3; ++i) {
      searches.push_back(L"search " + std::to_wstring(searches.size()));
      history.Remember(searches.back());
    }
  }
  Names kept = SearchHistory(file).entries();
  std::ranges::sort(kept);
  Names newest(searches.end() - SearchHistory::kMostEntries, searches.end());
  std::ranges::sort(newest);
  EXPECT_EQ(kept, newest);
}

TEST(SearchHistory, KeepsBothEndsOfAHugeFileAndDropsItsMiddleFirst) {
  constexpr size_t kHalf = SearchHistory::kMostEntries / 2;
  const support::TempTree tree;
  SearchHistory history(tree.Write(L"h.hst", NumberedLines(100'000)));
  Names kept = Numbered(0, kHalf);
  for (const std::wstring& number : Numbered(100'000 - kHalf, 100'000)) kept.push_back(number);
  EXPECT_EQ(history.entries(), kept);

  // Taken from among those read, a text makes no room.
  history.Remember(L"5");
  kept.erase(kept.begin() + 5);
  kept.push_back(L"5");
  EXPECT_EQ(history.entries(), kept);
  // A new one does: the middle of those read goes.
  history.Remember(L"*.*");
  const size_t read = 2 * kHalf - 1;  // "5" no longer among them
  kept.erase(kept.begin() + read / 2);
  kept.push_back(L"*.*");
  EXPECT_EQ(history.entries(), kept);
  EXPECT_EQ(SearchHistory(tree / L"h.hst").entries(), Names(kept.rbegin(), kept.rend()));
}

std::string Utf16(std::wstring_view text) {
  std::string bytes = "\xFF\xFE";
  for (const wchar_t c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  return bytes;
}

TEST(SearchHistory, PassesOverDamageAndReadsNoMoreThanTheEndsOfAFile) {
  const support::TempTree tree;
  const std::string longest(SearchHistory::kLongestEntry, 'a');
  const std::wstring wide_longest(longest.begin(), longest.end());
  const struct {
    std::string content;
    Names entries;
  } kCases[] = {
      {"*.*\r\n" + longest + "a\r\n" + longest + "\r\n.txt\r\n", {L"*.*", wide_longest, L".txt"}},
      {std::string("a\0b\r\n.txt\r\n\0\r\n", 14), {L".txt"}},
      // A lone CR ends a line, as in every list file, and a lone LF is part of one.
      {"a\rb\nc\r\n\r\nd", {L"a", L"b\nc", L"", L"d"}},
      {std::string(20 << 20, 'x'), {}},
      {std::string(20 << 20, 'x') + "\r\n.txt\r\n", {L".txt"}},
      {".txt\r\n" + std::string(20 << 20, '\0'), {L".txt"}},
      {Utf16(L"*.*\r\n\u0416.txt\r\n"), {L"*.*", L"\u0416.txt"}},
  };
  for (const auto& [content, entries] : kCases) {
    EXPECT_EQ(SearchHistory(tree.Write(L"h.hst", content)).entries(), entries) << content.size();
  }

  // Past 2 MiB only the ends are read, in the file's encoding, and every line read is whole.
  const std::wstring wide(9999, L'\u00E9');
  std::string utf8 = "\xEF\xBB\xBF";
  for (int i = 0; i < 300; ++i) utf8 += win::ToUtf8(wide) + "\r\n";
  const Names entries = SearchHistory(tree.Write(L"utf8.hst", utf8)).entries();
  EXPECT_EQ(entries.size(), 2 * ((1u << 20) / 20000));
  EXPECT_EQ(entries, Names(entries.size(), wide));

  // A folder reads as nothing and stays; a link is replaced, not written through.
  tree.Write(L"folder.hst\\a.txt");
  SearchHistory(tree / L"folder.hst").Remember(L"*.*");
  EXPECT_EQ(SearchHistory(tree / L"folder.hst").entries(), Names{});
  EXPECT_EQ(tree.Read(L"folder.hst\\a.txt"), "x");
  const support::TempTree elsewhere;
  const std::wstring linked = elsewhere.Write(L"letter.txt", "Dear\r\n");
  SearchHistory through(tree.Link(L"link.hst", linked));
  EXPECT_EQ(through.entries(), Names{L"Dear"});
  through.Remember(L"*.*");
  EXPECT_EQ(elsewhere.Read(L"letter.txt"), "Dear\r\n");
  EXPECT_EQ(tree.Read(L"link.hst"), "*.*\r\nDear\r\n");

  std::wstring lines;
  for (int i = 0; i < 200'000; ++i) lines += L"\u0416 " + std::to_wstring(i) + L"\r\n";
  const Names utf16 = SearchHistory(tree.Write(L"utf16.hst", Utf16(lines))).entries();
  ASSERT_EQ(utf16.size(), SearchHistory::kMostEntries);
  EXPECT_EQ(utf16.front(), L"\u0416 0");
  EXPECT_EQ(utf16[499], L"\u0416 499");
  EXPECT_EQ(utf16[500], L"\u0416 199500");
  EXPECT_EQ(utf16.back(), L"\u0416 199999");
}

// A damaged line longer than an end's bound, with no end or with one, is passed over piece by piece
// to the entries beyond it; damage past its own bound leaves that end empty.
TEST(SearchHistory, PassesOverALongDamagedLineAtEitherEndOrWithinTheHead) {
  constexpr size_t kHalf = SearchHistory::kMostEntries / 2;
  const std::string damage(1'500'000, 'X');
  const std::string lines = NumberedLines(100'000);
  const size_t within = lines.find("\r\n200\r\n") + 2;
  const Names head = Numbered(0, kHalf), tail = Numbered(100'000 - kHalf, 100'000);
  const auto both = [](Names first, const Names& last) {
    first.insert(first.end(), last.begin(), last.end());
    return first;
  };
  const struct {
    std::string content;
    Names entries;
  } kCases[] = {
      // The first entry is part of the damaged line.
      {damage + lines, both(Numbered(1, kHalf + 1), tail)},
      {damage + "\r\n" + lines, both(head, tail)},
      {lines.substr(0, within) + damage + "\r\n" + lines.substr(within), both(head, tail)},
      {lines.substr(0, within) + damage + lines.substr(within),
       both(both(Numbered(0, 200), Numbered(201, kHalf + 1)), tail)},
      {lines + damage, both(head, tail)},
      {lines + damage + "\r\n", both(head, tail)},
      {lines + damage + "\r\n" + damage + "\r\n" + damage, both(head, tail)},
      // Of a short file, all that is not damage.
      {damage + "\r\n*.*\r\n" + damage + "\r\n.txt\r\n" + damage, {L"*.*", L".txt"}},
      {std::string(20 << 20, 'X') + NumberedLines(1000), Numbered(500, 1000)},
      {NumberedLines(1000) + std::string(20 << 20, 'X'), Numbered(0, 500)},
  };
  const support::TempTree tree;
  for (const auto& [content, entries] : kCases) {
    EXPECT_EQ(SearchHistory(tree.Write(L"h.hst", content)).entries(), entries) << content.size();
  }
  EXPECT_EQ(
      SearchHistory(tree.Write(L"h.hst", Utf16(win::FromAnsi(damage + "\r\n" + lines + damage))))
          .entries(),
      both(head, tail));
}

// A damaged line costs its text and its CR LF at either end: one of 8 MiB with them is passed over,
// one byte more gives up that end.
TEST(SearchHistory, CountsADamagedLineAlikeAtEitherEnd) {
  constexpr size_t kBound = 8 << 20;
  const std::string lines = NumberedLines(1000);
  const std::string within(kBound - 2, 'X'), past(kBound - 1, 'X');
  const struct {
    std::string content;
    Names entries;
  } kCases[] = {
      {within + "\r\n" + lines, Numbered(0, 1000)},
      {past + "\r\n" + lines, Numbered(500, 1000)},
      {lines + within + "\r\n", Numbered(0, 1000)},
      {lines + past + "\r\n", Numbered(0, 500)},
      // The last line need not end.
      {lines + std::string(kBound, 'X'), Numbered(0, 1000)},
      {lines + std::string(kBound + 1, 'X'), Numbered(0, 500)},
  };
  const support::TempTree tree;
  for (const auto& [content, entries] : kCases) {
    EXPECT_EQ(SearchHistory(tree.Write(L"h.hst", content)).entries(), entries) << content.size();
  }
}

// Lines too long for an entry yet short enough to be held, and lines with a NUL, are damage as a
// long line is: however many there are, they cost none of the entries beyond them, within the same
// bound.
TEST(SearchHistory, PassesOverManyShortDamagedLinesAtEitherEnd) {
  constexpr size_t kHalf = SearchHistory::kMostEntries / 2;
  std::string too_long, with_nul, endless;
  for (int i = 0; i < 40; ++i)
    too_long += std::string(SearchHistory::kLongestEntry + 1, 'X') + "\r\n";
  for (int i = 0; i < 400'000; ++i) with_nul += std::string("a\0\r\n", 4);
  for (int i = 0; i < 7'000'000; ++i) endless += std::string("\0\r\n", 3);
  const std::string lines = NumberedLines(100'000);
  Names both = Numbered(0, kHalf);
  for (const std::wstring& number : Numbered(100'000 - kHalf, 100'000)) both.push_back(number);
  const struct {
    std::string content;
    Names entries;
  } kCases[] = {
      {too_long + lines, both},
      {lines + too_long, both},
      {with_nul + too_long + lines + too_long + with_nul, both},
      {Utf16(win::FromAnsi(with_nul + lines + too_long)), both},
      // Past the bound of damage, the rest of that end is given up.
      {endless + NumberedLines(1000), Numbered(500, 1000)},
      {NumberedLines(1000) + endless, Numbered(0, 500)},
  };
  const support::TempTree tree;
  for (const auto& [content, entries] : kCases) {
    EXPECT_EQ(SearchHistory(tree.Write(L"h.hst", content)).entries(), entries) << content.size();
  }
}

// The end takes what the start left of the bytes that may be read, so a file within that bound is
// read whole, however its lines fall; one byte past it costs a line of the middle.
TEST(SearchHistory, ReadsAFileOfUpToTwoMiBWhole) {
  const support::TempTree tree;
  for (const size_t length : {20'000u, 30'000u}) {
    for (const size_t size : {(2u << 20) - 1, 2u << 20, (2u << 20) + 1}) {
      std::string content;
      for (int i = 0; content.size() + length + 2 <= size; ++i) {
        const std::string number = std::to_string(i);
        content += number + std::string(length - number.size(), 'a') + "\r\n";
      }
      content += std::string(size - content.size(), 'b');
      const Names whole = common::SplitLines(win::FromAnsi(content));
      Names read = SearchHistory(tree.Write(L"h.hst", content)).entries();
      if (size > (2u << 20)) {
        ASSERT_EQ(read.size() + 1, whole.size()) << size;
        const auto lost = std::ranges::mismatch(read, whole).in2;
        EXPECT_GT(lost - whole.begin(), 10) << size;
        EXPECT_GT(whole.end() - lost, 10) << size;
        read.insert(read.begin() + (lost - whole.begin()), *lost);
      }
      EXPECT_TRUE(read == whole) << size << ": " << read.size() << " of " << whole.size();
    }
  }
}

// Read from both ends a piece at a time, a file smaller than an end's bound gives what the whole
// file read at once gives: the lines split as in every list file, where the two ends meet too.
TEST(SearchHistory, ReadsAFileFromBothEndsAsItWouldReadWhole) {
  std::string many;
  for (int i = 0; i < 500; ++i) many += "x\r\n";
  // A CR LF split between the first two pieces of the head, and of the tail.
  std::vector<std::string> contents = {
      std::string(65535, 'f') + "\r\nd\r\n",
      many + "b\r\nc\r\n" + std::string(65530, 'f') + "\r\n",
  };
  std::mt19937 random(7);
  const std::wstring kPieces[] = {
      std::wstring(100, L'a'),   L"\r", L"\n", L"\r\n", L"\u00E9", L"\0", L"search",
      std::wstring(40'000, L'w')};
  for (int file = 0; file < 60; ++file) {
    std::wstring text;
    for (size_t left = random() % 6000; left > 0; --left) {
      // Mostly short lines, so that many files have more than the box holds.
      const size_t piece = random() % 100;
      text += piece < 40 ? kPieces[0] : piece < 80 ? kPieces[3] : kPieces[piece % 7];
      if (random() % 2000 == 0) text += kPieces[7];
    }
    contents.push_back(file % 3 == 0   ? "\xEF\xBB\xBF" + win::ToUtf8(text)
                       : file % 3 == 1 ? Utf16(text)
                                       : win::ToAnsi(text));
  }
  const support::TempTree tree;
  for (const std::string& content : contents) {
    Names whole = common::SplitLines(win::DecodeText(win::AsBytes(content)));
    std::erase_if(whole, [](const std::wstring& line) {
      return line.size() > SearchHistory::kLongestEntry || line.find(L'\0') != std::wstring::npos;
    });
    if (whole.size() > SearchHistory::kMostEntries) {
      whole.erase(whole.begin() + SearchHistory::kMostEntries / 2,
                  whole.end() - SearchHistory::kMostEntries / 2);
    }
    ASSERT_LT(content.size(), 1u << 20);
    EXPECT_EQ(SearchHistory(tree.Write(L"h.hst", content)).entries(), whole) << content.size();
  }
}

}  // namespace
}  // namespace file_tools
