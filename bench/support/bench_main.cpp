#include <windows.h>

#include <ole2.h>

#include "bench/support/bench.h"
#include "common/language.h"
#include "support/sandbox.h"

int wmain() {
  support::RequireSandbox();
  OleInitialize(nullptr);
  (void)common::LoadLanguageFile(std::wstring(support::kSuiteFolder) + L"\\Lang\\English.lng");
  RunBenchmarks();
  return 0;
}
