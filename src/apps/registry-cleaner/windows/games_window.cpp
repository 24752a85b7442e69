#include "apps/registry-cleaner/windows/games_window.h"

#include <deque>

#include "apps/registry-cleaner/windows/style.h"
#include "controls/push_button.h"
#include "ui/menu_bar.h"
#include "win/exists.h"
#include "win/launch.h"
#include "win/path.h"

namespace registry_cleaner {
namespace {

struct Game {
  const wchar_t* name;
  const wchar_t* file;

  std::wstring Path() const { return win::JoinPath(win::ProgramFolder(), L"Games", file); }
  bool IsInstalled() const { return win::IsFile(Path()); }

  // Windows no longer has a player to embed, so the movie goes to whatever the user has for it.
  void Play() const {
    if (IsInstalled()) win::ShellOpen(Path()).Ignore();
  }
};

constexpr Game kGames[] = {
    {L"Blocks", L"blocks.swf"}, {L"Targets", L"targets.swf"}, {L"Crossing", L"crossing.swf"}};

class GamesWindow : public ui::Form {
 public:
  GamesWindow()
      : Form({.caption = L"Play Game.................",
              .size = Px(392, 104),
              .border = ui::Border::kDialog}) {
    ui::Menu menu;
    for (const Game& game : kGames) {
      const int left = 12 + static_cast<int>(buttons_.size()) * 115;
      const auto play = [&game] { game.Play(); };
      buttons_
          .emplace_back(frame_,
                        controls::PushButton::Args{.at = Px(left, 26, 106, 36), .text = game.name})
          .Click = play;
      menu.push_back({std::wstring(L"&") + game.name, play});
    }
    menu.insert(menu.end(), {ui::kSeparator, {Text::Exit, [this] { Close(); }}});
    bar_.Set({{.text = Text::Game, .children = menu}});
  }

 private:
  ui::MenuBar bar_{*this};
  ui::Frame frame_{*this, {.at = Px(16, 12, 360, 76), .text = Text::Game}};
  std::deque<controls::PushButton> buttons_;
};

}  // namespace

void ShowGames() { Present<GamesWindow>(nullptr); }

}  // namespace registry_cleaner
