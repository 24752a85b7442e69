// Destroying one file: overwrite it in place, rename it, delete it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "apps/shred-encrypt/progress.h"
#include "win/listing.h"
#include "win/status.h"

namespace shred {

// What listing and wiping answer for a link, whose target is not theirs to destroy.
inline constexpr DWORD kLinkRefused = ERROR_SYMLINK_NOT_SUPPORTED;

struct WipeResult {
  std::wstring path;   // Where the file is now, or was last.
  win::Status status;  // Success only when every pass was written and the file is gone.
  win::Status rename;  // A failed rename does not keep the file from being deleted.
};

// A file that could not be overwritten is neither renamed nor deleted. Links are refused. With
// `held`, a file that the caller has checked and holds, only that very file is written over,
// renamed and deleted, whatever has taken its name since (`win::kNotAsListed`), and it is renamed
// and deleted only while the way to it below `walked` holds no link (`win::HeldForWriting`).
[[nodiscard]] WipeResult WipeFile(const std::wstring& path, int passes,
                                  const OnProgress& on_progress = {}, HANDLE held = nullptr,
                                  size_t walked = 0);

// Writes random bytes over the whole file, and flushes them, `passes` times.
win::Status Overwrite(const std::wstring& path, int passes, const OnProgress& on_progress = {});

// Never replaces another file. Gives the file's real path, and in `status` why it stopped early.
// With `held`, renames through it rather than by the path.
std::wstring RenameRandomly(const std::wstring& path, int count, win::Status& status,
                            win::HeldForWriting* held = nullptr);

// In the mask, "#" stands for a digit, "$" for a letter and "?" for either.
std::wstring MakeRandomName(std::wstring_view seed, std::wstring_view mask);

}  // namespace shred
