#include <windows.h>

#include <ole2.h>

#include "bench/support/bench.h"
#include "support/sandbox.h"

int wmain() {
  support::RequireSandbox();
  OleInitialize(nullptr);
  RunBenchmarks();
  return 0;
}
