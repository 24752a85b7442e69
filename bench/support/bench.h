// The harness of the benchmarks: timing, and one row of output for each figure.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Each benchmark program defines this.
void RunBenchmarks();

namespace bench {

// The shortest of `runs` runs, in seconds.
double Seconds(const std::function<void()>& work, int runs = 1);

// The best of each timing over `rounds` rounds, in each of which every timing runs once, each
// round starting one further along, so that a change in the machine's load, and the system's
// writing behind of what one left, meet all alike.
std::vector<double> BestInTurns(const std::vector<std::function<double()>>& timings, int rounds);

// Has the file system write out what it holds back on the drive of `folder`, so that none of it
// comes due in the loop measured next. Its own file there is older than a moment by the return.
void Settle(std::wstring_view folder);

// The GDI objects that this process holds.
int GdiObjectCount();

// From starting a program (see support::App) until its first window answers, at best of `runs`.
double SecondsToWindow(std::wstring_view program, int runs = 5);
// The same for Notepad, which is the bare loop of every start-up time.
double NotepadSeconds(int runs = 5);

// Prints `seconds` as a ratio to its bare loop, against the highest ratio allowed.
void ReportRatio(std::string_view name, double seconds, double bare_seconds, double target);

// Prints a figure that has no bare loop, against the highest value allowed.
void ReportLimit(std::string_view name, double value, double limit, std::string_view unit);

// Prints a figure that is shown beside others and held to nothing.
void ReportFigure(std::string_view name, double value, std::string_view unit);

}  // namespace bench
