#include "common/share_window.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <utility>

#include "art/shared-windows.h"
#include "common/addresses.h"
#include "common/language.h"
#include "common/mail_address.h"
#include "common/suite.h"
#include "controls/picture/luc_picture.h"
#include "controls/push_button.h"
#include "ui/form.h"
#include "ui/inputs.h"
#include "ui/label.h"
#include "ui/look.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "win/format.h"
#include "win/launch.h"

namespace common {
namespace {

namespace art = art::shared_windows;

constexpr COLORREF kBand = ui::Rgb(0x404040);
constexpr COLORREF kTypedBlue = RGB(9, 91, 204);
constexpr int kBandHeight = 975;
constexpr int kTranslucent = 245;

constexpr wchar_t kSubject[] =
    L"Please Try PC Vorlen 2013 - one set of tools to clean, tune and repair your PC";
constexpr wchar_t kShareText[] =
    L"PC Vorlen 2013 - one set of tools to clean, tune and repair your PC!.";

std::wstring RecommendationBody() {
  return win::Format(
      L"<html><body><a href={}> Please \r\nTry PC Vorlen 2014 - one set of tools \r\n"
      L"to clean, tune and repair \r\nyour PC!</body></html>\r\n",
      addresses::kMakerWeb);
}

std::wstring LikeAddress() {
  return win::Format(
      L"{}?href={}&layout=button_count&show_faces=false&width=100&action=like&font=arial"
      L"&layout=button_count",
      addresses::kLikePlugIn, addresses::kMakerWeb);
}

std::wstring TweetAddress() {
  return win::Format(L"{0}?original_referer={1}&source=tweetbutton&text={2}&url={1}",
                     addresses::kTweetPage, addresses::kMakerWeb, kShareText);
}

// Where no program handles the address, nothing opens.
void Visit(const std::wstring& address) { win::OpenAddress(address).Ignore(); }

ui::Label::Args CloseMark(int left, float points, const ShareLook& look) {
  return {.at = {left, 90, 405, 405},
          .text = L"X",
          .font = ui::TrebuchetBold(points),
          .color = ui::kWhite,
          .align = ui::Align::kCenter,
          .cursor = IDC_HAND,
          .visible = !look.title_bar};
}

class MailWindow : public ui::Form {
 public:
  explicit MailWindow(const ShareLook& look)
      : Form({.caption = Text::ShareWithFriends,
              .size = {6585, 6075},
              .frame_included = true,
              .border = look.title_bar ? ui::Border::kDialog : ui::Border::kTool,
              .position = ui::Position::kCenterScreen,
              .opacity = look.translucent_mail_page ? kTranslucent : 255,
              .close_box = look.title_bar,
              .in_taskbar = look.title_bar}),
        look_(look) {
    close_mark_.Click = [this] { Close(); };
    cancel_.Click = [this] { Close(); };
    SetCancel(cancel_);
    send_.Click = [this] {
      Visit(MailAddress({.to = to_.text(), .subject = kSubject, .body = body_.text()}));
      Close();
    };
  }

 private:
  // The design's places fill a client of 6585 by 6075 twips. What a frame takes from that height
  // comes off the white under the body, down to 120 twips, and then off the body; the bottom band
  // keeps to the client's bottom.
  int Width() const { return ui::ToTwips(client_size().cx); }
  int Height() const { return ui::ToTwips(client_size().cy); }
  int BodyCut() const { return std::max(0, 6075 - Height() - 435); }

  ShareLook look_;
  controls::lucPicture background_{*this,
                                   {.at = {330, 263, 5925, std::min(5550, Height() - 263)},
                                    .picture = art::kMailMark,
                                    .opacity = 30}};
  ui::Shape top_band_{*this, {.at = {0, 0, Width(), kBandHeight}, .fill = kBand}};
  ui::Shape bottom_band_{*this, {.at = {0, Height() - 555, Width(), 555}, .fill = kBand}};
  ui::Label heading_{*this,
                     {.at = {360, 0, 5640, kBandHeight},
                      .text = Text::ShareWithFriends,
                      .font = ui::TrebuchetBold(look_.title_bar ? 12 : 14.25f),
                      .color = ui::kWhite,
                      .middle = true}};
  ui::Label close_mark_{*this, CloseMark(6090, 15.75f, look_)};

