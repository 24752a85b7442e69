#include "apps/registry-cleaner/engine/backup_writer.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "apps/registry-cleaner/engine/backup_carry.h"
#include "apps/registry-cleaner/engine/date_text.h"
#include "apps/registry-cleaner/engine/windows_facts.h"
#include "common/addresses.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/format.h"
#include "win/listing.h"
#include "win/listings.h"
#include "win/path.h"
#include "win/reg_file.h"
#include "win/regional.h"
#include "win/remove.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr wchar_t kLineEnd[] = L"\r\n";
constexpr size_t kRuleLength = 41;

std::vector<std::wstring> HeaderLines(const BackupOrigin& origin, size_t item_count) {
  const std::wstring double_rule = L";" + std::wstring(kRuleLength, L'=');
  const std::wstring rule = L";" + std::wstring(kRuleLength, L'-');
  const auto program = [](std::wstring_view label, std::wstring_view text) {
    return win::Format(L";{:<32}: {}", label, text);
  };
  const auto system = [](std::wstring_view label, std::wstring_view text) {
    return win::Format(L";Windows {:<17}: {}", label, text);
  };
  const WindowsFacts windows = ReadWindowsFacts();
  const SYSTEMTIME now = win::Now();
  return {
      L";Registry Vorlen Backup File Version 2.2.0",
      double_rule,
      L"",
      L";Please don't try to edit this file manually!!!",
      rule,
      win::Format(L";Recent Scan Process : {}", static_cast<int>(origin.scan_type)),
      rule,
      program(L"Company Name", kMakerName),
      program(L"Company Web Site URL", common::addresses::kMakerWebText),
      program(L"Company Email Address", common::addresses::kMakerMail),
      program(L"Application Name", origin.product.application_name),
      program(L"Application Title", origin.product.application_name),
      program(L"Application Version", origin.product.version),
      program(L"Application Build", origin.product.build),
      program(L"Application Scan Engine Version", kScanEngineVersion),
      program(L"Current Application Language", origin.language_file),
      program(L"Application Path", win::ProgramFolder()),
      rule,
      system(L"Name", windows.name),
      system(L"Edition", windows.edition),
      system(L"Version", windows.version),
      system(L"Build", windows.build),
      system(L"ServicePack", windows.service_pack),
      system(L"Default Language", windows.language + L" - " + windows.country),
      rule,
      L";Backup Date : " + win::DateText(now, L"dddd, MMMM, dd yyyy"),
      L";Backup Time : " + TwelveHourText(now, /*with_seconds=*/true),
      double_rule,
      win::Format(L"//KeysCount = {}", item_count),
      double_rule,
  };
}

// The types whose data the registry editor converts when it merges an ANSI file.
bool HoldsText(const win::RegValue& value) {
  return value.IsString() || value.type == REG_MULTI_SZ;
}

// All of the data as characters, terminators included.
std::wstring AllText(const win::RegValue& value) {
  std::wstring text(value.data.size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), value.data.data(), text.size() * sizeof(wchar_t));
  return text;
}

bool FitsAnsiFile(const Entry& entry) {
  if (!win::FitsAnsi(entry.sub_key)) return false;
  if (!entry.value) return true;
  const win::RegValue& value = *entry.value;
  return win::FitsAnsi(value.name) &&
         (!HoldsText(value) || (value.data.size() % 2 == 0 && win::FitsAnsi(AllText(value))));
}

std::wstring ValueLine(const win::RegValue& value, bool ansi) {
  std::wstring line = win::RegValueLine(value);
  if (!ansi || !HoldsText(value) || line.ends_with(L'"')) return line;
  // In an ANSI file the hexadecimal form of a text holds ANSI bytes.
  line.resize(line.rfind(L':') + 1);
  for (const char byte : win::ToAnsi(AllText(value))) {
    line += win::Format(L"{:02x},", static_cast<uint8_t>(byte));
  }
  if (line.ends_with(L',')) line.pop_back();
  return line;
}

// Its section line and value line, unless the format cannot hold it.
std::optional<std::wstring> RegSection(const BackupItem& item, bool ansi) {
  const Entry entry = item.ToEntry();
  if (item.damaged || !win::FitsRegFile(entry.sub_key) ||
      (entry.value && !win::FitsRegFile(entry.value->name))) {
    return std::nullopt;
  }
  std::wstring text = L"[" + item.root + L"\\" + entry.sub_key + L"]" + kLineEnd;
  if (entry.value) text += ValueLine(*entry.value, ansi) + kLineEnd;
  return text;
}

bool FitsAnsiRegFile(std::span<const BackupItem> items, const Carried* carried) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (carried && carried->sections[i]) continue;
    if (!FitsAnsiFile(items[i].ToEntry())) return false;
  }
  return true;
}

win::Bytes Encoded(std::wstring_view text, TextForm form) {
  if (form == TextForm::kUtf16) {
    const win::ByteSpan bytes = win::AsBytes(text);
    return {bytes.begin(), bytes.end()};
  }
  const std::string chars = form == TextForm::kUtf8 ? win::ToUtf8(text) : win::ToAnsi(text);
  return {chars.begin(), chars.end()};
}

