#include "apps/one-click/engine/audit.h"

#include <algorithm>
#include <utility>

#include "apps/one-click/engine/statistics.h"
#include "win/regional.h"
#include "win/rounding.h"
#include "win/text.h"

namespace quickaudit {
namespace {

constexpr double kMegabytesPerGigabyte = 1024;
constexpr double kBytesPerMegabyte = 1024 * 1024;
// Both the size that a cleaner finds and the one that a fix counts are rounded to hundredths of a
// megabyte, the traces' in two parts, so the one may pass the other by that much.
constexpr double kRoundingSlack = 0.02;

// The least number of issues of each severity, rising.
constexpr std::pair<int64_t, Severity> kBands[] = {
    {50, Severity::kLow}, {300, Severity::kMedium}, {500, Severity::kHigh}};

// In the order of `kScanned`.
constexpr std::array kCounts = {&exchange::kJunkCount, &exchange::kRegistryCount,
                                &exchange::kShortcutCount};

// A cleaner may delete its size just before it writes the next one.
void ReadSize(const common::Setting& value, Row& row) {
  std::wstring text = value.Read();
  if (text.empty()) return;
  row.megabytes = exchange::MegabytesIn(text);
  row.size = std::move(text);
}

struct Removal {
  int64_t handled;
  int64_t total;
};

// Nothing until the junk cleaner has begun.
std::optional<Removal> ReadRemoval() {
  const std::optional<int64_t> total = win::ParseInt(exchange::kJunkToRemove.Read());
  if (!total) return std::nullopt;
  return Removal{exchange::ReadCount(exchange::kJunkHandled), *total};
}

double RemovedMegabytes(const exchange::FixOutcome& outcome) {
  return win::EvenRounded(static_cast<double>(outcome.bytes_removed) / kBytesPerMegabyte, 2);
}

// Only the disk and the traces are found with a size; no fix counts more of it than was found.
double CountedMegabytes(const Row& row) {
  if (row.size.empty() || !row.outcome) return 0;
  return std::min(RemovedMegabytes(*row.outcome), std::max(row.megabytes, 0.0));
}

// "12.5 MB" or "1.02 GB".
std::wstring SizeText(double megabytes) {
  megabytes = std::min(megabytes, kMostMegabytes);
  if (megabytes <= kMegabytesPerGigabyte) return win::NumberText(megabytes) + L" MB";
  return win::NumberText(win::EvenRounded(megabytes / kMegabytesPerGigabyte, 2)) + L" GB";
}

}  // namespace

int64_t Row::Left() const {
  if (outcome) return static_cast<int64_t>(outcome->left);
  return issues.value_or(0);
}

Audit::Audit(std::function<Life(Category)> life_of) : life_of_(std::move(life_of)) {
  rows_[kPrivacy].issues = 0;
  rows_[kBooster] = {.stage = Stage::kScanned, .issues = 0};
}

int64_t Audit::Issues() const {
  int64_t sum = 0;
  for (const Category category : kCleaned) {
    if (row(category).stage != Stage::kSkipped) {
      sum = SaturatedSum(sum, row(category).issues.value_or(0));
    }
  }
  return sum;
}

int64_t Audit::TotalIssues() const {
  return SaturatedSum(Issues(), row(kBooster).issues.value_or(0));
}

std::wstring Audit::TotalSizeText() const {
  double megabytes = 0;
  for (const Category category : {kDisk, kPrivacy}) {
    if (row(category).stage != Stage::kSkipped) megabytes += row(category).megabytes;
  }
  return SizeText(megabytes);
}

int64_t Audit::LeftIssues() const {
  int64_t sum = 0;
  for (const Category category : kCategories) {
    const Row& each = row(category);
    if (each.stage != Stage::kSkipped && each.stage != Stage::kFixed) {
      sum = SaturatedSum(sum, each.Left());
    }
  }
  return sum;
}

std::wstring Audit::LeftSizeText() const {
  double megabytes = 0;
  for (const Category category : {kDisk, kPrivacy}) {
    const Row& each = row(category);
    if (each.stage == Stage::kSkipped || each.stage == Stage::kFixed) continue;
    megabytes += std::max(each.megabytes, 0.0) - CountedMegabytes(each);
  }
  return SizeText(win::EvenRounded(std::max(megabytes, 0.0), 2));
}

bool Audit::Has(Stage stage) const {
  return std::ranges::find(rows_, stage, &Row::stage) != rows_.end();
}

// The scan does not wait for the privacy cleaner, whose count may come while the results show.
bool Audit::ExpectsReports() const {
  return phase_ == Phase::kScanning || row(kPrivacy).stage == Stage::kScanning;
}

bool Audit::IsScanEndReported() const {
  return phase_ == Phase::kScanning && std::ranges::all_of(kScanned, [this](Category each) {
           return !CanSkip(each) || ChannelOf(each).IsDone();
         });
}

void Audit::Poll() {
  if (row(kPrivacy).stage == Stage::kScanning || phase_ == Phase::kScanning) ReadPrivacyRow();
  if (phase_ == Phase::kScanning) {
    if (const auto count = exchange::ReadBoosterCount()) rows_[kBooster].issues = count;
    for (const Category category : kScanned) ReadScanRow(category);
    ReadSize(exchange::kJunkMegabytes, rows_[kDisk]);
    if (const auto percent = exchange::ReadRegistryPercent()) percent_ = percent;
    if (std::ranges::none_of(kScanned, [this](Category each) { return CanSkip(each); })) {
      phase_ = Phase::kReady;
    }
  }
  for (const auto& [least, severity] : kBands) {
    if (Issues() >= least) severity_ = severity;
  }
}

// The count is read second: it is final by the time that the done marker shows.
void Audit::ReadScanRow(Category category) {
  Row& row = rows_[category];
  if (row.stage != Stage::kSkipped) {
    row.current = ChannelOf(category).current->Read(L"");
    row.stage = row.current == exchange::kDone ? Stage::kScanned : Stage::kScanning;
  }
  const std::wstring count = kCounts.at(category)->Read();
  if (!count.empty()) row.issues = exchange::CountIn(count);
}

void Audit::ReadPrivacyRow() {
  Row& row = rows_[kPrivacy];
  // The cleaner writes its size before its count, so both are final once a count above 0 has come;
  // whatever it writes after changes neither the row nor the fix that is held to it.
  if (row.issues > 0) return;
  const std::wstring count = exchange::kPrivacyCount.Read(exchange::kCollecting);
  const bool collecting = count == exchange::kCollecting;
  if (!collecting) {
    row.issues = exchange::CountIn(count);
    privacy_counted_ = true;
  }
  row.stage = collecting && IsRunning(kPrivacy) ? Stage::kScanning : Stage::kScanned;
  ReadSize(exchange::kPrivacyMegabytes, row);
}

bool Audit::CanSkip(Category category) const {
  return category != kPrivacy && row(category).stage == Stage::kScanning;
}

void Audit::Skip(Category category) {
  if (!CanSkip(category)) return;
  rows_[category].stage = Stage::kSkipped;
  last_skipped_ = category;
  ChannelOf(category).SendSkip();
  const auto skipped = [this](Category each) { return row(each).stage == Stage::kSkipped; };
  if (std::ranges::all_of(kScanned, skipped)) {
    rows_[kPrivacy].stage = Stage::kSkipped;
    phase_ = Phase::kAllSkipped;
  }
}

bool Audit::HasDetails(Category category) const {
  if (category == kBooster) return exchange::HasBooster();
  const Stage stage = row(category).stage;
  return (category == kPrivacy || stage == Stage::kScanned || stage == Stage::kPartlyFixed ||
          stage == Stage::kFailed) &&
         IsRunning(category);
}

void Audit::ShowDetails(Category category) const {
  if (category == kBooster) return exchange::StartBooster(exchange::BoosterJob::kDetails);
  ChannelOf(category).SendShow();
}

bool Audit::CanFix(Category category) const {
  if (phase_ != Phase::kReady && phase_ != Phase::kFixed) return false;
  const Stage stage = row(category).stage;
  // One that has said what came of its fix has done what it could.
  if (stage == Stage::kFailed) return IsRunning(category) && !row(category).outcome;
  if (stage != Stage::kScanned && stage != Stage::kScanning) return false;
  // A cleaner that has ended in good order has done its fix from its own window.
  return category == kBooster || life_of_(category) != Life::kEnded;
}

void Audit::BeginFix(const Selection& chosen) {
  const auto wanted = [&](Category category) {
    return std::ranges::count(chosen, category) > 0 && CanFix(category);
  };
  int64_t issues = 0;
  privacy_ready_at_.reset();
  removal_done_at_.reset();
  last_sign_at_ = {};
  handled_seen_.reset();
  for (const Category category : kCleaned) {
    if (!wanted(category)) continue;
    Row& row = rows_[category];
    row.outcome.reset();
    // An order that nobody takes would be found by the next program to use the line.
    if (IsRunning(category)) {
      // Only what it says after this order counts.
      ChannelOf(category).ClearOutcome();
      ChannelOf(category).SendFix();
      row.stage = Stage::kFixing;
      if (!std::exchange(row.ordered, true)) issues = SaturatedSum(issues, row.issues.value_or(0));
    } else if (row.issues > 0) {
      row.stage = Stage::kFailed;
    }
  }
  if (wanted(kBooster)) {
    rows_[kBooster].stage = Stage::kFixed;
    booster_ordered_ = true;
  }
  RecordOrder(issues);
  phase_ = Phase::kFixing;
}

int Audit::FixPercent() const {
  if (row(kDisk).stage != Stage::kFixing) return 0;
  const std::optional<Removal> removal = ReadRemoval();
  if (!removal || removal->total <= 0) return 0;
  return static_cast<int>(std::clamp(100.0 * removal->handled / removal->total, 0.0, 100.0));
}

void Audit::NoteSigns(std::chrono::milliseconds since_order) {
  if (!privacy_ready_at_ &&
      exchange::kPrivacyCount.Read(exchange::kCollecting) != exchange::kCollecting) {
    privacy_ready_at_ = since_order;
  }
  const std::optional<Removal> removal = ReadRemoval();
  if (!removal_done_at_ && removal && removal->handled >= removal->total) {
    removal_done_at_ = since_order;
  }
  const int64_t handled = removal ? removal->handled : -1;
  if (std::exchange(handled_seen_, handled) != handled ||
      exchange::kPrivacyFixState.Is(exchange::kAsking)) {
    last_sign_at_ = since_order;
  }
}

bool Audit::IsAtWork(Category category, std::chrono::milliseconds since_order) const {
  if (row(category).stage != Stage::kFixing || !IsRunning(category)) return false;
  const exchange::Channel& channel = ChannelOf(category);
  if (channel.ReadOutcome()) return false;
  // The user sees the question, and the cleaner goes on once it has been answered.
  if (category == kPrivacy && exchange::kPrivacyFixState.Is(exchange::kAsking)) return true;
  if (since_order - last_sign_at_ >= kWorkPatience) return false;
  if (channel.IsFixUnread()) {
    if (category != kPrivacy) return since_order < kOrderPatience;
    // It takes its order only once it has collected.
    return !privacy_ready_at_ || since_order - *privacy_ready_at_ < kOrderPatience;
  }
  // Its count says how far it is. Once through, it has a moment to say what came of it.
  if (category == kDisk)
    return !removal_done_at_ || since_order - *removal_done_at_ < kOrderPatience;
  if (category == kPrivacy) return exchange::kPrivacyFixState.Is(exchange::kFixing);
  // The other two end after their fix.
  return true;
}

bool Audit::HasCount(Category category) const {
  return category == kPrivacy ? privacy_counted_ : row(category).issues.has_value();
}

std::optional<exchange::FixOutcome> Audit::OutcomeOf(Category category) const {
  const Row& scanned = row(category);
  const int64_t found = scanned.issues.value_or(0);
  if (auto outcome = ChannelOf(category).ReadOutcome()) {
    // Every cleaner accounts for no more than it found, so an outcome beyond that is damaged, and
    // tells nothing of what the fix did. Each count lies within the signed range, so the sum cannot
    // wrap.
    const auto found_count = static_cast<uint64_t>(std::max<int64_t>(found, 0));
    if (outcome->removed + outcome->left > found_count) return std::nullopt;
    if (!scanned.size.empty() &&
        RemovedMegabytes(*outcome) > std::max(scanned.megabytes, 0.0) + kRoundingSlack) {
      return std::nullopt;
    }
    // What was found and is not said to be removed is still there, whatever the cleaner counted.
    outcome->left = found_count - outcome->removed;
    return outcome;
  }
  // With nothing to fix, a cleaner need not take its order, nor say what came of it. A privacy
  // count that is still being collected reads 0 but may be anything.
  if (HasCount(category) && found == 0 && life_of_(category) != Life::kLost) {
    return exchange::FixOutcome{};
  }
  return std::nullopt;
}

bool Audit::IsFixOver(std::chrono::milliseconds since_order) {
  NoteSigns(since_order);
  return std::ranges::none_of(kCleaned, [&](Category each) { return IsAtWork(each, since_order); });
}

void Audit::EndFix() {
  int64_t issues = 0;
  double megabytes = 0;
  for (const Category category : kCleaned) {
    Row& row = rows_[category];
    if (row.stage != Stage::kFixing) continue;
    // A count that had not come by the order may have come since. One that had is what the order
    // was for, and the outcome is held to it whatever the cleaner writes after. Nothing reads the
    // row while it is being fixed, so what it holds now is what it held then.
    if (category == kPrivacy && !privacy_counted_) ReadPrivacyRow();
    // Taken late, the order would start a fix that nobody waits for.
    ChannelOf(category).fix.Remove();
    row.outcome = OutcomeOf(category);
    if (!row.outcome || (row.outcome->removed == 0 && !row.outcome->IsWhole())) {
      row.stage = Stage::kFailed;
      continue;
    }
    row.stage = row.outcome->IsWhole() ? Stage::kFixed : Stage::kPartlyFixed;
    issues = SaturatedSum(issues, static_cast<int64_t>(row.outcome->removed));
    megabytes += CountedMegabytes(row);
  }
  const bool settled = std::ranges::any_of(kCleaned, [this](Category each) {
    const Stage stage = row(each).stage;
    return stage == Stage::kFixed || stage == Stage::kPartlyFixed || stage == Stage::kFailed;
  });
  // A fix that removed nothing leaves the dates of the last one.
  if (issues > 0 || megabytes > 0) RecordFix(issues, megabytes);
  phase_ = settled ? Phase::kFixed : Phase::kReady;
}

void Audit::RunBoosterFix() {
  if (std::exchange(booster_ordered_, false)) exchange::StartBooster(exchange::BoosterJob::kFix);
}

}  // namespace quickaudit
