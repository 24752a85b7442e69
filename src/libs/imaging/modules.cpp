/*
 * Finds zlib at run time and hands out one shared table of its functions. `FindZlib` searches
 * once, at the first permitted call, and remembers failure as well as success.
 */
#include "imaging/modules.h"

#include <optional>
#include <string>

#include "imaging/facilities.h"
#include "win/handle.h"
#include "win/module.h"
#include "win/path.h"

namespace imaging {
namespace {

std::optional<Zlib> BindZlib(const std::wstring& name) {
  win::UniqueModule module(LoadLibraryExW(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  if (!module) return {};
  const Zlib zlib{.crc32 = FindExport<decltype(Zlib::crc32)>(module.get(), "crc32"),
                  .uncompress = FindExport<decltype(Zlib::uncompress)>(module.get(), "uncompress"),
                  .compress = FindExport<decltype(Zlib::compress)>(module.get(), "compress"),
                  .compress2 = FindExport<decltype(Zlib::compress2)>(module.get(), "compress2")};
  // Only `crc32` is required; the other pointers may be null in the result. Returning here unloads
  // the library again.
  if (!zlib.crc32) return {};
  (void)module.release();  // Stays loaded for the life of the process.
  return zlib;
}

std::optional<Zlib> SearchZlib() {
  const std::wstring folder = win::ParentFolder(win::ThisModulePath());
  for (const wchar_t* name : {L"zlib1.dll", L"zlib.dll"}) {
    if (auto zlib = folder.empty() ? std::nullopt : BindZlib(win::JoinPath(folder, name)))
      return zlib;
    // Per name, our own folder comes before the system's.
    if (auto zlib = BindZlib(name)) return zlib;
  }
  return {};
}

}  // namespace

const Zlib* FindZlib() {
  // Checked on every call, outside the static, so a refusal is not remembered.
  if (!AllowedFacilities().zlib) return nullptr;
  static const std::optional<Zlib> zlib = SearchZlib();
  return zlib ? &*zlib : nullptr;
}

}  // namespace imaging
