#include "apps/uninstaller/widgets.h"

#include "common/list_file.h"
#include "ui/dialogs.h"
#include "win/file.h"
#include "win/text.h"

namespace uninstaller {

void ShowFailure(const ui::Form& owner, const ui::Caption& text) {
  ui::ShowError(&owner, text, Text::UninstallerErrorTitle);
}

bool Succeeded(const ui::Form& owner, win::Status status) {
  if (!status) ShowFailure(owner, status.Text());
  return status.ok();
}

bool LoadText(ui::Edit& box, const std::wstring& text, size_t limit, const std::wstring& source) {
  const bool fits = text.size() < limit;
  box.SetText(fits ? text : L"");
  if (!fits) ShowFailure(*box.form(), L"{" + source + L" } " + TextOf(Text::FileTooLargeToShow));
  return fits;
}

win::Status LoadFile(ui::Edit& box, const std::wstring& path) {
  box.SetText(L"");
  // No encoding takes more than four bytes a character, so this much tells a file that is too long.
  win::Bytes start(4 * kLongestFile);
  auto file = win::File::Open(path);
  const win::Result<size_t> count = file ? file->Read(start) : file.status();
  if (!count) return count.status();
  start.resize(*count);

  std::wstring text;
  for (const std::wstring& line :
       common::SplitLines(win::DecodeText(start), common::LoneLineFeed::kEndsLine)) {
    text.append(line).append(L"\r\n");
  }
  LoadText(box, text, kLongestFile, path);
  return {};
}

Field::Field(ui::Container& parent, const Args& args)
    : label(parent, {.at = {args.at.left, args.at.top, args.label_width - 60, args.at.height},
                     .text = args.label,
                     .middle = true,
                     .overflow = ui::Overflow::kShrink}),
      box(parent, {.at = {args.at.left + args.label_width, args.at.top,
                          args.at.width - args.label_width, args.at.height},
                   .text = args.text,
                   .read_only = args.read_only}) {}

}  // namespace uninstaller
