#include "apps/shred-encrypt/cloak/file_cipher.h"

#include "apps/shred-encrypt/large_file_handler.h"
#include "win/exists.h"
#include "win/file.h"

namespace shred {
namespace {

constexpr std::wstring_view kExtension = L".ecp";

win::Status CipherChunks(win::File& source, win::File& target, const KeyStream& key,
                         Progress progress, const OnProgress& on_progress) {
  const ULONGLONG start = GetTickCount64();
  win::Bytes buffer(kChunkSize);
  for (;;) {
    const win::Result<size_t> count = source.Read(buffer);
    if (!count) return count.status();
    if (*count == 0) return {};

    const std::span chunk(buffer.data(), *count);
    key.Apply(chunk);
    if (const win::Status written = target.Write(chunk); !written) return written;

    progress.done += chunk.size();
    progress.elapsed_ms = GetTickCount64() - start;
    if (on_progress && !on_progress(progress)) return win::Status(ERROR_CANCELLED);
  }
}

}  // namespace

std::wstring ProposeTarget(const std::wstring& source) {
  if (source.ends_with(kExtension)) return source.substr(0, source.size() - kExtension.size());
  return source + std::wstring(kExtension);
}

win::Result<std::uint64_t> SourceSize(const std::wstring& path) {
  try {
    LargeFileHandler file;
    if (!file.OpenFile(path, false, LargeFileHandler::Access::kRead)) {
      return win::Status::LastError();
    }
    return static_cast<std::uint64_t>(file.FileSize());
  } catch (const LargeFileError&) {
    return win::Status(ERROR_READ_FAULT);
  }
}

win::Status CipherFile(const std::wstring& source, const std::wstring& target, const KeyStream& key,
                       const OnProgress& on_progress) {
  win::Result<win::File> input = win::File::Open(source);
  if (!input) return input.status();
  const win::Result<std::uint64_t> size = input->Size();
  if (!size) return size.status();
  if (*size >= kRefusedSize) return win::Status(ERROR_FILE_TOO_LARGE);

  const auto cipher = [&](win::File& output) {
    const win::Status status = CipherChunks(*input, output, key, {.total = *size}, on_progress);
    input->Close();  // The target may be about to take its place.
    return status;
  };
  if (win::TestPresence(target) == win::Presence::kMissing)
    return win::WriteNewFile(target, cipher);
  return win::RewriteFile(target, cipher);
}

}  // namespace shred
