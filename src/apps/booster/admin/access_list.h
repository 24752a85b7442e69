// Builds the security descriptor that gives one account one new access entry.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace booster {

struct AceRequest {
  std::wstring account;
  ACCESS_MASK mask = 0;
  BYTE flags = 0;
  BYTE type = ACCESS_ALLOWED_ACE_TYPE;  // Neither allow nor deny: the old entries only go.
};

// An absolute descriptor with the list that it points to.
class NewSecurity {
 public:
  NewSecurity() = default;
  NewSecurity(const NewSecurity&) = delete;
  NewSecurity& operator=(const NewSecurity&) = delete;

  // The new list is: the deny entry, the explicit entries of other accounts, the allow entry,
  // the inherited entries. On failure the last-error code tells why.
  [[nodiscard]] bool Sd_BuildWithAce(PSECURITY_DESCRIPTOR old, const AceRequest& request);

  PSECURITY_DESCRIPTOR descriptor() { return &descriptor_; }

 private:
  SECURITY_DESCRIPTOR descriptor_{};
  std::vector<BYTE> dacl_;
};

// Read the object's list, rebuild it and write it back. They give a system error code.
[[nodiscard]] DWORD Sd_ApplyToHandle(HANDLE object, const AceRequest& request);
[[nodiscard]] DWORD Sd_ApplyToKey(HKEY key, const AceRequest& request);

}  // namespace booster
