#include "imaging/modules.h"

#include <optional>
#include <string>

#include "imaging/facilities.h"
#include "win/handle.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace imaging {
namespace {

constexpr DWORD kLongestPath = 32768;

std::wstring ModuleFolder() {
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(ThisModule(), path.data(), kLongestPath));
  return path.substr(0, path.rfind(L'\\'));
}

std::optional<Zlib> BindZlib(const std::wstring& name) {
  win::UniqueModule module(LoadLibraryExW(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  if (!module) return {};
  const Zlib zlib{.crc32 = FindExport<decltype(Zlib::crc32)>(module.get(), "crc32"),
                  .uncompress = FindExport<decltype(Zlib::uncompress)>(module.get(), "uncompress"),
                  .compress = FindExport<decltype(Zlib::compress)>(module.get(), "compress"),
                  .compress2 = FindExport<decltype(Zlib::compress2)>(module.get(), "compress2")};
  if (!zlib.crc32) return {};
  (void)module.release();  // Stays loaded for the life of the process.
  return zlib;
}

std::optional<Zlib> SearchZlib() {
  const std::wstring folder = ModuleFolder();
  for (const wchar_t* name : {L"zlib1.dll", L"zlib.dll"}) {
    if (auto zlib = folder.empty() ? std::nullopt : BindZlib(folder + L'\\' + name)) return zlib;
    if (auto zlib = BindZlib(name)) return zlib;
  }
  return {};
}

}  // namespace

HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

const Zlib* FindZlib() {
  if (!AllowedFacilities().zlib) return nullptr;
  static const std::optional<Zlib> zlib = SearchZlib();
  return zlib ? &*zlib : nullptr;
}

}  // namespace imaging
