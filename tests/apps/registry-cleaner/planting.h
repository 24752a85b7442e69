// Puts entries into the real registry and files onto the disk, and takes them away again.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "apps/registry-cleaner/engine/categories.h"
#include "apps/registry-cleaner/engine/product.h"
#include "win/file.h"
#include "win/path.h"
#include "win/registry.h"
#include "win/remove.h"

namespace registry_cleaner {

inline win::KeyPath Machine(const std::wstring& sub_key) {
  return {HKEY_LOCAL_MACHINE, L"SOFTWARE\\" + sub_key};
}
inline win::KeyPath MachineWindows(const std::wstring& sub_key) {
  return Machine(LR"(Microsoft\Windows\CurrentVersion\)" + sub_key);
}
inline win::KeyPath User(const std::wstring& sub_key) {
  return {HKEY_CURRENT_USER, L"Software\\" + sub_key};
}
inline win::KeyPath UserWindows(const std::wstring& sub_key) {
  return User(LR"(Microsoft\Windows\CurrentVersion\)" + sub_key);
}
inline win::KeyPath OpenWithList(const std::wstring& extension) {
  return UserWindows(LR"(Explorer\FileExts\)" + extension + L"\\OpenWithList");
}

struct Planted {
  win::KeyPath key;
  win::RegValue value;

  Planted(win::KeyPath key, win::RegValue value) : key(std::move(key)), value(std::move(value)) {}
  Planted(win::KeyPath key, std::wstring_view name, std::wstring_view text)
      : Planted(std::move(key), win::RegValue::String(name, text)) {}

  bool IsThere() const { return win::ReadRegValue(key, value.name).value_or({}) == value; }
};

// In the order of the categories. The Deep Scan meets the ActiveX entry a second time.
inline std::vector<Planted> OneDeadEntryOfEachCategory() {
  return {
      {UserWindows(L"Run"), L"Old Agent", LR"("C:\Gone\agent.exe" /tray)"},
      {MachineWindows(L"SharedDlls"), win::RegValue::Dword(LR"(C:\Gone\shared.dll)", 3)},
      {MachineWindows(L"Installer\\Folders"), LR"(C:\Gone\Plugins\)", L""},
      {MachineWindows(L"Uninstall\\Gone"), L"UninstallString", LR"(C:\Gone\unins.exe /S)"},
      {OpenWithList(L".gone"), L"", L"only a default"},
      {Machine(LR"(Microsoft\Windows NT\CurrentVersion\Fonts)"), L"Gone Sans", LR"(C:\Gone\a.ttf)"},
      {Machine(LR"(Microsoft\Windows\Help)"), L"gone.hlp", LR"(C:\Gone)"},
      {MachineWindows(L"App Paths\\gone.exe"), L"", LR"(C:\Gone\gone.exe)"},
      {{HKEY_CURRENT_USER, LR"(AppEvents\Schemes\Apps\Gone\Open\.Current)"},
       win::RegValue::String(L"", LR"(%SystemDrive%\Gone\open.wav)", REG_EXPAND_SZ)},
      {Machine(LR"(Microsoft\Shared Tools\Gone)"), L"Path", LR"(C:\Gone\tool.exe)"},
      {MachineWindows(L"Explorer\\User Shell Folders"), L"Gone Documents", LR"(C:\Gone\Docs)"},
      {Machine(LR"(Classes\CLSID\{00000000-1111-2222-3333-444444444444}\InprocServer32)"), L"",
       LR"(C:\Gone\server.dll)"},
      {User(L"Gone Software"), L"Icon", LR"(@C:\Gone\icons.exe,-101)"},
  };
}
// The Deep Scan lists the shell folder and the ActiveX server again.
inline constexpr int kProblemsOfEachCategory = kCategoryCount + 2;

class PlantingTest : public testing::Test {
 protected:
  void Plant(const Planted& entry) {
    ASSERT_TRUE(win::WriteRegValue(entry.key, entry.value));
    planted_.push_back(entry);
  }
  void Plant(const std::vector<Planted>& entries) {
    for (const Planted& entry : entries) Plant(entry);
  }
  void MakeFile(const std::wstring& path, std::string_view content = "x") {
    ASSERT_TRUE(win::CreateFolders(win::ParentFolder(path)));
    ASSERT_TRUE(win::RewriteFile(path, win::AsBytes(content)));
    files_.push_back(path);
  }

  void TearDown() override {
    for (const auto& [key, value] : planted_) win::DeleteRegValue(key, value.name).Ignore();
    for (const std::wstring& file : files_) win::Remove(file).Ignore();
    win::DeleteRegTree(UserWindows(L"Explorer\\FileExts")).Ignore();
  }

 private:
  std::vector<Planted> planted_;
  std::vector<std::wstring> files_;
};

}  // namespace registry_cleaner
