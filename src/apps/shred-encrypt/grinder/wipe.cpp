#include "apps/shred-encrypt/grinder/wipe.h"

#include <algorithm>

#include "win/file.h"
#include "win/handle.h"
#include "win/listing.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/text.h"

namespace shred {
namespace {

constexpr int kRenames = 5;
constexpr std::wstring_view kNameMask = L"$#$#$$#$";

// CRC-16/UMTS.
std::uint16_t Crc16(std::string_view bytes) {
  std::uint16_t crc = 0;
  for (const unsigned char byte : bytes) {
    crc ^= byte << 8;
    for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc & 0x8000 ? 0x8005 : 0);
  }
  return crc;
}

std::wstring_view AlphabetFor(wchar_t mask) {
  constexpr std::wstring_view kBoth = L"1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr size_t kDigits = 10;
  if (mask == L'#') return kBoth.substr(0, kDigits);
  if (mask == L'$') return kBoth.substr(kDigits);
  return mask == L'?' ? kBoth : std::wstring_view();
}

win::Status WritePass(win::File& file, Progress progress, const OnProgress& on_progress) {
  const ULONGLONG start = GetTickCount64();
  win::Bytes buffer(std::min<std::uint64_t>(kChunkSize, progress.total));
  win::Status status = file.Seek(0);
  while (status && progress.done < progress.total) {
    const std::span chunk(buffer.data(),
                          std::min<std::uint64_t>(buffer.size(), progress.total - progress.done));
    status = win::FillRandom(chunk);
    if (status) status = file.Write(chunk);
    progress.done += chunk.size();
    progress.elapsed_ms = GetTickCount64() - start;
    if (status && on_progress && !on_progress(progress)) status = win::Status(ERROR_CANCELLED);
  }
  return status ? file.Flush() : status;
}

}  // namespace

std::wstring MakeRandomName(std::wstring_view seed, std::wstring_view mask) {
  constexpr size_t kDigitsUsed = 5;
  std::wstring digits = std::to_wstring(Crc16(win::ToAnsi(seed) + win::ToAnsi(mask)));
  digits.resize(kDigitsUsed, L'0');

  std::wstring name(mask);
  for (size_t i = 1; i <= name.size(); ++i) {
    const std::wstring_view alphabet = AlphabetFor(name[i - 1]);
    if (alphabet.empty()) continue;
    const size_t pick = alphabet[i % alphabet.size()] * (digits[i % kDigitsUsed] - L'0') + 1;
    name[i - 1] = alphabet[pick % alphabet.size()];
  }
  return name;
}

std::wstring RenameRandomly(const std::wstring& path, int count, win::Status& status,
                            win::HeldForWriting* held) {
  // A name that is taken costs one try and no rename.
  constexpr int kMostTries = 100;
  std::wstring current = path;
  status = {};
  for (int tries = 0; count > 0 && tries < kMostTries; ++tries) {
    // The clock is too coarse to tell two renames apart, so the try counts too.
    const std::wstring seed = path + std::to_wstring(GetTickCount64()) + std::to_wstring(tries);
    const std::wstring name = MakeRandomName(seed, kNameMask);
    const std::wstring next = win::JoinPath(win::ParentFolder(path), name);
    status = held ? held->Rename(name) : win::MovePath(current, next);
    if (status) {
      current = next;
      --count;
    } else if (status.code() != ERROR_ALREADY_EXISTS && status.code() != ERROR_FILE_EXISTS) {
      break;
    }
  }
  return current;
}

namespace {

win::Status WritePasses(win::File& file, int passes, const OnProgress& on_progress) {
  const win::Result<std::uint64_t> size = file.Size();
  if (!size) return size.status();
  if (*size >= kRefusedSize) return win::Status(ERROR_FILE_TOO_LARGE);
  win::Status status;
  for (int pass = 0; status && pass < std::max(passes, 1); ++pass) {
    status = WritePass(file, {.total = *size, .passes_done = pass}, on_progress);
  }
  return status;
}

}  // namespace

win::Status Overwrite(const std::wstring& path, int passes, const OnProgress& on_progress) {
  const win::Result<win::FileInfo> info = win::QueryFile(path);
  if (!info) return info.status();
  if (info->is_link) return win::Status(kLinkRefused);
  win::Result<win::File> file = win::File::Open(path, win::File::Mode::kReadWrite);
  if (!file) return file.status();
  return WritePasses(*file, passes, on_progress);
}

WipeResult WipeFile(const std::wstring& path, int passes, const OnProgress& on_progress,
                    HANDLE held, size_t walked) {
  if (!held) {
    WipeResult result{.path = path, .status = Overwrite(path, passes, on_progress)};
    if (!result.status) return result;
    result.path = RenameRandomly(path, kRenames, result.rename);
    const win::Removal removal = win::Remove(result.path);
    if (!removal.gone()) result.status = removal.status;
    return result;
  }
  const win::Result<win::FileInfo> info = win::QueryFile(path);
  if (!info) return {path, info.status()};
  if (info->is_link) return {path, win::Status(kLinkRefused)};
  // The way is held only for the open: the shredder's renames and its delete hold it anew.
  win::Result<win::HeldForWriting> file = [&]() -> win::Result<win::HeldForWriting> {
    const win::Result<win::HeldWay> way = win::HeldWay::Hold(path, walked);
    if (!way) return way.status().NotFound() ? way.status() : win::Status(win::kNotAsListed);
    return win::HeldForWriting::Open(*way, path, walked, held);
  }();
  if (!file) return {path, file.status()};
  WipeResult result{.path = path, .status = WritePasses(file->file(), passes, on_progress)};
  if (!result.status) return result;
  result.path = RenameRandomly(path, kRenames, result.rename, &*file);
  result.status = file->Delete();
  return result;
}

}  // namespace shred
