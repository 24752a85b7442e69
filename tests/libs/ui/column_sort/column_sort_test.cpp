/*
 * Sorts small tables by one column and checks both the row order and the text written back.
 */
#include "ui/column_sort.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Rows = std::vector<Cells>;

// An empty cell counts as 0. Sorting also rewrites its column: 12345 gains a comma in the first
// sort, and 1,500.5 loses its own in the second.
TEST(ColumnSortTest, NumbersAreSortedByValueAndWrittenBack) {
  Rows rows = {{L"12345", L"0"}, {L"999", L"1,500.5"}, {L"", L"20"}};
  EXPECT_TRUE(SortListView(rows, 0, SortOrder::kAscending, SortType::kNumber));
  EXPECT_EQ(rows, (Rows{{L"0", L"20"}, {L"999", L"1,500.5"}, {L"12,345", L"0"}}));
  EXPECT_TRUE(SortListView(rows, 1, SortOrder::kDescending, SortType::kNumber));
  EXPECT_EQ(rows, (Rows{{L"999", L"1500.5"}, {L"0", L"20"}, {L"12,345", L""}}));
}

// As text, 16:33 would come before 9:00 and 1/2/2014 before both.
TEST(ColumnSortTest, DatesKeepTheirText) {
  Rows rows = {{L"1/2/2014 8:00"}, {L"12/16/2013 16:33"}, {L"12/16/2013 9:00"}};
  EXPECT_TRUE(SortListView(rows, 0, SortOrder::kAscending, SortType::kDate));
  EXPECT_EQ(rows, (Rows{{L"12/16/2013 9:00"}, {L"12/16/2013 16:33"}, {L"1/2/2014 8:00"}}));
}

TEST(ColumnSortTest, DatesCanBeRewrittenAndAFailureKeptQuiet) {
  const SortOptions options{.quiet = true, .date_picture = L"MM/dd/yyyy"};
  Rows rows = {{L"1/2/2014 8:00", L"soon"}, {L"12/16/2013 9:00", L""}};
  // "soon" is no date, so the sort fails and leaves the text alone.
  EXPECT_FALSE(SortListView(rows, 1, SortOrder::kAscending, SortType::kDate, options));
  EXPECT_TRUE(SortListView(rows, 0, SortOrder::kAscending, SortType::kDate, options));
  EXPECT_EQ(rows, (Rows{{L"12/16/2013", L""}, {L"01/02/2014", L"soon"}}));
}

}  // namespace
}  // namespace ui
