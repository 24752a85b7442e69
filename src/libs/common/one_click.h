// The exchange between the one-click scan and its four hidden cleaners. They share only values of
// the settings store, written by one side and polled by the other. Names and words are compared
// exactly and are never translated; their spelling is part of the protocol.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings.h"
#include "win/process.h"
#include "win/process_names.h"

namespace common::one_click {

inline constexpr wchar_t kDone[] = L"Done!";       // a cleaner's last "current" text
inline constexpr wchar_t kCollecting[] = L"wait";  // the privacy count until it is final
inline constexpr wchar_t kNoCountYet[] = L"NO";    // both removal values before a removal

constexpr Setting Slot(std::wstring_view section, std::wstring_view value,
                       std::wstring_view fallback = {}) {
  return {L"PCVorlen2013", section, value, fallback};
}

// Results, written by the cleaners.
inline constexpr Setting kRegistryCurrent = Slot(L"TEMPVALUS", L"CURRENTREGVALUE", L"no");
inline constexpr Setting kRegistryCount = Slot(L"TEMPVALUS", L"REGISTRYERRORS");
inline constexpr Setting kRegistryProgress = Slot(L"TEMPVALUS", L"vlaueprog");
inline constexpr Setting kRegistryProgressMax = Slot(L"TEMPVALUS", L"maxprog");
inline constexpr Setting kJunkCurrent = Slot(L"TEMPVALUS", L"CURRENTFILE", L"no");
inline constexpr Setting kJunkCount = Slot(L"TEMPVALUS", L"ISSUESFOUND");
inline constexpr Setting kJunkMegabytes = Slot(L"TEMPVALUS", L"DISKCLTOTAL");
inline constexpr Setting kJunkToRemove = Slot(L"TEMPVALUS", L"MAXFILESREMOVE");
inline constexpr Setting kJunkHandled = Slot(L"TEMPVALUS", L"PRSFILEREMOVE");
inline constexpr Setting kShortcutCurrent = Slot(L"TEMPVALUS", L"CURRENTSHOURTCUT", L"no");
inline constexpr Setting kShortcutCount = Slot(L"TEMPVALUS", L"SHOURCUTSFOUND");
inline constexpr Setting kPrivacyCount = Slot(L"TEMPVALUS", L"PRIVACYISSUES", L"0");
inline constexpr Setting kPrivacyMegabytes = Slot(L"TEMPVALUS", L"PRIVACYTOTAL");
// The privacy cleaner stays after its fix, so it says how far it is: `kFixing` from before it takes
// the order, `kAsking` while it asks the user to let a browser go, then `kDone`.
inline constexpr Setting kPrivacyFixState = Slot(L"TEMPVALUS", L"PRIVACYFIX");
inline constexpr wchar_t kFixing[] = L"busy";
inline constexpr wchar_t kAsking[] = L"ask";
inline constexpr Setting kBoosterCount = {L"PC Vorlen 2014", L"TurboBoost", L"Total", L"0"};

// A cleaner whose window goes away asks the one-click window to come back.
inline constexpr Setting kWindowState = {L"PCVorlen 2014", L"OneClick", L"WindowsState", L"NORM"};
inline constexpr wchar_t kWindowRestore[] = L"NORM";
inline constexpr wchar_t kWindowRestored[] = L"OK";
inline constexpr wchar_t kWindowMinimized[] = L"MINI";

// "1" while the fix is to run unattended, and "yes" once such a fix has finished.
inline constexpr Setting kAutoFix = {L"PC Vorlen2014", L"OneClick", L"Auto-Fix", L"0"};
inline constexpr Setting kAutoFixFinished = {L"PC Vorlen2014", L"OnClickquickaudit", L"Auto Fix"};

// What a fix came to, in the cleaner's own words: what it removed, and as left all else that it
// found, kept by the user or not removable. Only `removed` and `bytes_removed` count as fixed.
struct FixOutcome {
  uint64_t removed = 0;
  uint64_t left = 0;
  uint64_t bytes_removed = 0;

  bool IsWhole() const { return left == 0; }
};

// A cleaner that was ordered to fix and had to leave something ends with this exit code; the
// privacy cleaner, which stays, says so in its outcome only.
inline constexpr int kExitPartlyFixed = 2;

// The line to one cleaner. Each value holds one command; a newer one replaces an unread one.
struct Channel {
  enum class Command { kNone, kShow, kExit };

