// Which files are junk, and which are spared although a pattern fits them.
#pragma once

#include <string>
#include <vector>

#include "apps/cleaners/frame/scan.h"
#include "apps/cleaners/junk/junk_options.h"

namespace cleaners {

class JunkRules : public Rules {
 public:
  struct Args {
    bool zero_size_files = false;
    bool ticked = false;  // How new findings start.
  };

  JunkRules(const JunkOptions& options, const Args& args);

  void SetUp(cScanDirectories& walker) const override;
  bool IsOffLimits(const std::wstring& folder) const override;
  std::optional<Finding> Judge(const win::FileInfo& file) override;

 private:
  const JunkOptions& options_;
  Args args_;
  std::vector<std::wstring> protected_folders_;
};

}  // namespace cleaners
