// One run of the one-click scan: what each cleaner has reported, what was skipped, what was told to
// fix and what came of it. It talks to the cleaners through the exchange and has no window.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "apps/one-click/engine/cleaners.h"

namespace quickaudit {

enum class Stage { kScanning, kSkipped, kScanned, kFixing, kFixed, kPartlyFixed, kFailed };

struct Row {
  Stage stage = Stage::kScanning;
  std::wstring current;           // The folder or key being scanned.
  std::optional<int64_t> issues;  // Nothing until the cleaner has reported.
  std::wstring size;              // Megabytes, as the cleaner wrote them.
  double megabytes = 0;
  bool ordered = false;  // It has been told to fix, whatever came of that.
  // What the cleaner says that its fix removed, with all else that it found as left. Nothing when
  // it did not say or said more than it found, and then it fixed nothing.
  std::optional<exchange::FixOutcome> outcome;

  // What is still there after a fix; 0 also when the count never came.
  int64_t Left() const;
};

enum class Phase { kScanning, kAllSkipped, kReady, kFixing, kFixed };

enum class Severity { kIdeal, kLow, kMedium, kHigh };

class Audit {
 public:
  // How long a fix waits for a cleaner to take its order once it can. One that found nothing never
  // does, and the privacy cleaner can only once it has collected.
  static constexpr std::chrono::seconds kOrderPatience{2};
  // How long it waits for a cleaner that gives no sign: no removal count that moves, no question to
  // the user. A cleaner may take minutes over a large fix, but one that hangs must not keep the
  // processing window, which has no close box, for good.
  static constexpr std::chrono::minutes kWorkPatience{5};

  explicit Audit(std::function<Life(Category)> life_of);

  Phase phase() const { return phase_; }
  const Row& row(Category category) const { return rows_[category]; }
  Severity severity() const { return severity_; }
  // Of the registry scan, which stands for the whole. Nothing until it has begun.
  std::optional<int> percent() const { return percent_; }
  std::optional<Category> last_skipped() const { return last_skipped_; }

  // What the cleaners found, skipped rows left out; the booster's count is in the total only.
  int64_t Issues() const;
  int64_t TotalIssues() const;
  // "12.5 MB" or "1.02 GB".
  std::wstring TotalSizeText() const;
  // What the fixes so far have left of the total, and of its size.
  int64_t LeftIssues() const;
  std::wstring LeftSizeText() const;
  bool Has(Stage stage) const;

  // Reads the cleaners' reports, for as long as ExpectsReports().
  void Poll();
  bool ExpectsReports() const;
  // Whether Poll() would end the scan. Mostly this reads a single value.
  bool IsScanEndReported() const;

  bool CanSkip(Category category) const;
  void Skip(Category category);
  // Whether there is a program to show its findings.
  bool HasDetails(Category category) const;
  void ShowDetails(Category category) const;

  // A category is fixed at most once, and never when it was skipped. One whose cleaner did not take
  // its order can be tried again.
  bool CanFix(Category category) const;
  // Orders the fix for those of `chosen` that can be fixed.
  void BeginFix(const Selection& chosen);
  // Of the junk removal.
  int FixPercent() const;
  // Asked again and again while the fix runs, as it keeps note of the cleaners' signs of work.
  bool IsFixOver(std::chrono::milliseconds since_order);
  // Settles the rows, and adds what was fixed, if anything, to the statistics.
  void EndFix();
  // The booster has its turn after the cleaners.
  void RunBoosterFix();

 private:
  bool IsRunning(Category category) const { return life_of_(category) == Life::kRunning; }
  void ReadScanRow(Category category);
  void ReadPrivacyRow();
  void NoteSigns(std::chrono::milliseconds since_order);
  bool IsAtWork(Category category, std::chrono::milliseconds since_order) const;
  // Whether the cleaner has given a count, which for the privacy row may come late.
  bool HasCount(Category category) const;
  std::optional<exchange::FixOutcome> OutcomeOf(Category category) const;

  std::function<Life(Category)> life_of_;
  PerCategory<Row> rows_;
  Phase phase_ = Phase::kScanning;
  Severity severity_ = Severity::kIdeal;
  std::optional<int> percent_;
  std::optional<Category> last_skipped_;
  bool privacy_counted_ = false;
  bool booster_ordered_ = false;
  // Of the fix that runs, in the time since its order.
  std::optional<std::chrono::milliseconds> privacy_ready_at_;
  std::optional<std::chrono::milliseconds> removal_done_at_;
  std::chrono::milliseconds last_sign_at_{0};
  std::optional<int64_t> handled_seen_;
};

}  // namespace quickaudit
