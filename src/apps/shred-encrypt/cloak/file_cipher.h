// Encrypting and decrypting whole files.
#pragma once

#include <string>

#include "apps/shred-encrypt/cipher/sine_cipher.h"
#include "apps/shred-encrypt/progress.h"
#include "win/status.h"

namespace shred {

// "a.txt" gives "a.txt.ecp", and the other way round.
std::wstring ProposeTarget(const std::wstring& source);

// Needs only the right to read the file.
win::Result<std::uint64_t> SourceSize(const std::wstring& path);

// Writes `source`, passed through the key stream, as `target`, which may be the same file. Unless
// the run succeeds, both are left as they were. A run that is given up gives ERROR_CANCELLED.
win::Status CipherFile(const std::wstring& source, const std::wstring& target, const KeyStream& key,
                       const OnProgress& on_progress = {});

}  // namespace shred