  ui::Picture to_icon_{*this, {.at = {480, 1575, 480, 480}, .picture = art::kRecipient}};
  ui::Label to_label_{
      *this,
      {.at = {1200, 1320, 4815, 255}, .text = Text::MailTo, .font = ui::TrebuchetBold(8.25f)}};
  ui::Edit to_{*this,
               {.at = {1200, 1620, 4935, 405}, .font = ui::Trebuchet(9.75f), .color = kTypedBlue}};
  ui::Picture body_icon_{*this, {.at = {480, 2640, 480, 480}, .picture = art::kLetter}};
  ui::Label body_label_{
      *this,
      {.at = {1200, 2340, 4815, 255}, .text = Text::MailBody, .font = ui::TrebuchetBold(8.25f)}};
  ui::Edit body_{*this,
                 {.at = {1200, 2640, 4935, 2325 - BodyCut()},
                  .text = RecommendationBody(),
                  .font = ui::Trebuchet(8.25f),
                  .color = kTypedBlue,
                  .multiline = true}};

  controls::PushButton send_{
      *this, {.at = {4065, Height() - 465, 975, 375}, .text = Text::Send, .primary = true}};
  controls::PushButton cancel_{*this,
                               {.at = {5160, Height() - 465, 975, 375}, .text = Text::Cancel}};
};

class ShareWindow : public ui::Form {
 public:
  explicit ShareWindow(const ShareLook& look)
      : Form({.caption = kSuiteName,
              .size = {6480, 5490},
              .frame_included = true,
              .border = look.title_bar ? ui::Border::kDialog : ui::Border::kNone,
              .position = ui::Position::kCenterScreen,
              .opacity = look.translucent_share_page ? kTranslucent : 255}),
        look_(look) {
    close_mark_.Click = [this] { Close(); };
    ok_.Click = [this] { Close(); };
    rate_.Click = [] { Visit(addresses::kRatingPage); };
    mail_.Click = [this] { MailWindow(look_).ShowModal(this); };
    like_.Click = [] { Visit(LikeAddress()); };
    tweet_.Click = [] { Visit(TweetAddress()); };
    follow_.Click = [] { Visit(addresses::kFollowPage); };
    // After OK, which keeps the focus that Enter presses.
    const std::pair<ui::Picture*, ui::Box> links[] = {{&rate_, rate_.bounds()},
                                                      {&mail_, Tile(mail_)},
                                                      {&like_, Tile(like_)},
                                                      {&tweet_, Tile(tweet_)},
                                                      {&follow_, Tile(follow_)}};
    for (const auto& [link, ringed] : links) {
      controls::KeyboardStop& stop = stops_.emplace_back(
          *this, controls::KeyboardStop::Args{.at = controls::KeyboardStop::Around(ringed),
                                              .text = link->name()});
      stop.Click = [picture = link] { picture->Click(); };
    }
  }

 private:
  // The design's places fill a client of 6480 by 5490 twips. What a frame takes from that height
  // comes off the white below the last rule, down to 120 twips, and then evenly off the three
  // sections, whose pictures keep to their middles; the bottom band keeps to the client's bottom.
  int Width() const { return ui::ToTwips(client_size().cx); }
  int Height() const { return ui::ToTwips(client_size().cy); }
  int Lift() const { return std::max(0, 5490 - Height()); }
  int SectionCut() const {
    const int rest = std::max(0, Lift() - 240);
    return ui::ToTwips((ui::ToPixels(rest) + 2) / 3);
  }
  // Where a place of section `index`, or its rule above it, now lies.
  int InSection(int index, int top) const { return top - index * SectionCut(); }
  ui::Box Centred(int index, ui::Box at) const {
    return {at.left, InSection(index, at.top) - SectionCut() / 2, at.width, at.height};
  }

  ui::Shape::Args Rule(int index, int top) const {
    return {.at = {480, InSection(index, top), 5760, 15}, .fill = ui::kRuleGray};
  }
  ui::Label::Args Section(int index, int top, Text title) const {
    return {.at = {480, InSection(index, top), 2160, 1080 - SectionCut()},
            .text = title,
            .font = ui::TrebuchetBold(8.25f),
            .middle = true};
  }
  ui::Picture::Args Link(int index, ui::Box at, ui::Asset picture, Text tip) const {
    return {.at = Centred(index, at),
            .picture = picture,
            .name = TextOf(tip),
            .tooltip = tip,
            .cursor = IDC_HAND};
  }
  // The round tiles are squares in the middle of their places, which lie close together.
  static ui::Box Tile(const ui::Picture& link) {
    const ui::Box& at = link.bounds();
    const int side = std::min(at.width, at.height);
    return {at.left + (at.width - side) / 2, at.top + (at.height - side) / 2, side, side};
  }
  ui::Label::Args Introduction() const {
    return {
        .at = look_.title_bar ? ui::Box{480, 0, 5760, kBandHeight} : ui::Box{240, 495, 6120, 420},
        .text = Text::ShareIntroduction,
        .font = look_.title_bar ? ui::TrebuchetBold(9.75f) : ui::Trebuchet(8.25f),
        .color = look_.title_bar ? ui::kWhite : ui::kRuleGray,
        .middle = true};
  }

