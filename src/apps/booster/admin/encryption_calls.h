// The system functions of file encryption. Tests replace them, because Wine only pretends to
// encrypt and has no way to forbid encryption in a folder.
#pragma once

#include <windows.h>

namespace booster {

// Absent from some systems, so it is looked up when called. Fails with
// ERROR_CALL_NOT_IMPLEMENTED where it is missing.
BOOL WINAPI DisableEncryption(LPCWSTR folder, BOOL disable);

struct EncryptionCalls {
  decltype(&FileEncryptionStatusW) status = FileEncryptionStatusW;
  decltype(&EncryptFileW) encrypt = EncryptFileW;
  decltype(&DecryptFileW) decrypt = DecryptFileW;
  decltype(&DisableEncryption) disable = DisableEncryption;
};

}  // namespace booster
