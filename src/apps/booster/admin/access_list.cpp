#include "apps/booster/admin/access_list.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

namespace booster {
namespace {

constexpr size_t kSidOffset = offsetof(ACCESS_ALLOWED_ACE, SidStart);

using Ace = std::vector<BYTE>;

const ACE_HEADER& Header(const Ace& ace) {
  return *reinterpret_cast<const ACE_HEADER*>(ace.data());
}

Ace MakeAce(BYTE type, BYTE flags, ACCESS_MASK mask, PSID sid) {
  Ace ace(kSidOffset + GetLengthSid(sid));
  const ACCESS_ALLOWED_ACE head{{type, flags, static_cast<WORD>(ace.size())}, mask, 0};
  std::memcpy(ace.data(), &head, kSidOffset);
  std::memcpy(ace.data() + kSidOffset, sid, ace.size() - kSidOffset);
  return ace;
}

bool Sid_Matches(Ace& ace, PSID sid) {
  return ace.size() >= kSidOffset + GetLengthSid(sid) && EqualSid(ace.data() + kSidOffset, sid);
}

// An object without a list is open to all, which the rebuilt list has to say in so many words.
std::optional<std::vector<Ace>> ReadEntries(PSECURITY_DESCRIPTOR descriptor) {
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL dacl = nullptr;
  if (descriptor && !GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted)) return {};
  std::vector<Ace> entries;
  if (!present || !dacl) {
    SID everyone{SID_REVISION, 1, {SECURITY_WORLD_SID_AUTHORITY}, {SECURITY_WORLD_RID}};
    // GENERIC_ALL would do, but files and keys both understand these bits without mapping.
    entries.push_back(MakeAce(ACCESS_ALLOWED_ACE_TYPE, 0, FILE_ALL_ACCESS, &everyone));
    return entries;
  }
  for (DWORD index = 0; index < dacl->AceCount; ++index) {
    void* ace = nullptr;
    if (!GetAce(dacl, index, &ace)) return {};
    const auto* bytes = static_cast<const BYTE*>(ace);
    entries.emplace_back(bytes, bytes + static_cast<const ACE_HEADER*>(ace)->AceSize);
  }
  return entries;
}

void Replace(std::vector<Ace>& entries, const AceRequest& request, PSID sid) {
  const auto inherited = std::ranges::find_if(
      entries, [](const Ace& ace) { return Header(ace).AceFlags & INHERITED_ACE; });
  const auto kept_end =
      std::remove_if(entries.begin(), inherited, [&](Ace& ace) { return Sid_Matches(ace, sid); });
  const auto after_explicit = entries.erase(kept_end, inherited);
  Ace ace = MakeAce(request.type, request.flags, request.mask, sid);
  if (request.type == ACCESS_DENIED_ACE_TYPE) {
    entries.insert(entries.begin(), std::move(ace));
  } else if (request.type == ACCESS_ALLOWED_ACE_TYPE) {
    entries.insert(after_explicit, std::move(ace));
  }
}

SECURITY_DESCRIPTOR_CONTROL CarriedMarks(PSECURITY_DESCRIPTOR old) {
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  if (!old || !GetSecurityDescriptorControl(old, &control, &revision)) return 0;
  control &= SE_DACL_AUTO_INHERITED | SE_DACL_PROTECTED;
  if (control & SE_DACL_AUTO_INHERITED) control |= SE_DACL_AUTO_INHERIT_REQ;
  return control;
}

}  // namespace

bool NewSecurity::Sd_BuildWithAce(PSECURITY_DESCRIPTOR old, const AceRequest& request) {
  BYTE sid[SECURITY_MAX_SID_SIZE];
  DWORD sid_size = sizeof sid;
  wchar_t domain[256];
  DWORD domain_size = std::size(domain);
  SID_NAME_USE use;
  if (!LookupAccountNameW(nullptr, request.account.c_str(), sid, &sid_size, domain, &domain_size,
                          &use)) {
    return false;
  }
  std::optional<std::vector<Ace>> entries = ReadEntries(old);
  if (!entries) return false;
  Replace(*entries, request, sid);

  size_t size = sizeof(ACL);
  for (const Ace& ace : *entries) size += ace.size();
  dacl_.assign(size, 0);
  auto* dacl = reinterpret_cast<PACL>(dacl_.data());
  if (!InitializeAcl(dacl, size, ACL_REVISION)) return false;
  for (Ace& ace : *entries) {
    if (!AddAce(dacl, ACL_REVISION, MAXDWORD, ace.data(), ace.size())) return false;
  }
  const SECURITY_DESCRIPTOR_CONTROL marks = CarriedMarks(old);
  return InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) &&
         SetSecurityDescriptorControl(&descriptor_, marks, marks) &&
         SetSecurityDescriptorDacl(&descriptor_, TRUE, dacl, FALSE);
}

DWORD Sd_ApplyToHandle(HANDLE object, const AceRequest& request) {
  DWORD size = 0;
  GetKernelObjectSecurity(object, DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  if (size == 0) return GetLastError();
  std::vector<BYTE> old(size);
  NewSecurity fresh;
  const bool done =
      GetKernelObjectSecurity(object, DACL_SECURITY_INFORMATION, old.data(), size, &size) &&
      fresh.Sd_BuildWithAce(old.data(), request) &&
      SetKernelObjectSecurity(object, DACL_SECURITY_INFORMATION, fresh.descriptor());
  return done ? ERROR_SUCCESS : GetLastError();
}

DWORD Sd_ApplyToKey(HKEY key, const AceRequest& request) {
  DWORD size = 0;
  LSTATUS status = RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, nullptr, &size);
  if (status != ERROR_INSUFFICIENT_BUFFER) return status ? status : ERROR_INVALID_SECURITY_DESCR;
  std::vector<BYTE> old(size);
  status = RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, old.data(), &size);
  if (status != ERROR_SUCCESS) return status;
  NewSecurity fresh;
  if (!fresh.Sd_BuildWithAce(old.data(), request)) return GetLastError();
  return RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, fresh.descriptor());
}

}  // namespace booster
