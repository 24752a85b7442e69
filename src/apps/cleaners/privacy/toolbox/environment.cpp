#include "apps/cleaners/privacy/toolbox/environment.h"

#include "apps/cleaners/privacy/toolbox/class_error.h"
#include "win/path.h"
#include "win/text.h"

namespace privacy {
namespace {

struct Failure {
  uint32_t number;
  const wchar_t* description;
};
constexpr Failure kCannotExpand = {0x800443E5, L"No se puede obtener variable de ambiente"};
constexpr Failure kCannotSet = {0x800443E6, L"No se puede obtener variable de ambiente"};
constexpr Failure kNoVersion = {0x800443E7, L"No se puede obtener nombre del sistema operativo"};
constexpr Failure kUnknownSystem = {0x800443E8, L"Sistema operativo desconocido"};
constexpr Failure kGeneral = {0x800443E9, L"Fallo en componente CEnvironment"};

[[noreturn]] void Fail(const Failure& failure) {
  throw ClassError(failure.number, L"CEnvironment", failure.description);
}

std::wstring NameFrom(BOOL(WINAPI* query)(wchar_t*, DWORD*)) {
  wchar_t name[512];
  DWORD size = std::size(name);
  if (!query(name, &size)) Fail(kGeneral);
  return name;
}

std::wstring Expanded(const std::wstring& text, const Failure& failure) {
  if (!ExpandEnvironmentStringsW(text.c_str(), nullptr, 0)) Fail(failure);
  return win::ExpandEnvironment(text);
}

}  // namespace

std::wstring CEnvironment::ComputerName() { return NameFrom(GetComputerNameW); }

std::wstring CEnvironment::UserName() { return NameFrom(GetUserNameW); }

std::wstring CEnvironment::Osname() {
  OSVERSIONINFOW version = {};
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExW(&version)) Fail(kNoVersion);
  if (version.dwPlatformId == VER_PLATFORM_WIN32_NT) return L"Sistema basado en XP / NT";
  if (version.dwPlatformId != VER_PLATFORM_WIN32_WINDOWS) Fail(kUnknownSystem);
  const bool later =
      version.dwMajorVersion > 4 || (version.dwMajorVersion == 4 && version.dwMinorVersion > 0);
  return later ? L"Sistema 98 / WinMe System" : L"Windows 95";
}

std::wstring CEnvironment::Path() { return Expanded(L"%Path%", kGeneral); }

std::wstring CEnvironment::SystemDirectory() { return win::SystemFolder(); }

std::wstring CEnvironment::TempDirectory() { return win::JoinPath(win::TempFolder(), L""); }

std::wstring CEnvironment::WindowsDirectory() { return win::WindowsFolder(); }

CEnvironment::RunMode CEnvironment::AppRunMode(const std::wstring& host_exe_name) {
  const std::wstring program = win::ToUpper(win::ProgramPath());
  if (program.empty()) return RunMode::kUnknown;
  return program.ends_with(L'\\' + host_exe_name) ? RunMode::kInsideHost : RunMode::kOwnProgram;
}

std::wstring CEnvironment::GetEnvironmentVariable(const std::wstring& text) {
  return Expanded(text, kCannotExpand);
}

void CEnvironment::SetEnvironmentVariable(const std::wstring& name, const std::wstring& value) {
  if (!::SetEnvironmentVariableW(name.c_str(), value.c_str())) Fail(kCannotSet);
}

}  // namespace privacy