// Writes text as it comes, in the form of the file, and between it bytes carried over from an old
// file. All that it writes goes into `digest`.
class PairFileWriter {
 public:
  PairFileWriter(win::File& file, TextForm form, win::ContentDigest& digest)
      : file_(file), form_(form), digest_(digest) {}

  // The byte-order mark.
  win::Status Start() {
    const std::string_view mark = form_ == TextForm::kUtf8    ? "\xEF\xBB\xBF"
                                  : form_ == TextForm::kUtf16 ? "\xFF\xFE"
                                                              : "";
    return Write(win::AsBytes(mark));
  }
  win::Status Add(std::wstring_view text) {
    text_ += text;
    return text_.size() < kBatch ? win::Status() : Flush();
  }
  win::Status Carry(win::File& from, const FileSpan& span) {
    if (const win::Status flushed = Flush(); !flushed) return flushed;
    return CopySpan(from, span, file_, &digest_);
  }
  win::Status Flush() {
    const win::Status written = Write(Encoded(text_, form_));
    text_.clear();
    return written;
  }

 private:
  static constexpr size_t kBatch = 1 << 20;

  win::Status Write(win::ByteSpan bytes) {
    digest_.Add(bytes);
    return file_.Write(bytes);
  }

  win::File& file_;
  TextForm form_;
  win::ContentDigest& digest_;
  std::wstring text_;
};

win::Status WriteRegFile(win::File& file, std::span<const BackupItem> items, Carried* carried) {
  const bool carrying = carried && carried->HasSections();
  const TextForm form = carrying                          ? carried->reg_form
                        : FitsAnsiRegFile(items, nullptr) ? TextForm::kAnsi
                                                          : TextForm::kUtf16;
  win::ContentDigest unused;
  PairFileWriter writer(file, form, unused);
  win::Status status = writer.Start();
  if (status) {
    status = writer.Add(
        std::wstring(form == TextForm::kAnsi ? win::kAnsiRegFileHeader : win::kRegFileHeader) +
        kLineEnd);
  }
  for (size_t i = 0; status && i < items.size(); ++i) {
    if (carrying && carried->sections[i]) {
      const FileSpan& section = *carried->sections[i];
      status = writer.Carry(*carried->reg, section);
      if (status && !section.ends_line) status = writer.Add(kLineEnd);
    } else if (const auto section = RegSection(items[i], form == TextForm::kAnsi)) {
      status = writer.Add(*section);
    }
  }
  return status ? writer.Flush() : status;
}

win::Status WriteAnnotatedFile(win::File& file, const std::vector<std::wstring>& header,
                               std::span<const BackupItem> items, Carried* carried,
                               win::ContentDigest& digest) {
  if (!carried) {
    std::wstring text;
    for (const std::wstring& line : header) text.append(line).append(kLineEnd);
    for (const BackupItem& item : items) text.append(FormatItemLine(item)).append(kLineEnd);
    const win::Bytes bytes = win::EncodeText(text);
    digest.Add(bytes);
    return file.Write(bytes);
  }
  PairFileWriter writer(file, carried->annotated_form, digest);
  win::Status status = writer.Start();
  for (size_t i = 0; status && i < header.size(); ++i) status = writer.Add(header[i] + kLineEnd);
  for (size_t i = 0; status && i < items.size(); ++i) {
    if (carried->lines[i]) {
      const FileSpan& line = *carried->lines[i];
      status = writer.Carry(*carried->annotated, line);
      if (status && !line.ends_line) status = writer.Add(kLineEnd);
    } else {
      status = writer.Add(FormatItemLine(items[i]) + kLineEnd);
    }
  }
  return status ? writer.Flush() : status;
}

// The carried bytes keep their form: the new text must fit it.
bool FitsForms(const std::vector<std::wstring>& header, std::span<const BackupItem> items,
               const Carried& carried) {
  if (carried.annotated_form == TextForm::kUtf16) return false;
  if (carried.annotated_form == TextForm::kAnsi) {
    if (!std::ranges::all_of(header, [](const auto& line) { return win::FitsAnsi(line); })) {
      return false;
    }
    for (size_t i = 0; i < items.size(); ++i) {
      if (!carried.lines[i] && !win::FitsAnsi(FormatItemLine(items[i]))) return false;
    }
  }
  if (!carried.HasSections()) return true;
  if (carried.reg_form == TextForm::kUtf8) return false;
  return carried.reg_form == TextForm::kUtf16 || FitsAnsiRegFile(items, &carried);
}

win::Status CopyWholeFile(const std::wstring& path, win::File& to) {
  win::Result<win::File> from = win::File::Open(path);
  if (!from) return from.status();
  const win::Result<uint64_t> size = from->Size();
  if (!size) return size.status();
  return CopySpan(*from, {.length = *size}, to);
}

std::wstring WithoutExtension(std::wstring_view path) {
  return std::wstring(path.substr(0, path.rfind(L'.')));
}

