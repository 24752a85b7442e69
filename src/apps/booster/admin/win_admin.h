// The Windows administration class: accounts, services, processes, encryption and permissions.
// Refusals of the system are never thrown. They show as a false, zero or absent result and, for
// most members, as one of the two events. An empty machine name means this computer.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/handle.h"

namespace booster {

struct AccountCalls;
struct EncryptionCalls;

class WinAdmin {
 public:
  using Str = const std::wstring&;
  // Absent when the member failed or found nothing. An item's fields are joined by kSeparator.
  using List = std::optional<std::vector<std::wstring>>;
  static constexpr wchar_t kSeparator = L'\x1F';

  enum Access : DWORD {
    kRead = FILE_GENERIC_READ,
    kWrite = FILE_GENERIC_WRITE,
    kReadAndExecute = kRead | FILE_GENERIC_EXECUTE,
    kModify = kReadAndExecute | FILE_GENERIC_WRITE | DELETE,
    kFullControl = FILE_ALL_ACCESS,
  };
  enum Folder : DWORD {
    kListFolder = FILE_LIST_DIRECTORY,
    kAddFile = FILE_ADD_FILE,
    kAddSubfolder = FILE_ADD_SUBDIRECTORY,
    kTraverse = FILE_TRAVERSE,
    kDeleteChild = FILE_DELETE_CHILD,
  };
  enum Inherit : DWORD {
    kThisObjectOnly = 0,
    kFiles = OBJECT_INHERIT_ACE,
    kSubfolders = CONTAINER_INHERIT_ACE,
    kOneLevel = NO_PROPAGATE_INHERIT_ACE,
    kChildrenOnly = INHERIT_ONLY_ACE,
  };
  enum Type : DWORD { kAllow = ACCESS_ALLOWED_ACE_TYPE, kDeny = ACCESS_DENIED_ACE_TYPE };
  enum RegAccess : DWORD {
    kKeyRead = KEY_READ,
    kKeyWrite = KEY_WRITE,
    kKeyFullControl = KEY_ALL_ACCESS,
  };
  enum UserFlags : DWORD {
    kAccountDisabled = 0x2,
    kPasswordNotRequired = 0x20,
    kPasswordCannotChange = 0x40,
    kNormalAccount = 0x200,
    kPasswordNeverExpires = 0x10000,
  };

  // These stand in for the system's account and encryption functions; null means the real ones.
  explicit WinAdmin(const AccountCalls* accounts = nullptr,
                    const EncryptionCalls* encryption = nullptr)
      : accounts_(accounts), encryption_(encryption) {}

  // Both are raised inside the member call. `Completed` also tells outcomes that are no errors.
  std::function<void(Str message)> Completed;
  std::function<void(Str message, Str method)> Failed;

  // The error number that went with the last `Failed` event.
  DWORD last_error() const { return last_error_; }

  // Users, logons and groups.
  bool User_Create(Str machine, Str user, Str password, Str home, Str comment, Str script);
  bool User_Delete(Str machine, Str user);
  bool User_Exist(Str machine, Str user);
  bool User_Password(Str machine, Str user, Str old_password, Str new_password);
  bool User_SetData(Str machine, Str user, DWORD flags);
  List User_Data(Str machine, Str user);
  List Users_List(Str machine, Str group, bool local_group);
  bool User_Impersonate(Str user, Str password, Str domain);
  bool User_Revert();
  bool User_LoadHive(HKEY root, Str subkey, Str file);
  bool User_UnloadHive(HKEY root, Str subkey);
  bool User_LoadProfile(Str user, Str unused = {});
  bool User_UnloadProfile(HANDLE token, HANDLE profile);
  bool User_RunAs(Str user, Str password, Str domain, Str command_line);
  std::wstring User_Name();
  std::wstring Get_Domain(Str domain);
  bool Group_Create(Str machine, Str group, Str comment, bool domain_group);
  bool Group_Add(Str machine, Str user, Str group);
  bool Group_Remove(Str machine, Str user, Str group);
  bool Group_Delete(Str machine, Str group, bool domain_group);
  List Groups_List();
  std::wstring Computer_Name();

  // What `User_UnloadProfile` needs after `User_Impersonate` and `User_LoadProfile`.
  HANDLE LogonToken() const { return logon_token_.get(); }
  HANDLE LoadedProfile() const { return profile_; }

  // Services, by key name.
  bool Service_Start(Str service, Str machine = {});
  bool Service_Stop(Str service, Str machine = {});
  bool Service_Pause(Str service, Str machine = {});
  bool Service_Resume(Str service, Str machine = {});
  bool Service_Add(Str service, Str display_name, Str command, Str account, Str password,
                   Str domain);
  bool Service_Remove(Str service, Str machine = {});
  bool Service_Desc(Str service, Str description, Str machine = {});
  DWORD Service_Query(Str service, Str machine = {});
  bool Service_Change(Str service, DWORD start_type, Str machine = {});
  List Service_Enumerate(Str machine = {});

