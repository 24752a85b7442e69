#include "apps/monitor/engine/startup_places.h"

#include <shlobj.h>

#include <algorithm>
#include <utility>

#include "win/exists.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/remove.h"
#include "win/shortcut.h"
#include "win/text.h"
#include "win/walk.h"

namespace monitor {
namespace {

constexpr wchar_t kRun[] = LR"(Software\Microsoft\Windows\CurrentVersion\Run)";
// A file's size and time can be forged, so without a notification they are trusted only for so
// long.
constexpr uint64_t kLinkTrustMs = 60'000;

// The default value is never touched, and the registry would cut a name at a terminator.
bool IsUsableName(std::wstring_view name) { return !name.empty() && name.find(L'\0') == name.npos; }

win::Status CollectValues(Place place, std::vector<Entry>& entries) {
  const auto key = win::Key::Open(RunKey(place), KEY_QUERY_VALUE);
  if (!key) return key.status().NotFound() ? win::Status() : key.status();
  for (const win::RegValue& value : key->Values()) {
    if (value.IsString()) entries.push_back({place, value.name, value.Text(), value.type});
  }
  return {};
}

win::Status DeleteValue(Place place, const Entry& entry) {
  const auto key = win::Key::Open(RunKey(place), KEY_QUERY_VALUE | KEY_SET_VALUE);
  if (!key) return key.status();
  const auto data = key->ReadString(entry.name);
  if (!data) return data.status();
  return *data == entry.data ? key->DeleteValue(entry.name) : win::Status(ERROR_FILE_NOT_FOUND);
}

}  // namespace

win::KeyPath RunKey(Place place) {
  if (place == Place::kUserKey) return {HKEY_CURRENT_USER, kRun};
  return {HKEY_LOCAL_MACHINE, kRun,
          place == Place::kMachineKey64 ? win::View::k64 : win::View::k32};
}

std::wstring StartupFolder() { return win::KnownFolder(CSIDL_STARTUP | CSIDL_FLAG_CREATE); }

win::Result<std::vector<Entry>> Collector::Collect(bool reread_links) {
  std::vector<Entry> entries;
  if (const win::Status read = CollectValues(Place::kUserKey, entries); !read) return read;
  RefreshLinks(reread_links);
  for (const auto& [name, link] : links_) {
    entries.push_back({Place::kStartupFolder, name, link.target});
  }
  for (const Place place : {Place::kMachineKey64, Place::kMachineKey32}) {
    if (const win::Status read = CollectValues(place, entries); !read) return read;
  }
  return entries;
}

bool Collector::ShortcutDue() const {
  const uint64_t now = GetTickCount64();
  return std::ranges::any_of(links_, [&](const auto& named) {
    return named.second.read_at && now - named.second.read_at >= kLinkTrustMs;
  });
}

void Collector::RefreshLinks(bool reread) {
  const auto files = win::ListFolder(folder_);
  // A folder that is out of reach for a moment has not lost its shortcuts.
  if (!files && !files.status().NotFound()) return;
  std::map<std::wstring, Link> known = std::exchange(links_, {});
  if (!files) return;

  const uint64_t now = GetTickCount64();
  for (const win::FileInfo& file : *files) {
    if (file.IsFolder() || !win::EndsWithNoCase(file.name(), L".lnk")) continue;
    const std::wstring name(file.name());
    Link& link = links_[name] = std::move(known[name]);
    const bool unchanged = link.size == file.size && link.modified == win::Ticks(file.modified);
    if (!reread && unchanged && link.read_at && now - link.read_at < kLinkTrustMs) continue;

    if (!unchanged) link = {file.size, win::Ticks(file.modified)};
    const auto shortcut = win::ReadShortcut(file.path);
    if (!shortcut) continue;
    link.read_at = now;
    link.target = shortcut->target;
    if (win::Contains(link.target, L" (x86)") && !win::Exists(link.target)) {
      link.target = win::Replace(link.target, L" (x86)", L"");
    }
  }
}

win::Status DeleteEntry(const Entry& entry) {
  if (!IsUsableName(entry.name)) return win::Status(ERROR_INVALID_NAME);
  if (entry.IsShortcut()) {
    if (entry.name.find_first_of(L"\\/:") != entry.name.npos) {
      return win::Status(ERROR_INVALID_NAME);
    }
    return win::Remove(win::JoinPath(StartupFolder(), entry.name)).status;
  }
  if (entry.place == Place::kUserKey) return DeleteValue(Place::kUserKey, entry);
  const win::Status in_64 = DeleteValue(Place::kMachineKey64, entry);
  const win::Status in_32 = DeleteValue(Place::kMachineKey32, entry);
  return in_64.NotFound() || (in_64 && !in_32.NotFound()) ? in_32 : in_64;
}

win::Status WriteEntry(const Entry& entry) {
  if (entry.IsShortcut() || !IsUsableName(entry.name)) return win::Status(ERROR_INVALID_NAME);
  return win::WriteRegString(RunKey(entry.place), entry.name, entry.data, entry.type);
}

}  // namespace monitor