// What killed runs left: files written beside the pair's place, and an annotated file alone.
// Nothing is removed from the registry before the ".reg" file is named, so the latter is a fix or
// a deletion that was cut short, unless its writer is at work. Asked twice, since a writer may
// name the ".reg" file and be gone in between.
void ClearHalfPairs(std::wstring_view folder) {
  win::ClearAbandonedWrites(folder, kRegExtension);
  win::ClearAbandonedWrites(folder, kAnnotatedExtension);
  for (const win::FileInfo& file : win::FilesEndingIn(folder, kAnnotatedExtension)) {
    const std::wstring reg_file = WithoutExtension(file.path) + kRegExtension;
    const auto missing = [&] { return win::TestPresence(reg_file) == win::Presence::kMissing; };
    if (missing() && !win::IsBeingWritten(reg_file) && missing()) {
      win::DeleteFileLyingThere(file.path, win::ParentFolder(file.path).size() + 1).Ignore();
    }
  }
}

// `digest` becomes that of the new annotated file.
win::Status WritePair(const std::wstring& path, std::span<const BackupItem> items,
                      const BackupOrigin& origin, Carried* carried, uint64_t* digest = nullptr,
                      RewriteStop* stop = nullptr) {
  if (path.empty()) return win::Status(ERROR_BAD_PATHNAME);
  ClearHalfPairs(win::ParentFolder(path));
  const std::vector<std::wstring> header = HeaderLines(origin, items.size());
  const std::wstring reg_file = path + kRegExtension;
  const std::wstring annotated = path + kAnnotatedExtension;
  if (carried && !FitsForms(header, items, *carried)) return kCannotCarry;
  RewriteStop unasked;
  RewriteStop& stopped = stop ? *stop : unasked;
  // The first file to fail is named: a later step fails only for it.
  const auto stopped_at = [&](const std::wstring& file, win::Status status) {
    if (!status && stopped.file.empty()) stopped.file = file;
    return status;
  };

  // Backups are listed by their ".reg" file, so that one is named last. The annotated file is
  // saved while the ".reg" file is being written beside its place, which shows everyone that the
  // pair is on its way. Both are written from the old ones while these are still in place.
  bool annotated_saved = false;
  const auto write_pair = [&] {
    return stopped_at(
        reg_file, win::RewriteFile(reg_file, [&](win::File& file) {
          if (const win::Status written = WriteRegFile(file, items, carried); !written) {
            return written;
          }
          win::ContentDigest written_digest;
          const win::Status saved = win::RewriteFile(annotated, [&](win::File& new_file) {
            const win::Status written =
                WriteAnnotatedFile(new_file, header, items, carried, written_digest);
            return written && carried ? carried->LetGo(path) : written;
          });
          annotated_saved = saved.ok();
          if (saved && digest) *digest = written_digest.value();
          return stopped_at(annotated, saved);
        }));
  };
  if (!win::IsFile(annotated)) {
    const win::Status status = write_pair();
    if (!status && annotated_saved) win::Remove(annotated).Ignore();
    return status;
  }
  // A pair that is rewritten gets its old annotated file back when the other one cannot follow.
  // The old file is copied, a piece at a time, into a file written beside its place, which takes
  // that place only then; otherwise it goes, as after a killed run.
  std::optional<win::Status> status;
  bool put_back = false;
  const win::Status kept = win::RewriteFile(annotated, [&](win::File& old_copy) {
    if (const win::Status copied = CopyWholeFile(annotated, old_copy); !copied) {
      status = stopped_at(annotated, copied);
      return copied;
    }
    status = write_pair();
    put_back = !*status && annotated_saved;
    return put_back ? win::Status() : win::Status(ERROR_CANCELLED);
  });
  stopped.annotated_written = put_back && !kept;
  return status.value_or(stopped_at(annotated, kept));
}

}  // namespace

std::wstring NewBackupPath(std::wstring_view folder) {
  for (SYSTEMTIME time = win::Now();; time = win::AddSeconds(time, 1)) {
    std::wstring path = win::JoinPath(
        folder, win::Format(L"Backup ({:04}-{:02}-{:02} {:02},{:02},{:02})", time.wYear,
                            time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond));
    if (!win::IsFile(path + kRegExtension) && !win::IsFile(path + kAnnotatedExtension)) return path;
  }
}

win::Status DoBackUP(const std::wstring& path, std::span<const BackupItem> items,
                     const BackupOrigin& origin) {
  return WritePair(path, items, origin, nullptr);
}

win::Status RewriteBackup(const std::wstring& path, std::span<const BackupItem> items,
                          uint64_t& digest, const BackupOrigin& origin, RewriteStop* stop) {
  if (stop) *stop = {};
  std::optional<Carried> carried;
  if (std::ranges::any_of(items, &BackupItem::damaged)) {
    win::Result<Carried> found = FindCarried(path, items, digest, stop ? &stop->file : nullptr);
    if (!found) return found.status();
    carried = std::move(*found);
  }
  uint64_t written = 0;
  const win::Status status =
      WritePair(path, items, origin, carried ? &*carried : nullptr, &written, stop);
  if (status) digest = written;
  return status;
}

std::vector<BackupFile> TidyAndListBackups(std::wstring_view folder) {
  ClearHalfPairs(folder);
  return ListBackups(folder);
}

}  // namespace registry_cleaner
