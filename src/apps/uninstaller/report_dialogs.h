// Choosing a report, and reading, saving or printing it.
#pragma once

#include <vector>

#include "apps/uninstaller/reports.h"
#include "apps/uninstaller/widgets.h"
#include "ui/buttons.h"
#include "ui/frameless_form.h"

namespace uninstaller {

// Stays open under the viewer, so that another kind can be picked.
class ReportChoice : public ui::FramelessForm {
 public:
  explicit ReportChoice(const std::vector<Entry>& entries);

 private:
  ReportKind kind() const;

  ui::Label heading_{*this,
                     {.at = {360, 840, 8475, 375},
                      .text = L"Select Report type",
                      .font = ui::kHeadingFont,
                      .color = ui::kAccent}};
  ui::OptionButton names_{*this,
                          {.at = {600, 1440, 8235, 375},
                           .text = Text::ReportNameOnly,
                           .font = ui::kLeadFont,
                           .checked = true}};
  ui::OptionButton commands_{*this,
                             {.at = {600, 2040, 8235, 375},
                              .text = Text::ReportNameAndUninstallString,
                              .font = ui::kLeadFont}};
  ui::OptionButton details_{
      *this, {.at = {600, 2640, 8235, 375}, .text = Text::ReportAllDetails, .font = ui::kLeadFont}};
  Button cancel_{*this, {.at = footer().ButtonAt(104), .text = Text::UninstallerCancel}};
  Button ok_{*this, {.at = footer().ButtonAt(0), .text = Text::UninstallerOk, .primary = true}};
};

class ReportViewer : public ui::FramelessForm {
 public:
  explicit ReportViewer(std::wstring report);

 private:
  // Each ends where the next begins. Open and Print stand left of Save, in the same row.
  static SkinButton::Args CommandButton(int left, Text text) {
    return {.at = {left, 5760, 1440, 375}, .text = text, .look = SkinLook(), .tooltip = text};
  }
  void Print();
  void Open();
  void Save();

  ui::Label heading_{*this,
                     {.at = {360, 720, 8475, 375},
                      .text = Text::Report,
                      .font = ui::kHeadingFont,
                      .color = ui::kAccent}};
  ui::Edit text_{*this, {.at = {240, 1560, 8685, 3765}, .multiline = true}};
  SkinButton print_{*this, CommandButton(3000, Text::Print)};
  SkinButton open_{*this, CommandButton(4560, Text::Open)};
  SkinButton save_{*this, CommandButton(6120, Text::Save)};
  SkinButton close_{*this, CommandButton(7560, Text::CloseButton)};
};

}  // namespace uninstaller
