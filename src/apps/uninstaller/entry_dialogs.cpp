#include "apps/uninstaller/entry_dialogs.h"

#include "apps/uninstaller/reports.h"
#include "ui/dialogs.h"
#include "win/launch.h"

namespace uninstaller {
namespace {

struct DetailRow {
  Text label;
  std::wstring Details::*value;
};

constexpr DetailRow kDetailRows[] = {
    {Text::RegistryNameLabel, &Details::registry_name},
    {Text::DisplayNameLabel, &Details::display_name},
    {Text::UninstallStringLabel, &Details::command},
    {Text::PublisherLabel, &Details::publisher},
    {Text::DisplayVersionLabel, &Details::version},
    {Text::HelpLinkLabel, &Details::help_link},
    {Text::UrlInfoAboutLabel, &Details::about},
    {Text::ContactLabel, &Details::contact},
};

std::wstring RefusalText(win::Status why) {
  if (why.code() == ERROR_ALREADY_EXISTS)
    return L"An entry with this registry name already exists.";
  if (why.code() == ERROR_INVALID_NAME) return L"A registry name cannot contain \"\\\".";
  return why.Text();
}

}  // namespace

UninstallDialog::UninstallDialog(const EntryId& id, HICON icon)
    : FramelessForm({.caption = Text::Uninstall,
                     .title = kProductTitle,
                     .size = ui::Px(520, 184),
                     .opacity = kOpacity,
                     .footer = false}),
      id_(id) {
  icon_.SetIcon(icon);
  name_.SetText(ReadNameAndCommand(id).display_name);
  name_.SetTabStop(false);
  name_.Send(EM_SETMARGINS, EC_LEFTMARGIN, 0);
  cancel_.Click = [this] { Close(IDCANCEL); };
  uninstall_.Click = [this] { Uninstall(); };
  clear_.Click = [this] {
    if (Succeeded(*this, RemoveEntry(id_))) Close(IDOK);
  };
  // The second half of a double click on Uninstall would land on Clear.
  arm_clear_.Tick = [this] {
    arm_clear_.Stop();
    clear_.SetEnabled(true);
  };
}

void UninstallDialog::Uninstall() {
  cancel_.Focus();
  question_.SetVisible(false);
  name_.SetVisible(false);
  uninstall_.SetVisible(false);
  instruction_.SetVisible(true);
  clear_.SetVisible(true);
  arm_clear_.Start(static_cast<int>(GetDoubleClickTime()));
  Succeeded(*this, StartUninstaller(id_));
}

DeleteDialog::DeleteDialog(const EntryId& id)
    : FramelessForm(
          {.caption = Text::DeleteRegistryTitle, .size = ui::Px(480, 176), .footer = false}) {
  name_.SetText(ReadNameAndCommand(id).display_name);
  close_.Click = [this] { Close(IDCANCEL); };
  cancel_.Click = [this] { Close(IDCANCEL); };
  uninstall_.Click = [this] { Close(kUninstall); };
  delete_.Click = [this, id] {
    if (Succeeded(*this, RemoveEntry(id))) Close(IDOK);
  };
}

EditDialog::EditDialog(const EntryId& id)
    : FramelessForm({.caption = Text::EditRegistryEntryTitle,
                     .size = ui::Px(560, 208),
                     .opacity = kOpacity,
                     .footer = false}) {
  const NameAndCommand values = ReadNameAndCommand(id);
  registry_name_.SetText(id.name);
  name_.box.SetText(values.display_name);
  command_.box.SetText(values.command);
  fill_command_.Tick = [this] {
    if (!command_.box.text().empty()) return;
    command_.box.SetText(kUnknown);
    command_.box.SelectAll();  // What is typed next replaces it.
  };
  cancel_.Click = [this] { Close(IDCANCEL); };
  ok_.Click = [this, id] {
    if (Succeeded(*this, WriteEntry(id, {name_.box.text(), command_.box.text()}))) Close(IDOK);
  };
  SetDefault(ok_);
}

NewEntryDialog::NewEntryDialog()
    : FramelessForm({.caption = Text::NewEntry,
                     .title = kProductTitle,
                     .size = ui::Px(560, 238),
                     .opacity = kLighterOpacity,
                     .footer = false}) {
  key_.box.SelectAll();
  cancel_.Click = [this] { Close(IDCANCEL); };
  ok_.Click = [this] { Add(); };
  SetDefault(ok_);
}

void NewEntryDialog::Add() {
  const std::wstring key = key_.box.text();
  const NameAndCommand values{name_.box.text(), command_.box.text()};
  if (key.empty() || values.display_name.empty() || values.command.empty()) {
    return ShowFailure(*this, Text::AllBoxesRequired);
  }
  const win::Status status = AddEntry(key, values);
  status ? Close(IDOK) : ShowFailure(*this, RefusalText(status));
}

DetailsDialog::DetailsDialog(const Details& details, HICON icon)
    : FramelessForm({.caption = Text::ProgramInformation,
                     .size = ui::Px(600, 400),
                     .opacity = kOpacity,
                     .footer = false}) {
  icon_.SetIcon(icon);
  heading_.SetText(details.display_name);
  int top = 100;
  for (const auto& [label, value] : kDetailRows) {
    const bool help = value == &Details::help_link;
    const bool link = help || value == &Details::about;
    const Field& field =
        fields_.emplace_back(*this, Field::Args{.at = ui::Px(16, top, link ? 540 : 568, 22),
                                                .label = label,
                                                .text = details.*value,
                                                .read_only = true});
    if (link) {
      AddLink(field, help ? Text::NoHelpLink : Text::NoInformationAddress,
              help ? L"open help link" : L"open information address");
    }
    top += ui::kEditHeight + ui::kGap;
  }
  ok_.Click = [this] { Close(IDCANCEL); };
  SetDefault(ok_);
}

void DetailsDialog::AddLink(const Field& field, Text when_unknown, const wchar_t* name) {
  const RECT box = field.box.pixel_bounds();
  ui::Picture& link =
      links_.emplace_back(*this, ui::Picture::Args{.at = ui::Px(box.right + 6, box.top, 22, 22),
                                                   .picture = art::uninstaller::kLink,
                                                   .name = name,
                                                   .tooltip = Text::Open,
                                                   .cursor = IDC_HAND});
  link.Click = [this, when_unknown, target = field.box.text()] {
    if (target == kUnknown) return ui::ShowInformation(this, when_unknown, Text::Notification);
    Succeeded(*this, win::ShellOpen(target, {}, {.folder = L"c:\\"}));
  };
  link_stops_
      .emplace_back(
          *this,
          // The picture's place has room for the ring round its glyph.
          controls::KeyboardStop::Args{.at = link.bounds(),
                                       .text = TextOf(Text::Open) + L" " + field.label.text()})
      .Click = [&link] { link.Click(); };
}

}  // namespace uninstaller
