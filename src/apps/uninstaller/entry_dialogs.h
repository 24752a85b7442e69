// The dialogs that act on one entry. Each closes with IDOK when it has changed the registry.
#pragma once

#include <deque>

#include "apps/uninstaller/widgets.h"
#include "art/uninstaller.h"
#include "controls/keyboard_stop.h"
#include "controls/link_label/link_label.h"
#include "ui/frameless_form.h"
#include "ui/timer.h"

namespace uninstaller {

// Asks, starts the uninstaller, and then offers to clear the entry.
class UninstallDialog : public ui::FramelessForm {
 public:
  UninstallDialog(const EntryId& id, HICON icon);

 private:
  void Uninstall();

  EntryId id_;
  ui::Picture icon_{*this, {.at = ui::Px(16, 60, 48, 48)}};
  ui::Label question_{
      *this,
      {.at = ui::Px(76, 56, 428, 20), .text = Text::UninstallQuestion, .font = ui::kLeadFont}};
  ui::Label instruction_{*this,
                         {.at = ui::Px(76, 48, 428, 72),
                          .text = Text::ClearInstruction,
                          .font = ui::kLeadFont,
                          .middle = true,
                          .visible = false}};
  Button cancel_{*this, {.at = footer().ButtonAt(104), .text = Text::UninstallerCancel}};
  Button uninstall_{*this, {.at = footer().ButtonAt(0), .text = Text::Uninstall, .primary = true}};
  Button clear_{*this,
                {.at = footer().ButtonAt(0),
                 .text = Text::Clear,
                 .primary = true,
                 .visible = false,
                 .enabled = false}};
  ui::Edit name_{*this,
                 {.at = ui::Px(76, 82, 428, 26),
                  .font = ui::kHeadingFont,
                  .color = ui::kAccent,
                  .back = ui::kWhite,
                  .read_only = true,
                  .border = false}};
  ui::Timer arm_clear_{*this, {}};
};

class DeleteDialog : public ui::FramelessForm {
 public:
  // The result when the user would rather uninstall the program.
  static constexpr int kUninstall = IDRETRY;

  explicit DeleteDialog(const EntryId& id);

 private:
  controls::LinkLabel close_{*this,
                             {.at = ui::Px(448, 9, 24, 20),
                              .text = L"X",
                              .font = {.points = 9.75f, .bold = true},
                              .color = ui::kWhite,
                              .align = ui::Align::kCenter}};
  ui::Label question_{
      *this,
      {.at = ui::Px(16, 56, 448, 20), .text = Text::DeleteRegistryQuestion, .font = ui::kLeadFont}};
  ui::Label name_{*this,
                  {.at = ui::Px(16, 82, 448, 24),
                   .font = ui::kHeadingFont,
                   .color = ui::kAccent,
                   .overflow = ui::Overflow::kEllipsis}};
  // Cancel comes first, so that it has the focus and a stray Enter deletes nothing.
  SkinButton cancel_{*this, {.at = footer().ButtonAt(208), .text = L"Cancel", .look = SkinLook()}};
  SkinButton uninstall_{*this,
                        {.at = footer().ButtonAt(104), .text = L"Uninstall", .look = SkinLook()}};
  SkinButton delete_{*this, {.at = footer().ButtonAt(0), .text = L"Delete", .look = SkinLook()}};
};

class EditDialog : public ui::FramelessForm {
 public:
  explicit EditDialog(const EntryId& id);

 private:
  ui::Label registry_name_{*this,
                           {.at = ui::Px(16, 50, 528, 24),
                            .font = ui::kHeadingFont,
                            .color = ui::kAccent,
                            .overflow = ui::Overflow::kEllipsis}};
  Field name_{*this, {.at = ui::Px(16, 84, 528, 22), .label = Text::EditDisplayNameLabel}};
  Field command_{*this, {.at = ui::Px(16, 114, 528, 22), .label = Text::EditUninstallStringLabel}};
  Button cancel_{*this, {.at = footer().ButtonAt(104), .text = L"Cancel"}};
  Button ok_{*this, {.at = footer().ButtonAt(0), .text = L"OK", .primary = true}};
  ui::Timer fill_command_{*this, {.interval_ms = 500, .running = true}};
};

class NewEntryDialog : public ui::FramelessForm {
 public:
  NewEntryDialog();

  EntryId added() const { return {key_.box.text(), win::View::k32}; }

 private:
  static constexpr int kLabelWidth = 1920;

  void Add();

  ui::Label heading_{*this,
                     {.at = ui::Px(16, 50, 528, 24),
                      .text = Text::NewRegistryEntryTitle,
                      .font = ui::kHeadingFont,
                      .color = ui::kAccent}};
  Field key_{
      *this,
      {ui::Px(16, 84, 528, 22), Text::RegistryKeyNameLabel, kLabelWidth, L"Key Registry Name"}};
  Field name_{*this,
              {ui::Px(16, 114, 528, 22), Text::DisplayNameLabel, kLabelWidth, L"Program Name"}};
  Field command_{
      *this,
      {ui::Px(16, 144, 528, 22), Text::UninstallStringLabel, kLabelWidth, L"Command Uninstall"}};
  SkinButton cancel_{*this, {.at = footer().ButtonAt(104), .text = L"Cancel", .look = SkinLook()}};
  SkinButton ok_{*this, {.at = footer().ButtonAt(0), .text = L"OK", .look = SkinLook()}};
};

class DetailsDialog : public ui::FramelessForm {
 public:
  DetailsDialog(const Details& details, HICON icon);

 private:
  void AddLink(const Field& field, Text when_unknown, const wchar_t* name);

  ui::Picture icon_{*this, {.at = ui::Px(16, 48, 40, 40)}};
  ui::Label heading_{*this,
                     {.at = ui::Px(64, 48, 520, 40),
                      .font = ui::kTitleFont,
                      .color = ui::kAccent,
                      .middle = true,
                      .overflow = ui::Overflow::kEllipsis}};
  SkinButton ok_{*this,
                 {.at = footer().ButtonAt(0), .text = Text::UninstallerOk, .look = SkinLook()}};
  std::deque<Field> fields_;
  std::deque<ui::Picture> links_;
  std::deque<controls::KeyboardStop> link_stops_;
};

}  // namespace uninstaller
