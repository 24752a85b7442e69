// When a shortcut is broken. Whatever cannot be read or reached is left alone.
#pragma once

#include <string>

#include "apps/cleaners/frame/scan.h"
#include "apps/cleaners/frame/stored_list.h"
#include "win/exists.h"

namespace cleaners {

// Make one for each scan: it remembers which drives can be reached.
class ShortcutRules : public Rules {
 public:
  explicit ShortcutRules(const Exceptions& exceptions);

  void SetUp(cScanDirectories& walker) const override;
  bool IsOffLimits(const std::wstring& folder) const override;
  std::optional<Finding> Judge(const win::FileInfo& file) override;

  // True when the target counts as present.
  bool CheckPath(const std::wstring& target);

 private:
  // Empty when the shortcut has no target that can be judged.
  std::wstring GetLinkTarget(const win::FileInfo& file) const;
  bool BelongsToAnotherUser(const std::wstring& path) const;

  const Exceptions& exceptions_;
  win::PresenceTester presence_;
  std::wstring system_root_;
  std::wstring program_files_;
  std::wstring profiles_;
  std::wstring own_profile_;
  std::wstring public_profile_;
};

}  // namespace cleaners
