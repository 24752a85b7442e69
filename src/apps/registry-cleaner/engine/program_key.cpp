#include "apps/registry-cleaner/engine/program_key.h"

#include "win/format.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr wchar_t kTrue[] = L"True";
constexpr wchar_t kFalse[] = L"False";

}  // namespace

ProgramKey::ProgramKey(const Product& product, std::wstring_view name)
    : path_{HKEY_CURRENT_USER,
            win::Format(LR"(Software\{}\{}\{})", kMakerName, product.application_name, name)} {}

std::optional<std::wstring> ProgramKey::ReadText(std::wstring_view name) const {
  const auto text = win::ReadRegString(path_, name);
  return text ? std::optional(win::Trim(*text)) : std::nullopt;
}

std::optional<int64_t> ProgramKey::ReadNumber(std::wstring_view name) const {
  return win::ParseInt(ReadText(name).value_or(L""));
}

void ProgramKey::ReadFlag(std::wstring_view name, bool& flag) const {
  const std::wstring text = ReadText(name).value_or(L"");
  if (win::EqualsNoCase(text, kTrue)) flag = true;
  if (win::EqualsNoCase(text, kFalse)) flag = false;
  if (const auto number = win::ParseInt(text)) flag = *number != 0;
}

void ProgramKey::Create() const { win::Key::Create(path_).status().Ignore(); }

void ProgramKey::WriteText(std::wstring_view name, std::wstring_view text) const {
  win::WriteRegString(path_, name, text).Ignore();
}

void ProgramKey::WriteFlag(std::wstring_view name, bool flag) const {
  WriteText(name, flag ? kTrue : kFalse);
}

}  // namespace registry_cleaner
