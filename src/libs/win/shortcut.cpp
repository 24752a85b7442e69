/*
 * Converts between ".lnk" files and `Shortcut` values by way of the shell's link object, which is
 * only ever given streams in memory. Reading copies the file into a stream, lets the link object
 * parse it and then fetches the texts one by one. Writing sets the fields on a new link object,
 * saves that to a stream and passes the bytes to `RewriteFile`. In both directions the `ComScope`
 * is declared before the COM pointers, so that it is destroyed after them.
 */
#include "win/shortcut.h"

#include <windows.h>

#include <shlobj.h>

#include "win/com.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/path.h"

namespace win {
namespace {

constexpr int kTextSize = 32768;

// One of the link's texts; empty when it has none.
template <class Get>
std::wstring LinkText(Get get) {
  // This takes 64 KB of stack, but only one such buffer exists at a time.
  wchar_t text[kTextSize];
  // A getter may succeed without writing anything; the text then reads as empty.
  text[0] = L'\0';
  return SUCCEEDED(get(text)) ? text : L"";
}

// The shell's own file name limit does not hold for a stream in memory.
Result<ComPtr<IStream>> LoadIntoStream(std::wstring_view path) {
  constexpr uint64_t kLargestLink = 1 << 20;
  Result<File> file = File::Open(path);
  if (!file) return file.status();
  // A size that cannot be read counts as 0, and so fails the same check as an empty file.
  const uint64_t size = file->Size().value_or(0);
  if (size == 0 || size > kLargestLink) return Status(ERROR_BAD_FORMAT);
  Bytes bytes(size);
  if (const Result<size_t> read = file->Read(bytes); !read) return read.status();

  ComPtr<IStream> stream;
  HRESULT result = CreateStreamOnHGlobal(nullptr, TRUE, stream.put());
  if (SUCCEEDED(result)) result = stream->Write(bytes.data(), static_cast<ULONG>(size), nullptr);
  // Writing left the position at the end, and `Load` reads from the current one.
  if (SUCCEEDED(result)) result = stream->Seek({}, STREAM_SEEK_SET, nullptr);
  if (FAILED(result)) return Status::FromHresult(result);
  return stream;
}

Status SaveStream(IStream* stream, std::wstring_view path) {
  ULARGE_INTEGER size = {};
  // Seeking to the end yields the size. If it fails, the size stays 0 and the later steps are
  // skipped.
  HRESULT result = stream->Seek({}, STREAM_SEEK_END, &size);
  Bytes bytes(size.LowPart);
  if (SUCCEEDED(result)) result = stream->Seek({}, STREAM_SEEK_SET, nullptr);
  if (SUCCEEDED(result)) result = stream->Read(bytes.data(), size.LowPart, nullptr);
  return FAILED(result) ? Status::FromHresult(result) : RewriteFile(path, bytes);
}

// Windows Installer finds such a link's program; the path in it is only that of its icon.
bool IsAdvertised(const ComPtr<IShellLinkW>& link) {
  const auto data = link.As<IShellLinkDataList>();
  DWORD flags = 0;
  return data && SUCCEEDED(data->GetFlags(&flags)) && (flags & SLDF_HAS_DARWINID);
}

}  // namespace

Result<Shortcut> ReadShortcut(std::wstring_view path) {
  const ComScope com;
  const Result<ComPtr<IStream>> stream = LoadIntoStream(path);
  if (!stream) return stream.status();
  const Result<ComPtr<IShellLinkW>> created = CreateInstance<IShellLinkW>(CLSID_ShellLink);
  if (!created) return created.status();
  const ComPtr<IShellLinkW>& link = *created;
  if (link.As<IPersistStream>()->Load(stream->get()) != S_OK) return Status(ERROR_BAD_FORMAT);

  Shortcut shortcut;
  shortcut.stored_target = LinkText(
      [&](wchar_t* text) { return link->GetPath(text, kTextSize, nullptr, SLGP_RAWPATH); });
  shortcut.target = ExpandEnvironment(shortcut.stored_target);
  // The shell cuts a longer target to this length, and what is left says nothing about it.
  const bool cut = shortcut.stored_target.size() == MAX_PATH - 1;
  // Only a doubtful target is dropped for not existing. An ordinary one that is missing stays, so
  // that the caller can still show where the link led.
  if ((cut || IsAdvertised(link)) && !Exists(shortcut.target)) shortcut.target.clear();
  shortcut.arguments = LinkText([&](wchar_t* text) { return link->GetArguments(text, kTextSize); });
  shortcut.working_folder =
      LinkText([&](wchar_t* text) { return link->GetWorkingDirectory(text, kTextSize); });
  shortcut.description =
      LinkText([&](wchar_t* text) { return link->GetDescription(text, kTextSize); });
  shortcut.icon_file = LinkText(
      [&](wchar_t* text) { return link->GetIconLocation(text, kTextSize, &shortcut.icon_index); });
  return shortcut;
}

Status WriteShortcut(std::wstring_view path, const Shortcut& shortcut) {
  const ComScope com;
  const Result<ComPtr<IShellLinkW>> created = CreateInstance<IShellLinkW>(CLSID_ShellLink);
  if (!created) return created.status();
  const ComPtr<IShellLinkW>& link = *created;

  HRESULT result = S_OK;
  // The first failure stays in `result` and turns the later calls into no-ops. An empty text is
  // not set at all, so an icon index without an icon file is not stored.
  const auto set = [&](auto setter, const std::wstring& text, auto... more) {
    if (SUCCEEDED(result) && !text.empty()) result = (link.get()->*setter)(text.c_str(), more...);
  };
  set(&IShellLinkW::SetPath, shortcut.target);
  set(&IShellLinkW::SetArguments, shortcut.arguments);
  set(&IShellLinkW::SetWorkingDirectory, shortcut.working_folder);
  set(&IShellLinkW::SetDescription, shortcut.description);
  set(&IShellLinkW::SetIconLocation, shortcut.icon_file, shortcut.icon_index);

  ComPtr<IStream> stream;
  if (SUCCEEDED(result)) result = CreateStreamOnHGlobal(nullptr, TRUE, stream.put());
  if (SUCCEEDED(result)) result = link.As<IPersistStream>()->Save(stream.get(), TRUE);
  // The file is touched only once the whole link has been saved in memory.
  return FAILED(result) ? Status::FromHresult(result) : SaveStream(stream.get(), path);
}

}  // namespace win
