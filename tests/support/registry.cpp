/*
 * Sets up registry state for tests and takes it back at the end of a scope: a scratch key is
 * deleted, and a denied key gets its former access list again. Failures while setting up go to
 * `Must`; the destructors ignore theirs.
 */
#include "support/registry.h"

#include <sddl.h>

#include "common/settings.h"
#include "support/files.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/reg_file.h"

namespace support {
namespace {

// The process id keeps test programs that run side by side apart, the counter the keys within one:
// process 812 gets Scratch-812-1, then Scratch-812-2.
win::KeyPath NewKeyPath() {
  static int count = 0;
  return {HKEY_CURRENT_USER,
          win::Format(L"Software\\Scratch-{}-{}", GetCurrentProcessId(), ++count)};
}

// Depth first: a key's own values come before its subkeys. A key that cannot be opened adds
// nothing.
void AppendDump(const win::KeyPath& path, std::wstring& dump) {
  const win::Result<win::Key> key = win::Key::Open(path);
  if (!key) return;
  dump += win::RegSectionLine(path) + L'\n';
  for (const win::RegValue& value : key->Values()) dump += win::RegValueLine(value) + L'\n';
  for (const std::wstring& name : key->SubkeyNames()) AppendDump(path.Child(name), dump);
}

}  // namespace

ScratchKey::ScratchKey() : ScratchKey(NewKeyPath()) {}

ScratchKey::ScratchKey(win::KeyPath path) : path_(std::move(path)) {
  Must(win::Key::Create(path_).status(), path_.Text());
}

ScratchKey::~ScratchKey() { win::DeleteRegTree(path_).Ignore(); }

win::KeyPath ScratchKey::operator/(std::wstring_view subkey) const {
  return subkey.empty() ? path_ : path_.Child(subkey);
}

void ScratchKey::Write(std::wstring_view subkey, const win::RegValue& value) const {
  Must(win::WriteRegValue(*this / subkey, value), value.name);
}

void ScratchKey::Write(std::wstring_view subkey, std::wstring_view name,
                       std::wstring_view text) const {
  Write(subkey, win::RegValue::String(name, text));
}

bool ScratchKey::Has(std::wstring_view subkey, std::wstring_view name) const {
  return win::ReadRegValue(*this / subkey, name).ok();
}

std::wstring ScratchKey::Dump() const {
  std::wstring dump;
  AppendDump(path_, dump);
  return dump;
}

// The handle is opened before the refusal is set and then kept, so its right to restore the access
// list holds even if `rights` takes that right away.
DeniedKey::DeniedKey(const win::KeyPath& path, REGSAM rights)
    : key_(win::Key::Open(path, READ_CONTROL | WRITE_DAC)), previous_(4096) {
  Must(key_.status(), path.Text());
  auto size = static_cast<DWORD>(previous_.size());
  Must(win::Status(
      RegGetKeySecurity(key_->get(), DACL_SECURITY_INFORMATION, previous_.data(), &size)));
  // The refusal stands first because entries are checked in order; the second grants everyone the
  // rest. For KEY_SET_VALUE alone the first reads (D;;0x2;;;WD).
  const std::wstring rules = win::Format(L"D:(D;;0x{:x};;;WD)(A;;KA;;;WD)", rights);
  win::Unique<PSECURITY_DESCRIPTOR, LocalFree> descriptor;
  Must(win::Status::Of(ConvertStringSecurityDescriptorToSecurityDescriptorW(
      rules.c_str(), SDDL_REVISION_1, descriptor.put(), nullptr)));
  Must(win::Status(RegSetKeySecurity(key_->get(), DACL_SECURITY_INFORMATION, descriptor.get())));
}

DeniedKey::~DeniedKey() {
  RegSetKeySecurity(key_->get(), DACL_SECURITY_INFORMATION, previous_.data());
}

void ClearSettings() {
  const win::Status status = win::DeleteRegTree({HKEY_CURRENT_USER, common::SettingsStore::kRoot});
  // A store that is already missing counts as cleared.
  if (!status.NotFound()) Must(status, L"clearing the settings");
}

void MergeRegFile(std::wstring_view path) {
  const win::StartOptions options = {.arguments = {L"/S", std::wstring(path)}};
  Must(win::RunProgram(win::WindowsProgram(L"regedit.exe"), options).status(), path);
}

}  // namespace support
