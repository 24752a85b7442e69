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

enum class Stage { kScanning, kSkipped, kScanned, kFixing, kFixed, kFailed };

struct Row {
  Stage stage = Stage::kScanning;
  std::wstring current;           // The folder or key being scanned.
  std::optional<int64_t> issues;  // Nothing until the cleaner has reported.
  std::wstring size;              // Megabytes, as the cleaner wrote them.
  double megabytes = 0;
  bool ordered = false;  // It has been told to fix, whatever came of that.
};

enum class Phase { kScanning, kAllSkipped, kReady, kFixing, kFixed };

enum class Severity { kIdeal, kLow, kMedium, kHigh };

class Audit {
 public:
  // How long a fix waits for a cleaner to take its order. One that found nothing never does.
  static constexpr std::chrono::seconds kOrderPatience{2};

  explicit Audit(std::function<Life(Category)> life_of);

  Phase phase() const { return phase_; }
  const Row& row(Category category) const { return rows_[category]; }
  Severity severity() const { return severity_; }
  // Of the registry scan, which stands for the whole. Nothing until it has begun.
  std::optional<int> percent() const { return percent_; }
  std::optional<Category> last_skipped() const { return last_skipped_; }

  // What the cleaners found; the booster's count is in the total only.
  int64_t Issues() const;
  int64_t TotalIssues() const { return Issues() + row(kBooster).issues.value_or(0); }
  // "12.5 MB" or "1.02 GB".
  std::wstring TotalSizeText() const;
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
  bool IsFixOver(std::chrono::milliseconds since_order) const;
  // Settles the rows, and adds what was fixed to the statistics.
  void EndFix();
  // The booster has its turn after the cleaners.
  void RunBoosterFix();

 private:
  bool IsRunning(Category category) const { return life_of_(category) == Life::kRunning; }
  void ReadScanRow(Category category);
  void ReadPrivacyRow();
  bool IsAtWork(Category category, std::chrono::milliseconds since_order) const;
  bool HasFixed(Category category) const;

  std::function<Life(Category)> life_of_;
  PerCategory<Row> rows_;
  Phase phase_ = Phase::kScanning;
  Severity severity_ = Severity::kIdeal;
  std::optional<int> percent_;
  std::optional<Category> last_skipped_;
  bool booster_ordered_ = false;
};

}  // namespace quickaudit
