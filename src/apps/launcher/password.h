// The start-up password. It is stored as "pbkdf2-sha256$<rounds>$<salt>$<digest>", in hexadecimal.
#pragma once

#include <string>

#include "win/status.h"

namespace launcher {

bool HasPassword();
win::Status SavePassword(const std::wstring& password);
win::Status DeletePassword();

// A password that an earlier version stored as plain text is stored again in the salted form when
// it matches. A damaged salted form, or one that asks far more rounds than ours, matches nothing.
[[nodiscard]] bool CheckPassword(const std::wstring& typed);

}  // namespace launcher
