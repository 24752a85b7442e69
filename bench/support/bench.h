// The harness of the benchmarks: timing, and one row of output for each figure.
#pragma once

#include <functional>
#include <string_view>

// Each benchmark program defines this.
void RunBenchmarks();

namespace bench {

// The shortest of `runs` runs, in seconds.
double Seconds(const std::function<void()>& work, int runs = 1);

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

}  // namespace bench
