// A WinAdmin whose events are kept as texts: "message", or "method! message" for a failure.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "apps/booster/admin/account_calls.h"
#include "apps/booster/admin/encryption_calls.h"
#include "apps/booster/admin/win_admin.h"
#include "win/text.h"

namespace booster {

class AdminTest : public testing::Test {
 protected:
  AdminTest() {
    admin_.Completed = [this](const std::wstring& message) { events_.push_back(message); };
    admin_.Failed = [this](const std::wstring& message, const std::wstring& method) {
      events_.push_back(method + L"! " + message);
    };
  }

  // Those since the last call, one to a line.
  std::wstring Events() { return win::Join(std::exchange(events_, {}), L"\n"); }

  static std::vector<std::wstring> Fields(const std::wstring& item) {
    return win::Split(item, {&WinAdmin::kSeparator, 1});
  }

  // The fields of the item that begins with `first`.
  static std::vector<std::wstring> ItemOf(const WinAdmin::List& list, const std::wstring& first) {
    for (const std::wstring& item : list.value()) {
      if (Fields(item)[0] == first) return Fields(item);
    }
    return {};
  }

  AccountCalls calls_;
  EncryptionCalls encryption_;
  WinAdmin admin_{&calls_, &encryption_};

 private:
  std::vector<std::wstring> events_;
};

}  // namespace booster
