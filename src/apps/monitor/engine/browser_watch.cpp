#include "apps/monitor/engine/browser_watch.h"

#include <algorithm>
#include <vector>

#include "apps/monitor/engine/settings.h"
#include "win/registry.h"
#include "win/text.h"

namespace monitor {
namespace {

using enum WatchedValue::Kind;

const WatchedValue kWatched[] = {
    {L"Url", kHomePage, HKEY_CURRENT_USER, LR"(Software\Microsoft\Internet Explorer\Main)",
     L"Start Page"},
    {L"Url.htm", kAssociation, HKEY_CLASSES_ROOT, L".htm"},
    {L"Url.html", kAssociation, HKEY_CLASSES_ROOT, L".html"},
    {L"Url.http", kAssociation, HKEY_CLASSES_ROOT, LR"(http\shell\open\command)"},
    {L"Url.ftp", kAssociation, HKEY_CLASSES_ROOT, LR"(ftp\shell\open\command)"},
    {L"Url.xht", kAssociation, HKEY_CLASSES_ROOT, L".xht"},
    {L"Url.httpuser", kAssociation, HKEY_CURRENT_USER,
     LR"(Software\Classes\http\shell\open\command)"},
    {L"Url.httpsuser", kAssociation, HKEY_CURRENT_USER,
     LR"(Software\Classes\https\shell\open\command)"},
    {L"Url.ftpprog", kUserChoice, HKEY_CURRENT_USER,
     LR"(Software\Microsoft\Windows\Shell\Associations\UrlAssociations\ftp\UserChoice)", L"Progid"},
    {L"Url.httpprog", kUserChoice, HKEY_CURRENT_USER,
     LR"(Software\Microsoft\Windows\Shell\Associations\UrlAssociations\http\UserChoice)",
     L"Progid"},
    {L"Url.httpsprog", kUserChoice, HKEY_CURRENT_USER,
     LR"(Software\Microsoft\Windows\Shell\Associations\UrlAssociations\https\UserChoice)",
     L"Progid"},
};

bool WatchIsOn() { return common::settings::kProtectHomePage.Is(L"yes"); }

win::KeyPath KeyOf(const WatchedValue& value) { return {value.root, std::wstring(value.key)}; }

std::wstring Current(const WatchedValue& value) {
  return win::Trim(win::ReadRegString(KeyOf(value), value.name).value_or({}));
}

common::Setting CopyOf(const WatchedValue& value) {
  return {kBrowserSnapshotDue.application, kBrowserSnapshotDue.section, value.copy};
}

win::KeyPath KeyOfCopies() {
  return win::KeyPath{HKEY_CURRENT_USER, common::SettingsStore::kRoot}
      .Child(kBrowserSnapshotDue.application)
      .Child(kBrowserSnapshotDue.section);
}

// HKEY_CLASSES_ROOT shows the user's classes over the machine's; both may change.
win::ChangeWatch WatchTheKeys() {
  std::vector<win::KeyPath> keys = {KeyOfCopies()};
  const auto add = [&](win::KeyPath key) {
    if (std::ranges::none_of(keys, [&](const win::KeyPath& known) {
          return known.root == key.root && win::EqualsNoCase(known.subkey, key.subkey);
        })) {
      keys.push_back(std::move(key));
    }
  };
  for (const WatchedValue& value : kWatched) {
    if (value.root != HKEY_CLASSES_ROOT) {
      add(KeyOf(value));
      continue;
    }
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      add({root, LR"(Software\Classes\)" + std::wstring(value.key)});
    }
  }
  return win::ChangeWatch(keys);
}

}  // namespace

BrowserWatch::BrowserWatch() : gate_(WatchTheKeys(), kFullCheckEvery) {}

void BrowserWatch::Check(const std::function<void(const BrowserChange&)>& report) {
  // An alert closed without an answer leaves the copy as it was, so the change is told again.
  const bool due = gate_.Due();
  if (!due && !reported_) return;
  reported_ = false;
  CheckBrowserSettings([&](const BrowserChange& change) {
    reported_ = true;
    report(change);
  });
}

win::Status BrowserChange::Allow() const { return CopyOf(value).TryWrite(Current(value)); }

win::Status BrowserChange::Block() const {
  if (value.kind == kUserChoice) return win::Status(ERROR_ACCESS_DENIED);
  const auto key = win::Key::Open(KeyOf(value), KEY_SET_VALUE);
  return key ? key->WriteString(value.name, before) : key.status();
}

void CheckBrowserSettings(const std::function<void(const BrowserChange&)>& report) {
  if (!WatchIsOn()) return;
  if (kBrowserSnapshotDue.Is(L"yes")) {
    for (const WatchedValue& value : kWatched) CopyOf(value).Write(Current(value));
    return kBrowserSnapshotDue.Write(L"no");
  }
  // This runs twice a second, so the section is opened once for all its values.
  const auto copies = win::Key::Open(KeyOfCopies(), KEY_QUERY_VALUE);
  if (!copies) return;
  for (const WatchedValue& value : kWatched) {
    const BrowserChange change{value, copies->ReadString(value.copy).value_or({}), Current(value)};
    if (change.before == change.after) continue;
    report(change);
    if (!WatchIsOn()) return;
  }
}

}  // namespace monitor
