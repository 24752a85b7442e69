#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "apps/uninstaller/entries.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/registry.h"

// Each test starts with no uninstall entry in either view.
class UninstallKeysTest : public testing::Test {
 protected:
  static win::KeyPath Emptied(win::View view) {
    win::DeleteRegTree(uninstaller::UninstallPath(view)).Ignore();
    return uninstaller::UninstallPath(view);
  }

  static void Plant(const support::ScratchKey& view, const std::wstring& key,
                    const std::wstring& name, const std::wstring& command = L"remove.exe") {
    view.Write(key, L"DisplayName", name);
    view.Write(key, L"UninstallString", command);
  }

  std::wstring Dump() const { return view32_.Dump() + view64_.Dump(); }

  const support::ScratchKey view32_{Emptied(win::View::k32)};
  const support::ScratchKey view64_{Emptied(win::View::k64)};
};
