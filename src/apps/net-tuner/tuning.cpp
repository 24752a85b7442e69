/*
 * Runs tables of registry values against the user's choices. A row says what to do when its tweak
 * is checked and when it is not; `Tuner` walks the rows and goes on after a failure. A reset uses
 * the same two tweak tables with default choices. `StartingChoices` goes the other way and derives
 * check marks from stored values.
 */
#include "apps/net-tuner/tuning.h"

#include <span>

#include "apps/net-tuner/keys.h"
#include "apps/net-tuner/tuning_tables.h"
#include "win/text.h"

namespace netlift {
namespace {

win::Status Write(const wchar_t* key, const wchar_t* name, const Data& data,
                  std::wstring_view typed = {}) {
  switch (data.kind) {
    case Data::Kind::kUntouched:
      return {};
    case Data::Kind::kDword:
      return NetliftKeysM::SetRegDWord(key, name, data.number);
    case Data::Kind::kString:
      return NetliftKeysM::SetRegString(key, name, data.text);
    case Data::Kind::kTypedNumber: {
      const int64_t number = win::ParseInt(typed).value_or(-1);
      // Text that does not parse, or a number that does not fit in 32 bits, is skipped and counts
      // as success, so the registry keeps what it had.
      if (number < 0 || number > UINT32_MAX) return {};
      return NetliftKeysM::SetRegDWord(key, name, static_cast<uint32_t>(number));
    }
    case Data::Kind::kDeleted:
      return NetliftKeysM::DeleteValue(key, name);
    case Data::Kind::kKeyCreated:
      return NetliftKeysM::CreateKey(key);
    case Data::Kind::kKeyDeleted:
      return NetliftKeysM::DeleteKey(key);
  }
  return {};
}

// One run over the tables.
class Tuner {
 public:
  enum class Purpose { kOptimize, kReset };

  Tuner(const Choices& choices, Purpose purpose) : choices_(choices), purpose_(purpose) {}

  win::Status Run() {
    // With both tweaks checked, `TcpWindowSize` is first written as 32767 and then as the typed
    // number, say 92928.
    DoOptimize();
    GoNow();  // Second, so that it wins where both tables name a value.
    if (purpose_ == Purpose::kOptimize) {
      for (const ExtraValue& row : kExtraValues) Note(Write(row.key, row.name, row.data));
    }
    return first_failure_;
  }

 private:
  void DoOptimize() { WriteTable(kRecommendedValues); }
  void GoNow() { WriteTable(kManualValues); }

  void WriteTable(std::span<const TunedValue> table) {
    for (const TunedValue& row : table) {
      const Choice& choice = choices_[row.tweak];
      Data data = choice.checked ? row.checked : row.unchecked;
      // A reset has these tweaks unchecked, which would write 0 and turn the feature off.
      if (purpose_ == Purpose::kReset && row.on_by_default) data = kDeleted;
      Note(Write(row.key, row.name, data, choice.number));
    }
  }

  void Note(win::Status status) {
    if (first_failure_.ok() && !status.NotFound()) first_failure_ = status;
  }

  const Choices& choices_;
  Purpose purpose_;
  win::Status first_failure_;
};

}  // namespace

Choices StartingChoices() {
  Choices choices;
  CheckRecommended(choices);
  for (const TunedValue& row : kManualValues) {
    // Leaves out the row for `kUdma66` and the network rows, which the recommended marks and the
    // preset cover.
    if (row.tweak < kFirstSystemTweak || row.tweak >= kFirstNetworkTweak) continue;
    const uint32_t stored = NetliftKeysM::GetRegDWord(row.key, row.name).value_or(0);
    if (row.checked.kind != Data::Kind::kTypedNumber) {
      // A missing value reads as 0, and these rows compare with 1, so it shows as unchecked.
      choices[row.tweak].checked = stored == row.checked.number;
    } else if (stored != 0) {
      choices[row.tweak] = {true, std::to_wstring(stored)};
    }
  }
  ApplyPreset(Connection::kPppoe, choices);
  return choices;
}

Choices DefaultChoices() {
  Choices choices;
  choices[kUdma66].checked = true;
  return choices;
}

void CheckRecommended(Choices& choices) {
  for (int tweak = 0; tweak < kFirstSystemTweak; ++tweak) choices[tweak].checked = true;
}

void ApplyPreset(Connection connection, Choices& choices) {
  const bool broadband = connection != Connection::kDialUp;
  for (int tweak = kFirstNetworkTweak; tweak < kTweakCount; ++tweak) choices[tweak].checked = true;
  // Dial-up loses these two marks; the other three types get the same preset.
  choices[kLargeTcpWindow].checked = broadband;
  choices[kAdapterProcessor].checked = broadband;
  choices[kTcpWindowSize].number = broadband ? kBroadbandWindowSize : kDialUpWindowSize;
}

win::Status Optimize(const Choices& choices) {
  return Tuner(choices, Tuner::Purpose::kOptimize).Run();
}

// The temporary choices live to the end of this statement, long enough for `Run`. A `Tuner` kept
// in a variable would be left with a dangling reference.
win::Status ResetToDefaults() { return Tuner(DefaultChoices(), Tuner::Purpose::kReset).Run(); }

}  // namespace netlift
