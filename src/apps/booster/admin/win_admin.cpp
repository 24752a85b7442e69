#include "apps/booster/admin/win_admin.h"

namespace booster {

bool WinAdmin::Call::Done(Str message) const {
  if (admin_.Completed) admin_.Completed(message);
  return true;
}

bool WinAdmin::Call::Outcome(Str message) const {
  Done(message);
  return false;
}

bool WinAdmin::Call::Fail(DWORD error) const {
  const wchar_t* lead =
      form_ == ErrorForm::kSentence ? L"An unknown error has occured. Error# " : L"";
  return Fail(error, lead + Number(error));
}

bool WinAdmin::Call::Fail(DWORD error, Str message) const {
  admin_.last_error_ = error;
  if (admin_.Failed) admin_.Failed(message, std::wstring(method_.begin(), method_.end()));
  return false;
}

WinAdmin::List WinAdmin::Call::NoList(DWORD error) const {
  Fail(error);
  return std::nullopt;
}

WinAdmin::List WinAdmin::Call::Listed(std::vector<std::wstring> items, Str message) const {
  if (items.empty()) return std::nullopt;
  Done(message);
  return items;
}

std::wstring WinAdmin::Item(std::initializer_list<std::wstring_view> fields) {
  std::wstring item;
  for (const std::wstring_view field : fields) item.append(field).push_back(kSeparator);
  item.pop_back();
  return item;
}

std::wstring WinAdmin::Number(DWORD value) { return std::to_wstring(static_cast<LONG>(value)); }

}  // namespace booster
