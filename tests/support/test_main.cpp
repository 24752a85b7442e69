/*
 * Runs the tests only in the sandbox, after starting OLE and reading the suite's English language
 * file.
 */
#include <windows.h>

#include <gtest/gtest.h>
#include <ole2.h>

#include "common/language.h"
#include "support/sandbox.h"

int wmain(int argc, wchar_t** argv) {
  support::RequireSandbox();
  OleInitialize(nullptr);
  (void)common::LoadLanguageFile(std::wstring(support::kSuiteFolder) + L"\\Lang\\English.lng");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
