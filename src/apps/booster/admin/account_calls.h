// The system functions that change accounts or log on. Tests replace them, because they cannot
// be run for real without leaving accounts behind.
#pragma once

#include <windows.h>

#include <lm.h>
#include <userenv.h>

namespace booster {

struct AccountCalls {
  decltype(&NetUserAdd) user_add = NetUserAdd;
  decltype(&NetUserDel) user_delete = NetUserDel;
  decltype(&NetUserGetInfo) user_get_info = NetUserGetInfo;
  decltype(&NetUserSetInfo) user_set_info = NetUserSetInfo;
  decltype(&NetUserChangePassword) user_change_password = NetUserChangePassword;
  decltype(&NetUserEnum) user_enum = NetUserEnum;
  decltype(&NetGroupAdd) group_add = NetGroupAdd;
  decltype(&NetGroupDel) group_delete = NetGroupDel;
  decltype(&NetGroupGetUsers) group_get_users = NetGroupGetUsers;
  decltype(&NetLocalGroupAdd) local_group_add = NetLocalGroupAdd;
  decltype(&NetLocalGroupDel) local_group_delete = NetLocalGroupDel;
  decltype(&NetLocalGroupGetMembers) local_group_get_members = NetLocalGroupGetMembers;
  decltype(&NetLocalGroupAddMembers) local_group_add_members = NetLocalGroupAddMembers;
  decltype(&NetLocalGroupDelMembers) local_group_delete_members = NetLocalGroupDelMembers;
  decltype(&NetGetDCName) get_controller = NetGetDCName;
  decltype(&LogonUserW) logon = LogonUserW;
  decltype(&CreateProcessWithLogonW) create_process = CreateProcessWithLogonW;
  decltype(&LoadUserProfileW) load_profile = LoadUserProfileW;
  decltype(&UnloadUserProfile) unload_profile = UnloadUserProfile;
};

}  // namespace booster
