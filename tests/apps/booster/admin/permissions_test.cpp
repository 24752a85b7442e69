#include <windows.h>

#include <sddl.h>

#include <functional>
#include <string>

#include "apps/booster/admin/access_list.h"
#include "apps/booster/admin/admin_fixture.h"
#include "apps/booster/helpers/fixtures.h"
#include "win/file.h"
#include "win/registry.h"

namespace booster {
namespace {

using Permissions = AdminTest;
using Local = win::Unique<void*, LocalFree>;

std::wstring TextOf(PSECURITY_DESCRIPTOR descriptor) {
  Local text;
  ConvertSecurityDescriptorToStringSecurityDescriptorW(
      descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, reinterpret_cast<LPWSTR*>(text.put()),
      nullptr);
  return static_cast<const wchar_t*>(text.get());
}

TEST_F(Permissions, TheNewEntryTakesItsPlaceInTheList) {
  const struct {
    const wchar_t* old;
    BYTE type;
    const wchar_t* expected;
  } cases[] = {
      {L"D:(D;;FW;;;BA)(A;;FA;;;SY)(A;;FA;;;BA)(A;ID;FX;;;BA)", WinAdmin::kAllow,
       L"D:(A;;FA;;;SY)(A;OI;FR;;;BA)(A;ID;FX;;;BA)"},
      {L"D:(A;;FA;;;SY)(A;;FA;;;BA)", WinAdmin::kDeny, L"D:(D;OI;FR;;;BA)(A;;FA;;;SY)"},
      {L"D:(A;;FA;;;SY)(A;;FA;;;BA)", 7, L"D:(A;;FA;;;SY)"},
      {L"D:PAI(A;;FA;;;SY)", WinAdmin::kAllow, L"D:PARAI(A;;FA;;;SY)(A;OI;FR;;;BA)"},
      {L"O:SY", WinAdmin::kDeny, L"D:(D;OI;FR;;;BA)(A;;FA;;;WD)"},
  };
  for (const auto& [old, type, expected] : cases) {
    Local descriptor;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(old, SDDL_REVISION_1,
                                                                     descriptor.put(), nullptr));
    NewSecurity fresh;
    ASSERT_TRUE(fresh.Sd_BuildWithAce(
        descriptor.get(), {L"Administrators", WinAdmin::kRead, WinAdmin::kFiles, type}));
    EXPECT_EQ(TextOf(fresh.descriptor()), expected);
  }
}

TEST_F(Permissions, ChangesARealKey) {
  const auto key = win::Key::Create({HKEY_CURRENT_USER, L"Software\\Guarded"});
  EXPECT_FALSE(admin_.NTFS_Key(HKEY_CURRENT_USER, L"Software\\Guarded", L"No Such Account",
                               WinAdmin::kKeyWrite, WinAdmin::kDeny, 0));
  EXPECT_TRUE(admin_.NTFS_Key(HKEY_CURRENT_USER, L"Software\\Guarded", L"Guests",
                              WinAdmin::kKeyFullControl, WinAdmin::kDeny, 0));
  EXPECT_FALSE(admin_.NTFS_Key(HKEY_CURRENT_USER, L"Software\\Guarded", L"Guests", 0, 256, 0));
  EXPECT_EQ(Events(),
            L"The Key: Software\\Guarded permissions were changed successfully.\nNTFS_Key! 87");
  std::vector<BYTE> descriptor(1024);
  DWORD size = descriptor.size();
  ASSERT_EQ(RegGetKeySecurity(key->get(), DACL_SECURITY_INFORMATION, descriptor.data(), &size), 0);
  EXPECT_TRUE(TextOf(descriptor.data()).starts_with(L"D:(D;;KA;;;BG)(A;"));
}

TEST_F(Permissions, WalksDotNamesButNoLinks) {
  ASSERT_TRUE(admin_.Create_Directory(L"C:\\Tree\\.hidden\\file.txt"));
  EXPECT_FALSE(admin_.File_Exists(L"C:\\Tree\\.hidden\\file.txt"));
  support::PlantFile(L"C:\\Tree\\.hidden\\file.txt", "");
  support::PlantLink(L"C:\\Tree\\loop", L"C:\\Tree");

  const auto change = [&](const wchar_t* folder, bool files_too) {
    admin_.NTFS_Recursive(folder, L"Everyone", WinAdmin::kFullControl, 0, WinAdmin::kAllow,
                          files_too);
    const std::wstring events = win::Replace(Events(), L"The Object: ", L"");
    return win::Replace(events, L" permissions were changed successfully.", L"");
  };
  EXPECT_EQ(change(L"C:\\Tree\\", false), L"C:\\Tree\\.hidden\\\nC:\\Tree\\\nC:\\Tree\\");
  EXPECT_EQ(change(L"C:\\Tree\\", true),
            L"C:\\Tree\\.hidden\\\nC:\\Tree\\.hidden\\file.txt\nC:\\Tree\\\nC:\\Tree\\");
  EXPECT_FALSE(admin_.NTFS_Folder(L"C:\\Nowhere", L"Everyone", WinAdmin::kRead, 0, 0));
  EXPECT_EQ(Events(), L"");
  EXPECT_TRUE(change(L"C:\\Nowhere\\", true).starts_with(L"NTFS_Recursive! "));
}

TEST_F(Permissions, EncryptionSwitchesRefuseOnlyWhatIsNoFolder) {
  ASSERT_TRUE(admin_.Create_Directory(L"C:\\a.b\\"));
  EXPECT_FALSE(admin_.EFS_Disable(kMemoryHog));
  EXPECT_EQ(Events(), L"EFS_Disable! 267");
  admin_.EFS_Enable(L"C:\\a.b");
  EXPECT_NE(Events(), L"EFS_Enable! 267");
}

// What the stand-ins for the encryption functions answer, and the path they were given.
DWORD status_answer;
DWORD error_answer;
std::wstring asked;

BOOL WINAPI ReadStatus(LPCWSTR path, LPDWORD status) {
  asked = path;
  *status = status_answer;
  SetLastError(error_answer);
  return error_answer == ERROR_SUCCESS;
}

template <class... Rest>
BOOL WINAPI Change(LPCWSTR path, Rest...) {
  asked = path;
  SetLastError(error_answer);
  return error_answer == ERROR_SUCCESS;
}

TEST_F(Permissions, EachEncryptionOutcomeHasItsEvent) {
  encryption_ = {ReadStatus, Change, Change, Change};
  ASSERT_TRUE(admin_.Create_Directory(L"C:\\a.b\\"));
  const auto status = [&] { return admin_.EFS_Status(L"C:\\f") != 0; };
  const auto encrypt = [&] { return admin_.EFS_Encrypt(L"C:\\f"); };
  const auto decrypt = [&] { return admin_.EFS_Decrypt(L"C:\\f"); };
  const struct {
    std::function<bool()> member;
    DWORD status;
    DWORD error;
    bool result;
    std::wstring event;
  } cases[] = {
      {status, FILE_IS_ENCRYPTED, 0, true, L"The Object is Encrypted."},
      {status, FILE_SYSTEM_NOT_SUPPORT, 0, true,
       L"Aborted: This File System does Not Support Encryption."},
      {status, FILE_DIR_DISALLOWED, 0, true, L"Reserved."},
      {status, FILE_USER_DISALLOWED, 0, true, L""},
      {status, 12, 0, true, L""},
      {status, 0, ERROR_FILE_NOT_FOUND, false, L"EFS_Status! 2"},
      {encrypt, 0, 0, true, L"The Object has been Encrypted."},
      {encrypt, 0, ERROR_DIR_EFS_DISALLOWED, false, L"Encrypted is Disabled for this Object."},
      {encrypt, 0, ERROR_ACCESS_DENIED, false, L"EFS_Encrypt! 5"},
      {decrypt, 0, 0, true, L"The Object has been Decrypted."},
      {decrypt, 0, ERROR_DIR_EFS_DISALLOWED, false, L"Encryption is Disabled for this Object."},
      {[&] { return admin_.EFS_Enable(L"C:\\a.b"); }, 0, 0, true,
       L"Encryption for C:\\a.b has been enabled."},
      {[&] { return admin_.EFS_Disable(L"C:\\a.b"); }, 0, ERROR_ACCESS_DENIED, false,
       L"EFS_Disable! 5"},
  };
  for (const auto& [member, status_value, error, result, event] : cases) {
    status_answer = status_value;
    error_answer = error;
    asked.clear();
    EXPECT_EQ(member(), result) << event;
    EXPECT_EQ(Events(), event);
    EXPECT_TRUE(asked == L"C:\\f" || asked == L"C:\\a.b") << event;
  }
  asked.clear();
  EXPECT_FALSE(admin_.EFS_Enable(kMemoryHog));
  EXPECT_EQ(asked, L"") << "a file is refused before the system is asked";
}

}  // namespace
}  // namespace booster
