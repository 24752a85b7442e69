// The home page and the web associations, each beside the copy that the user has accepted.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "apps/monitor/engine/change_gate.h"
#include "win/status.h"

namespace monitor {

struct WatchedValue {
  enum class Kind {
    kHomePage,
    kAssociation,
    // Windows seals it with a check value. Writing it would reset the user's choice.
    kUserChoice,
  };

  std::wstring_view copy;  // The setting that holds the accepted text.
  Kind kind;
  HKEY root;
  std::wstring_view key;
  std::wstring_view name = {};
};

struct BrowserChange {
  const WatchedValue& value;
  std::wstring before;
  std::wstring after;

  // Accepts what the registry holds by now.
  win::Status Allow() const;
  // Writes the accepted text back. Creates no key.
  win::Status Block() const;
};

// Reports each value that differs from its copy, while the watch is on. The first call of all only
// makes the copies.
void CheckBrowserSettings(const std::function<void(const BrowserChange&)>& report);

// The same, for a caller that asks twice a second: the values are read again only when one of
// their keys, or the copies, may have changed, after a call that reported a change, and in any
// case every `kFullCheckEvery`-th call.
class BrowserWatch {
 public:
  BrowserWatch();

  void Check(const std::function<void(const BrowserChange&)>& report);

  static constexpr int kFullCheckEvery = 60;

 private:
  ChangeGate gate_;
  bool reported_ = false;
};

}  // namespace monitor