  std::wstring_view program;
  Setting command;
  Setting fix;  // for two of the cleaners the same value as `command`
  std::wstring_view show_word;
  const Setting* current;             // null for the privacy cleaner
  std::wstring_view outcome_section;  // where the cleaner writes its `FixOutcome`

  // The cleaner's side. Taking deletes the command; any other text stays, so "FIX" waits until
  // the cleaner is ready to take it.
  Command TakeCommand() const;
  bool TakeFix() const;

  // The one-click scan's side.
  void SendShow() const;
  // "Exit", and the done marker as the cleaner's current text.
  void SendSkip() const;
  void SendFix() const;
  bool IsFixUnread() const;
  bool IsDone() const;

  // Written by the cleaner once its fix is over, before it ends or says it is done.
  void PublishOutcome(const FixOutcome& outcome) const;
  // Nothing until the cleaner has written it, nor when a value is not a count.
  std::optional<FixOutcome> ReadOutcome() const;
  void ClearOutcome() const;
};

inline constexpr Channel kRegistry = {L"hivemend.exe",
                                      Slot(L"REGVALUS", L"COMMAND"),
                                      Slot(L"REGVALUS", L"COMMAND"),
                                      L"SHOW",
                                      &kRegistryCurrent,
                                      L"REGVALUS"};
inline constexpr Channel kJunk = {L"junkwipe-quiet.exe",
                                  Slot(L"TEMPVALUS", L"COMMAND"),
                                  Slot(L"DISKVALUS", L"DISKFIX"),
                                  L"SHOW",
                                  &kJunkCurrent,
                                  L"DISKVALUS"};
inline constexpr Channel kShortcuts = {L"linkmender-quiet.exe",
                                       Slot(L"SHOURTCUT", L"COMMAND"),
                                       Slot(L"TEMPVALUS", L"COMMANDSHOURTCUTS"),
                                       L"SHOW",
                                       &kShortcutCurrent,
                                       L"SHOURTCUT"};
inline constexpr Channel kPrivacy = {L"tracewipe-quiet.exe",
                                     Slot(L"PRIVACYISSUES", L"COMMAND"),
                                     Slot(L"PRIVACYISSUES", L"COMMAND"),
                                     L"show",
                                     nullptr,
                                     L"PRIVACYISSUES"};

// For the cleaners.
void ReportWindowClosed();
// True once the one-click scan that started this cleaner has ended, however it ended: it failed to
// start, crashed or was killed. A cleaner then has no one to work for. Never for a cleaner that no
// scan started, such as one started by hand.
bool ScanHasGone();
void PublishCount(const Setting& value, uint64_t count);
void PublishRegistryProgress(uint64_t position, uint64_t maximum);
// Two decimals, the user's separator, no grouping.
std::wstring MegabytesText(uint64_t bytes);

// For the one-click scan. Blanks, then digits with at most one decimal point; anything else, a
// sign included, reads as 0, as no count or size is below it.
int64_t CountIn(std::wstring_view text);
double MegabytesIn(std::wstring_view text);
int64_t ReadCount(const Setting& value);
double ReadMegabytes(const Setting& value);
// Nothing while the values are missing or unusable.
std::optional<int> ReadRegistryPercent();
std::optional<int64_t> ReadBoosterCount();

// Clears what an earlier run left.
void ResetValues();
struct StartedCleaner {
  const Channel* channel;
  win::Process process;
};
// The names of the processes that run, as a recent snapshot gives them.
using RunningPrograms = decltype(win::RunningProcessNames());
// Ends the cleaners of a run that was cut short and resets, then starts the four cleaners and the
// booster's count. A missing program is passed over.
std::vector<StartedCleaner> StartRun(const RunningPrograms& running = win::RunningProcessNames());
// Asks the cleaners to exit, ends them and the booster by name, and clears the values.
void StopRun();

enum class BoosterJob { kCount, kDetails, kFix };
void StartBooster(BoosterJob job);
// The booster is not part of the suite.
bool HasBooster();

}  // namespace common::one_click
