// Which files are junk, and which are spared although a pattern fits them.
#pragma once

#include <string>
#include <vector>

#include "apps/cleaners/frame/option_lists.h"
#include "apps/cleaners/frame/scan.h"

namespace cleaners {

class JunkRules : public Rules {
 public:
  struct Args {
    bool zero_size_files = false;
    bool ticked = false;  // How new findings start.
  };

  JunkRules(const OptionLists& options, const Args& args);

  void SetUp(cScanDirectories& walker) const override;
  bool IsOffLimits(const std::wstring& folder) const override;
  std::optional<Finding> Judge(const win::FileInfo& file) override;

 private:
  const OptionLists& options_;
  Args args_;
  std::vector<std::wstring> protected_folders_;
  std::vector<std::wstring> protected_in_roots_;
};

}  // namespace cleaners
