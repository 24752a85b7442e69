/*
 * Saves an image control to a property bag and restores it. Both directions go through one
 * intermediate record and one list of properties, so names and defaults cannot drift apart.
 * Reading fills the record, unpacks its flag bits, limits its numbers and only then hands them to
 * the view, the pointer and the caption. Writing builds the record from these three, packs the
 * flags and passes it through the same list. The image bytes travel outside that list.
 */
#include "ocx/imgctl/persistence.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace imgctl {
namespace {

// A control as it lies in the bag.
struct Stored {
  Settings settings;
  Effects effects;
  PointerSettings pointer;
  SIZE locked_size{};
  LONG props = 0;
  LONG gray_formula = 0;
  std::wstring text;
  COLORREF fore_color = 0;
  FontFacts font;
  win::ComPtr<IFontDisp> font_object;

  // The bits of `props`. Bit 5 is reserved.
  std::array<std::pair<int, bool*>, 7> Flags() {
    // The pointers lead into this very object, so the array must not outlive it or be used for a
    // copy.
    return {{{0, &settings.stretch_quality},
             {2, &settings.auto_size},
             {3, &settings.auto_redraw},
             {4, &settings.keep_original_format},
             {6, &effects.inverted},
             {7, &settings.shadow_enabled},
             {8, &settings.rotate_enabled}}};
  }
};

// Serves both the reader and the writer, so a change to a name or default affects both. The order
// matters where a property decides whether later ones are exchanged: the mask flag comes before
// the mask, and the scale method before the locked size.
template <class Bag>
void Exchange(Bag& bag, Stored& stored, IFontDisp* ambient_font) {
  const Settings fresh;
  Settings& settings = stored.settings;
  Effects& effects = stored.effects;
  bag.Property(L"Scaler", settings.scale_method, lcScaled);
  bag.Property(L"Opacity", settings.opacity, 100);
  bag.Property(L"Mirror", effects.mirror, lcMirrorNone);
  bag.Property(L"Angle", settings.rotation, 0);
  bag.Property(L"Enabled", settings.enabled, true);
  bag.Property(L"MPointer", stored.pointer.pointer, 0);
  bag.Property(L"OLEdrop", stored.pointer.drop_mode, lcDropNone);
  bag.Object(L"MIcon", stored.pointer.icon);
  bag.Property(L"GrayScale", stored.gray_formula, -1);
  bag.Property(L"HitTest", settings.hit_test, lcEntireControl);
  // The default sets bit 0 alone: `stretch_quality` is on and the other flags are off.
  bag.Property(L"Props", stored.props, 1);
  bag.Property(L"MaskUsed", effects.mask_active, false);
  bag.Property(L"MaskColor", effects.mask_color, kButtonFace);
  bag.Property(L"MaskSource", effects.mask_source, lcNoMask);
  if (effects.mask_active) bag.Property(L"Mask", effects.applied_mask, kButtonFace);
  bag.Property(L"ShadowColor", settings.shadow_color, fresh.shadow_color);
  bag.Property(L"ShadowDepth", settings.shadow_depth, fresh.shadow_depth);
  bag.Property(L"ShadowX", settings.shadow_x, fresh.shadow_x);
  bag.Property(L"ShadowY", settings.shadow_y, fresh.shadow_y);
  bag.Property(L"ShadowOpacity", settings.shadow_opacity, fresh.shadow_opacity);
  bag.Property(L"Intensity", settings.intensity, 0);
  // For other scale methods the locked size is not exchanged, and a read leaves it at 0 by 0.
  if (settings.scale_method >= lcLockScale) {
    bag.Property(L"ScaleCx", stored.locked_size.cx, 0);
    bag.Property(L"ScaleCy", stored.locked_size.cy, 0);
  }
  bag.Property(L"Caption", stored.text, Caption::kDefaultText);
  bag.Property(L"ForeColor", stored.fore_color, Caption::kDefaultColor);
  bag.Property(L"FontName", stored.font.name, L"");
  bag.Property(L"FontSize", stored.font.points, 0);
  bag.Property(L"FontBold", stored.font.bold, false);
  bag.Font(L"Font", stored.font_object, ambient_font);
  bag.Property(L"FontItalic", stored.font.italic, false);
  bag.Property(L"FontStrikethru", stored.font.strikethrough, false);
}

// Keeps a damaged bag from reaching the arithmetic.
void Limit(Stored& stored) {
  Settings& settings = stored.settings;
  settings.opacity = std::clamp(settings.opacity, 0L, 100L);
  settings.shadow_opacity = std::clamp(settings.shadow_opacity, 0L, 100L);
  // The bag counts one lower than the settings, with -1 for the settings' 0. Clamping before the
  // addition keeps a huge stored value from overflowing. On reading, this is the only place that
  // sets `gray_scale`.
  settings.gray_scale = std::clamp<LONG>(stored.gray_formula, -1, lcBlueGreenMask - 1) + 1;
  // Takes off whole turns: 450 becomes 90.
  settings.rotation %= 360;
  stored.effects.mirror &= lcMirrorAll;
}

}  // namespace

void ReadControl(const ocx::PropertyReader& bag, IFontDisp* ambient_font, PictureView& view,
                 PointerSettings& pointer, Caption& caption) {
  const win::Variant image = bag.Value(L"Image");
  Stored stored;
  Exchange(bag, stored, ambient_font);
  // A `props` of 5 sets bits 0 and 2, so `stretch_quality` and `auto_size` are on and the other
  // five flags are off.
  for (const auto& [bit, flag] : stored.Flags()) *flag = stored.props >> bit & 1;
  Limit(stored);
  view.Restore(stored.settings, stored.effects, stored.locked_size, win::BytesOf(image));

  pointer = stored.pointer;

  caption.text = stored.text;
  caption.color = stored.fore_color;
  // A font object outranks the name, size and weight that are stored beside it.
  IFontDisp* font = stored.font_object.get();
  // Without a font object, a missing name or size leaves that of the caption's present font
  // unchanged.
  FontFacts facts = font ? FactsOf(font) : stored.font;
  facts.italic = stored.font.italic;
  facts.strikethrough = stored.font.strikethrough;
  // Has to come before the facts are set, or they would change an object that may be the
  // container's ambient font.
  if (font) caption.UseCopyOf(font);
  caption.SetFontFacts(facts);
}

void WriteControl(ocx::PropertyWriter& bag, IFontDisp* ambient_font, const PictureView& view,
                  const PointerSettings& pointer, const Caption& caption) {
  // Without such bytes no image property is written.
  if (const auto image = view.picture().PlainBytes()) bag.Value(L"Image", win::ByteArray(*image));
  Stored stored{.settings = view.settings(),
                .effects = view.picture().effects(),
                .pointer = pointer,
                .locked_size = view.scaled_size(),
                .gray_formula = view.settings().gray_scale - 1,
                .text = caption.text,
                .fore_color = caption.color,
                .font = FactsOf(caption.font.get()),
                .font_object = caption.font};
  // `props` starts at 0, so bits that no flag uses are written as 0, whatever an earlier bag held.
  for (const auto& [bit, flag] : stored.Flags()) stored.props |= *flag << bit;
  Exchange(bag, stored, ambient_font);
}

}  // namespace imgctl
