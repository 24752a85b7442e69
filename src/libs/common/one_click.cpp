#include "common/one_click.h"

#include <algorithm>
#include <cmath>

#include "win/exists.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/process.h"
#include "win/process_names.h"
#include "win/regional.h"
#include "win/text.h"

namespace common::one_click {
namespace {

constexpr wchar_t kExit[] = L"Exit";
constexpr wchar_t kFix[] = L"FIX";
constexpr wchar_t kBooster[] = L"playlift-quiet.exe";
// The values of a `FixOutcome`, in each channel's own section.
constexpr wchar_t kRemoved[] = L"FIXED";
constexpr wchar_t kLeft[] = L"NOTFIXED";
constexpr wchar_t kBytesRemoved[] = L"FIXEDBYTES";

// In the order in which they are started and ended. The whole scan waits for the registry cleaner,
// the slowest, so it goes first.
constexpr const Channel* kChannels[] = {&kRegistry, &kPrivacy, &kJunk, &kShortcuts};

void ClearCommandsAndResults() {
  kJunkHandled.Write(kNoCountYet);
  kJunkToRemove.Write(kNoCountYet);
  for (const Channel* channel : kChannels) {
    channel->command.Remove();
    channel->fix.Remove();
    channel->ClearOutcome();
  }
  for (const Setting* result :
       {&kRegistryCurrent, &kRegistryCount, &kRegistryProgress, &kRegistryProgressMax,
        &kJunkCurrent, &kJunkCount, &kJunkMegabytes, &kShortcutCurrent, &kShortcutCount,
        &kPrivacyCount, &kPrivacyMegabytes, &kPrivacyFixState}) {
    result->Remove();
  }
}

bool IsSigned(std::wstring_view text) {
  const size_t first = text.find_first_not_of(L" \t");
  return first != text.npos && (text[first] == L'-' || text[first] == L'+');
}

void EndCleaners(const RunningPrograms& running) {
  // Long enough that a dying cleaner writes nothing after the values are cleared.
  constexpr DWORD kWaitMs = 2000;
  for (const Channel* channel : kChannels) {
    if (!running.contains(channel->program)) continue;
    win::TerminateProcesses(channel->program, kWaitMs).Ignore();
  }
}

}  // namespace

Channel::Command Channel::TakeCommand() const {
  const std::wstring text = command.Read();
  if (text != show_word && text != kExit) return Command::kNone;
  command.Remove();
  return text == kExit ? Command::kExit : Command::kShow;
}

bool Channel::TakeFix() const {
  if (!IsFixUnread()) return false;
  fix.Remove();
  return true;
}

void Channel::SendShow() const { command.Write(show_word); }

void Channel::SendSkip() const {
  command.Write(kExit);
  if (current) current->Write(kDone);
}

void Channel::SendFix() const { fix.Write(kFix); }

bool Channel::IsFixUnread() const { return fix.Is(kFix); }

bool Channel::IsDone() const { return current && current->Is(kDone); }

void Channel::PublishOutcome(const FixOutcome& outcome) const {
  // The count that is read first goes last, so a reader never sees half an outcome.
  PublishCount(Slot(outcome_section, kBytesRemoved), outcome.bytes_removed);
  PublishCount(Slot(outcome_section, kLeft), outcome.left);
  PublishCount(Slot(outcome_section, kRemoved), outcome.removed);
}

std::optional<FixOutcome> Channel::ReadOutcome() const {
  const std::optional<int64_t> removed = win::ParseInt(Slot(outcome_section, kRemoved).Read());
  const std::optional<int64_t> left = win::ParseInt(Slot(outcome_section, kLeft).Read());
  const std::optional<int64_t> bytes = win::ParseInt(Slot(outcome_section, kBytesRemoved).Read());
  // A cleaner writes all three, so one that is missing or no count makes a damaged outcome.
  if (!removed || !left || !bytes || *removed < 0 || *left < 0 || *bytes < 0) return std::nullopt;
  return FixOutcome{.removed = static_cast<uint64_t>(*removed),
                    .left = static_cast<uint64_t>(*left),
                    .bytes_removed = static_cast<uint64_t>(*bytes)};
}

void Channel::ClearOutcome() const {
  // The reader goes by `removed`, so it goes first.
  for (const wchar_t* value : {kRemoved, kLeft, kBytesRemoved}) {
    Slot(outcome_section, value).Remove();
  }
}

void ReportWindowClosed() { kWindowState.Write(kWindowRestore); }

bool ScanHasGone() {
  // The scan hands itself down to each cleaner that it starts, so it is held from the start on.
  static const std::optional<win::Process> scan = win::TakeStarter();
  return scan && !scan->IsRunning();
}

void PublishCount(const Setting& value, uint64_t count) { value.Write(std::to_wstring(count)); }

void PublishRegistryProgress(uint64_t position, uint64_t maximum) {
  PublishCount(kRegistryProgressMax, maximum);
  PublishCount(kRegistryProgress, position);
}

std::wstring MegabytesText(uint64_t bytes) {
  return win::FixedText(static_cast<double>(bytes) / (1024 * 1024), 2);
}

int64_t CountIn(std::wstring_view text) { return IsSigned(text) ? 0 : win::LeadingInt(text); }

double MegabytesIn(std::wstring_view text) {
  return IsSigned(text) ? 0 : win::LeadingNumber(text, win::DecimalSeparator());
}

int64_t ReadCount(const Setting& value) { return CountIn(value.Read()); }

double ReadMegabytes(const Setting& value) { return MegabytesIn(value.Read()); }

std::optional<int> ReadRegistryPercent() {
  const std::optional<int64_t> position = win::ParseInt(kRegistryProgress.Read());
  const std::optional<int64_t> maximum = win::ParseInt(kRegistryProgressMax.Read());
  if (!position || !maximum || *maximum <= 0) return std::nullopt;
  return static_cast<int>(std::clamp(100.0 * *position / *maximum, 0.0, 100.0));
}

std::optional<int64_t> ReadBoosterCount() {
  const std::optional<double> count = win::ParseNumber(kBoosterCount.Read());
  if (!count) return std::nullopt;
  return std::llrint(*count);  // halves go to the even number
}

void ResetValues() {
  kWindowState.Write(kWindowRestored);
  kAutoFix.Remove();
  ClearCommandsAndResults();
}

std::vector<StartedCleaner> StartRun(const RunningPrograms& running) {
  // One that is left over would keep its successor from starting, and never report again.
  EndCleaners(running);
  ResetValues();
  std::vector<StartedCleaner> started;
  for (const Channel* channel : kChannels) {
    if (auto process = win::StartProgram(win::InProgramFolder(channel->program),
                                         {.hand_down_process = true})) {
      started.push_back({channel, std::move(*process)});
    }
  }
  // Its count shows in the total only, so the cleaners need not wait for it to start.
  StartBooster(BoosterJob::kCount);
  return started;
}

void StopRun() {
  for (const Channel* channel : kChannels) channel->command.Write(kExit);
  EndCleaners(win::RunningProcessNames());
  win::TerminateProcesses(kBooster).Ignore();
  ClearCommandsAndResults();
}

void StartBooster(BoosterJob job) {
  constexpr const wchar_t* kArguments[] = {L"tot", L"info", L"fix"};  // as in `BoosterJob`
  const win::StartOptions options = {.arguments = {kArguments[static_cast<int>(job)]}};
  win::StartProgram(win::InProgramFolder(kBooster), options).status().Ignore();
}

bool HasBooster() { return win::IsFile(win::InProgramFolder(kBooster)); }

}  // namespace common::one_click
