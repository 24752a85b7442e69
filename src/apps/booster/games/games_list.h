// The user's games, kept in "My_Games.gst" as lines of "title#wa#path#SA#file name".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/status.h"

namespace booster {

struct Game {
  std::wstring title;
  std::wstring path;
  std::wstring file_name;

  static Game ForProgram(std::wstring_view path);
  // Nothing for a damaged line.
  static std::optional<Game> Parse(std::wstring_view line);
  std::wstring Line() const;
  // The title, cut to fit under an icon.
  std::wstring Caption() const;

  friend bool operator==(const Game&, const Game&) = default;
};

// Starts the game in its own folder. Does nothing for a game without a path.
void StartGame(const Game& game);

// Every change is written at once. After a failure, list and file are as they were.
class GamesList {
 public:
  explicit GamesList(std::wstring file);

  size_t size() const { return entries_.size(); }
  const Game& operator[](size_t index) const { return entries_[index].game; }

  win::Status Add(std::wstring_view program);
  win::Status Remove(size_t index);

 private:
  struct Entry {
    Game game;
    size_t line;
  };

  void Load();
  win::Status Store(std::vector<std::wstring> lines);
  void Adopt(std::vector<std::wstring> lines);

  std::wstring file_;
  win::Status loaded_;
  std::vector<std::wstring> lines_;  // damaged ones too: they stay in the file
  std::vector<Entry> entries_;
};

}  // namespace booster
