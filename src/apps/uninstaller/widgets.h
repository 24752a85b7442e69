// What several windows of the uninstaller share.
#pragma once

#include <string>

#include "apps/uninstaller/entries.h"
#include "common/language.h"
#include "controls/push_button.h"
#include "controls/skin_button/skin_button.h"
#include "ui/form.h"
#include "ui/inputs.h"
#include "ui/label.h"

namespace uninstaller {

// The current build of the push button, where a window's design asks for one and names no style.
using Button = controls::PushButton;
using SkinButton = controls::skinButton;
using common::Text;

// Every skin button of the uninstaller has the glossy look, in the system's colours.
inline controls::skin::Look SkinLook() { return {.type = controls::skin::ButtonType::kGlossy}; }

inline constexpr int kOpacity = 242;
inline constexpr int kLighterOpacity = 235;

// The characters from which a box refuses a text of the program's own, and one from a file.
inline constexpr size_t kLongestText = 500'000;
inline constexpr size_t kLongestFile = 30'000;

void ShowFailure(const ui::Form& owner, const ui::Caption& text);
// Shows the system's text for a failure, and gives false for one.
bool Succeeded(const ui::Form& owner, win::Status status);

// False, with a message that names `source` and an empty box, for a text that reaches `limit`.
bool LoadText(ui::Edit& box, const std::wstring& text, size_t limit, const std::wstring& source);
// Fails only when the file cannot be read, which leaves the box empty.
win::Status LoadFile(ui::Edit& box, const std::wstring& path);

// A label with a box beside it.
struct Field {
  struct Args {
    ui::Box at;  // Of both.
    ui::Caption label;
    int label_width = 1560;
    ui::Caption text;
    bool read_only = false;
  };

  Field(ui::Container& parent, const Args& args);

  ui::Label label;
  ui::Edit box;
};

}  // namespace uninstaller
