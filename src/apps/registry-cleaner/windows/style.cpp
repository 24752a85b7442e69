#include "apps/registry-cleaner/windows/style.h"

#include "art/registry-cleaner.h"
#include "common/share_window.h"
#include "ui/dialogs.h"
#include "win/registry_editor.h"

namespace registry_cleaner {
namespace {

namespace pictures = art::registry_cleaner;

ui::Box InHeader(const ui::Form& form, int left, int width) {
  return Px(form.client_size().cx - LikeLink::kWidth + left, 28, width, 16);
}

common::LikeLook LikeLook(const ui::Form& form, bool visible, bool image_control) {
  return {.picture_at = InHeader(form, 0, 16),
          .text_at = InHeader(form, 22, 62),
          .picture = pictures::kLike,
          .font = ui::kBoldFont,
          .color = ui::kWhite,
          .image_control = image_control,
          .visible = visible,
          .anchor = ui::kTopRight};
}

}  // namespace

ui::Asset RiskPicture(Risk risk) {
  constexpr ui::Asset kPictures[] = {pictures::kRiskLow, pictures::kRiskMedium,
                                     pictures::kRiskHigh};
  return kPictures[static_cast<size_t>(risk)];
}

ui::ImageList RiskImages() {
  // These have a margin, which keeps the rows of a list apart.
  return ui::ImageList(20,
                       {pictures::kRowRiskLow, pictures::kRowRiskMedium, pictures::kRowRiskHigh});
}

std::vector<ui::ListView::Column> EntryColumns() {
  constexpr int kFirstWidth = 1500;
  std::vector<ui::ListView::Column> columns;
  for (const Text title : {Text::RiskLevel, Text::RootKey, Text::SubKey, Text::ValueName,
                           Text::ValueData, Text::Description}) {
    columns.push_back({title, kFirstWidth});
  }
  return columns;
}

void JumpToRegistryKey(const ui::Form& owner, std::wstring_view key_path) {
  if (!win::JumpToRegistryKey(key_path)) {
    ui::ShowError(&owner, Text::RegistryEditorUnavailable, L"Error");
  }
}

LikeLink::LikeLink(ui::Form& form, bool visible, bool image_control)
    : common::LikeLink(form, LikeLook(form, visible, image_control), common::kTranslucentShare) {}

}  // namespace registry_cleaner
