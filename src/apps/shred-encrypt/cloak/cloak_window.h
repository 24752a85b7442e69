// The window of filecloak.
#pragma once

#include <string>

#include "apps/shred-encrypt/cipher/sine_cipher.h"
#include "apps/shred-encrypt/progress_panel.h"
#include "controls/push_button.h"
#include "ui/form.h"
#include "ui/inputs.h"
#include "ui/look.h"
#include "ui/shape.h"

namespace shred {

class CloakWindow : public ui::Form {
 public:
  // `source` may be empty.
  explicit CloakWindow(const std::wstring& source);

 private:
  using Text = common::Text;
  using Button = controls::PushButton;
  enum class Page { kFields, kGenerator, kProgress };

  static constexpr int kWidth = ProgressPanel::kWidth;
  static constexpr int kPageHeight = 300;
  static constexpr ui::Box kPageArea = ui::Px(0, ui::kHeaderHeight, kWidth, kPageHeight);
  static constexpr wchar_t kDefaultLength[] = L"8";

  void ShowPage(Page page);
  void SetSource(const std::wstring& path);
  void ChooseTarget();
  void GeneratePassword();
  void ApplyPassword();
  bool MayStart(Direction direction);
  void Run(Direction direction);

  SineCipher cipher_;
  bool running_ = false;
  bool close_wanted_ = false;

  ui::HeaderBand header_{*this, {.title = Text::FilecloakTitle}};

  ui::Panel fields_{*this, {.at = kPageArea, .back = ui::kWhite}};
  ui::Footer fields_footer_{fields_};
  ui::Label source_label_{fields_,
                          {.at = ui::Px(16, 16, 528, 16), .text = Text::OriginalFileLabel}};
  ui::Edit source_{fields_, {.at = ui::Px(16, 34, 488, 22), .read_only = true}};
  Button browse_source_{fields_, {.at = ui::Px(512, 33, 32, 24), .text = L".."}};
  ui::Label target_label_{fields_,
                          {.at = ui::Px(16, 66, 528, 16), .text = Text::EncryptedFileLabel}};
  ui::Edit target_{fields_, {.at = ui::Px(16, 84, 488, 22), .read_only = true}};
  Button browse_target_{fields_, {.at = ui::Px(512, 83, 32, 24), .text = L".."}};
  ui::Label password_label_{fields_, {.at = ui::Px(16, 116, 240, 16), .text = Text::PasswordLabel}};
  ui::Edit password_{fields_, {.at = ui::Px(16, 134, 240, 22), .password = true}};
  ui::Label confirmation_label_{
      fields_, {.at = ui::Px(264, 116, 240, 16), .text = Text::ConfirmPasswordLabel}};
  ui::Edit confirmation_{fields_, {.at = ui::Px(264, 134, 240, 22), .password = true}};
  Button open_generator_{
      fields_, {.at = ui::Px(512, 133, 32, 24), .text = L"..", .tooltip = Text::GeneratePassword}};
  ui::Shape warning_card_{fields_,
                          {.at = ui::Px(16, 172, 528, 60), .fill = ui::kAccentPale, .radius = 6}};
  ui::Label warning_mark_{fields_,
                          {.at = ui::Px(28, 180, 12, 20),
                           .text = L"*",
                           .font = ui::kHeadingFont,
                           .color = ui::kErrorRed}};
  ui::Label warning_{
      fields_,
      {.at = ui::Px(44, 174, 490, 56), .text = Text::MemorizePasswordWarning, .middle = true}};
  Button encrypt_{fields_,
                  {.at = fields_footer_.ButtonAt(104), .text = Text::Encrypt, .primary = true}};
  Button decrypt_{fields_,
                  {.at = fields_footer_.ButtonAt(0), .text = Text::Decrypt, .primary = true}};

  ui::Panel generator_{*this,
                       {.at = kPageArea, .text = Text::PasswordGeneratorTitle, .back = ui::kWhite}};
  ui::Footer generator_footer_{generator_};
  ui::Label generator_title_{generator_,
                             {.at = ui::Px(16, 20, 528, 24),
                              .text = Text::GeneratePassword,
                              .font = ui::kHeadingFont,
                              .color = ui::kAccent}};
  ui::Label length_label_{
      generator_, {.at = ui::Px(16, 60, 112, 22), .text = Text::PasswordLength, .middle = true}};
  ui::Edit length_{generator_,
                   {.at = ui::Px(132, 60, 48, 22), .text = kDefaultLength, .max_length = 2}};
  Button generate_{generator_, {.at = ui::Px(188, 57, 144, 28), .text = Text::GeneratePassword}};
  ui::Edit generated_{
      generator_,
      {.at = ui::Px(16, 100, 528, 28), .font = {L"Courier New", 12}, .read_only = true}};
  Button cancel_{generator_, {.at = generator_footer_.ButtonAt(104), .text = Text::Cancel}};
  Button apply_{generator_,
                {.at = generator_footer_.ButtonAt(0), .text = Text::Apply, .primary = true}};

  ProgressPanel progress_{*this, ui::kHeaderHeight + (kPageHeight - ProgressPanel::kHeight) / 2};
};

}  // namespace shred