  ShareLook look_;
  ui::Shape frame_{*this,
                   {.at = {0, 0, Width(), Height()}, .border = kBand, .visible = !look_.title_bar}};
  ui::Shape top_band_{*this, {.at = {0, 0, Width(), kBandHeight}, .fill = kBand}};
  ui::Shape bottom_band_{*this, {.at = {0, Height() - 570, Width(), 570}, .fill = kBand}};
  ui::Label heading_{*this,
                     {.at = {240, 120, 5640, 405},
                      .text = Text::ShareWithFriends,
                      .font = ui::TrebuchetBold(14.25f),
                      .color = ui::kWhite,
                      .visible = !look_.title_bar}};
  ui::Label introduction_{*this, Introduction()};
  ui::Label close_mark_{*this, CloseMark(5985, 14.25f, look_)};
  ui::Shape rules_[4] = {{*this, Rule(0, 1200)},
                         {*this, Rule(1, 2400)},
                         {*this, Rule(2, 3480)},
                         {*this, Rule(3, 4560)}};
  ui::Label sections_[3] = {{*this, Section(0, 1260, Text::RateHeading)},
                            {*this, Section(1, 2400, Text::ShareHeading)},
                            {*this, Section(2, 3480, Text::FollowHeading)}};

  ui::Picture rate_{*this, Link(0, {2760, 1290, 3480, 1035}, art::kRatingBadge, Text::RateTip)};
  ui::Picture mail_{*this, Link(1, {2610, 2580, 960, 720}, art::kMail, Text::ShareByMailTip)};
  ui::Picture like_{*this, Link(1, {3630, 2610, 705, 645}, art::kLike, Text::ShareOnFacebookTip)};
  ui::Picture tweet_{*this, Link(1, {4530, 2610, 705, 645}, art::kPost, Text::ShareOnTwitterTip)};
  ui::Picture follow_{*this,
                      Link(2, {2730, 3705, 705, 645}, art::kFollow, Text::FollowOnFacebookTip)};
  controls::PushButton ok_{*this,
                           {.at = {5025, Height() - 480, 1215, 405},
                            .text = Text::Ok,
                            .font = ui::TrebuchetBold(8.25f),
                            .primary = true}};
  std::deque<controls::KeyboardStop> stops_;
};

}  // namespace

void ShowShareWindow(HWND owner, const ShareLook& look) {
  ShareWindow(look).ShowModal(dynamic_cast<ui::Form*>(ui::Control::From(owner)));
}

ui::Picture::Args LikePicture(const LikeLook& look) {
  return {.at = look.picture_at,
          .picture = look.picture,
          .cursor = IDC_HAND,
          .visible = look.visible,
          .anchor = look.anchor};
}

controls::LinkLabel::Args LikeText(const LikeLook& look) {
  return {.at = look.text_at,
          .text = Text::LikeIt,
          .font = look.font,
          .color = look.color,
          .auto_size = look.auto_size,
          .visible = look.visible,
          .anchor = look.anchor};
}

std::unique_ptr<ui::Element> MakeLikePicture(ui::Container& parent, const LikeLook& look) {
  if (!look.image_control) return std::make_unique<ui::Picture>(parent, LikePicture(look));
  return std::make_unique<controls::lucPicture>(parent,
                                                controls::lucPicture::Args{.at = look.picture_at,
                                                                           .picture = look.picture,
                                                                           .cursor = IDC_HAND,
                                                                           .visible = look.visible,
                                                                           .anchor = look.anchor});
}

LikeLink::LikeLink(ui::Container& parent, const LikeLook& look, const ShareLook& share)
    : picture_(MakeLikePicture(parent, look)),
      text_(parent, LikeText(look)),
      stop_(parent, {.at = controls::KeyboardStop::Around(picture_->bounds(), text_.TextBox()),
                     .text = Text::LikeIt,
                     .color = look.color,
                     .visible = look.visible,
                     .anchor = look.anchor}) {
  Click = [&parent, share] { ShowShareWindow(GetAncestor(parent.hwnd(), GA_ROOT), share); };
  for (ui::Element* part : std::initializer_list<ui::Element*>{picture_.get(), &text_, &stop_}) {
    part->Click = [this] { Click(); };
  }
}

void LikeLink::SetVisible(bool visible) {
  picture_->SetVisible(visible);
  text_.SetVisible(visible);
  stop_.SetVisible(visible);
}

}  // namespace common