  // Processes, threads and modules. The G2 members see only processes that they can open.
  List Process_Enumerate();
  List Process_EnumG2();
  bool Process_Exists(Str process, bool loose);
  bool Process_ExistsG2(Str process, bool loose);
  bool Process_Terminate(DWORD process);
  DWORD Process_GetClass(DWORD process);
  bool Process_SetClass(DWORD process, DWORD level);
  List Thread_Enumerate(DWORD process);
  bool Thread_Suspend(DWORD thread, Str name);
  bool Thread_Resume(DWORD thread, Str name);
  bool Thread_Terminate(DWORD thread);
  int Thread_GetPriority(DWORD thread);
  bool Thread_SetPriority(DWORD thread, int level);
  List Module_Enumerate(DWORD process);
  List Module_EnumG2(DWORD process);
  DWORD Return_ProcessID(Str process);
  DWORD Return_ProcessIDG2(Str process);

  // Encryption, folders and drives.
  int EFS_Status(Str path);
  bool EFS_Encrypt(Str path);
  bool EFS_Decrypt(Str path);
  bool EFS_Enable(Str path);
  bool EFS_Disable(Str path);
  bool Create_Directory(Str path);  // The last part is made only when the path ends in '\'.
  bool File_Exists(Str path);
  bool NTFS_Drive(Str path);
  List NTFS_Check();

  // Permissions: the account's explicit entries are replaced by one new entry. `NTFS_Folder`
  // throws std::out_of_range for flags or a type above 255.
  bool NTFS_Folder(Str path, Str account, DWORD mask, DWORD flags, DWORD type);
  bool NTFS_Recursive(Str folder, Str account, DWORD mask, DWORD flags, DWORD type, bool files_too);
  bool NTFS_Key(HKEY root, Str key, Str account, DWORD mask, DWORD type, DWORD flags);

  static constexpr DWORD Return_Access(Access value) { return value; }
  static constexpr DWORD Return_Folder(Folder value) { return value; }
  static constexpr DWORD Return_Inherit(Inherit value) { return value; }
  static constexpr DWORD Return_Type(Type value) { return value; }
  static constexpr DWORD Return_RegAccess(RegAccess value) { return value; }
  static constexpr DWORD Return_UserFlags(UserFlags value) { return value; }

 private:
  enum class ErrorForm { kSentence, kNumber };

  // One running member: raises the events in its name and gives the matching result.
  class Call {
   public:
    Call(WinAdmin& admin, std::string_view method, ErrorForm form)
        : admin_(admin), method_(method), form_(form) {}

    bool Done(Str message) const;     // `Completed`, true.
    bool Outcome(Str message) const;  // `Completed`, false.
    bool Fail(DWORD error) const;     // `Failed`, false.
    bool Fail(DWORD error, Str message) const;
    bool Finish(DWORD error, Str message) const { return error ? Fail(error) : Done(message); }
    List NoList(DWORD error) const;
    // `Completed` and the items, or neither when there are none.
    List Listed(std::vector<std::wstring> items, Str message) const;

   private:
    WinAdmin& admin_;
    std::string_view method_;
    ErrorForm form_;
  };

  // Runs a member's body. An exception becomes a `Failed` event and an empty result.
  template <class Body>
  auto Run(std::string_view method, Body body, ErrorForm form = ErrorForm::kNumber) {
    const Call call(*this, method, form);
    try {
      return body(call);
    } catch (const std::bad_alloc&) {
      call.Fail(ERROR_NOT_ENOUGH_MEMORY);
    } catch (const std::exception&) {
      call.Fail(ERROR_INVALID_PARAMETER);
    }
    return decltype(body(call)){};
  }
  template <class Body>
  auto RunAccount(std::string_view method, Body body) {
    return Run(method, body, ErrorForm::kSentence);
  }

  static std::wstring Item(std::initializer_list<std::wstring_view> fields);
  static std::wstring Number(DWORD value);  // Signed: 0xFFFFFFFF reads -1.
  static DWORD ErrorOf(BOOL succeeded) { return succeeded ? ERROR_SUCCESS : GetLastError(); }

  const AccountCalls& accounts() const;
  const EncryptionCalls& encryption() const;
  bool AllowEncryption(const Call& call, Str folder, bool allow);

  const AccountCalls* accounts_;
  const EncryptionCalls* encryption_;
  win::UniqueHandle logon_token_;
  HANDLE profile_ = nullptr;
  DWORD last_error_ = ERROR_SUCCESS;
};

}  // namespace booster
