#include "apps/booster/games/games_list.h"

#include <utility>

#include "common/list_file.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/text.h"

namespace booster {
namespace {

constexpr wchar_t kAfterTitle[] = L"#wa#";
constexpr wchar_t kAfterPath[] = L"#SA#";
constexpr size_t kLongestCaption = 8;

}  // namespace

Game Game::ForProgram(std::wstring_view path) {
  const std::wstring trimmed = win::Trim(path);
  const std::wstring file_name = win::FileName(trimmed);
  return {win::Replace(file_name, L".exe", L""), trimmed, file_name};
}

std::optional<Game> Game::Parse(std::wstring_view line) {
  const std::vector<std::wstring> outer = win::Split(line, kAfterTitle);
  if (outer.size() != 2) return {};
  const std::vector<std::wstring> inner = win::Split(outer[1], kAfterPath);
  if (inner.size() != 2) return {};
  return Game{outer[0], win::Trim(inner[0]), inner[1]};
}

std::wstring Game::Line() const { return title + kAfterTitle + path + kAfterPath + file_name; }

std::wstring Game::Caption() const {
  return title.size() > kLongestCaption ? title.substr(0, kLongestCaption) + L'~' : title;
}

void StartGame(const Game& game) {
  if (game.path.empty()) return;
  const std::wstring folder = game.path.substr(0, game.path.rfind(L'\\') + 1);
  win::ShellOpen(game.path, {}, {.folder = folder}).Ignore();
}

GamesList::GamesList(std::wstring file) : file_(std::move(file)) { Load(); }

void GamesList::Load() {
  auto lines = common::ReadListFile(file_);
  loaded_ = lines.status().NotFound() ? win::Status() : lines.status();
  Adopt(std::move(lines).value_or({}));
}

win::Status GamesList::Add(std::wstring_view program) {
  const Game game = Game::ForProgram(program);
  // No field is escaped, so a path that holds a separator could not be read back.
  if (Game::Parse(game.Line()) != game) return win::Status(ERROR_INVALID_NAME);
  // Never replace a file whose games could not be read.
  if (!loaded_) Load();
  if (!loaded_) return loaded_;
  std::vector<std::wstring> lines = lines_;
  lines.push_back(game.Line());
  return Store(std::move(lines));
}

win::Status GamesList::Remove(size_t index) {
  std::vector<std::wstring> lines = lines_;
  lines.erase(lines.begin() + entries_.at(index).line);
  return Store(std::move(lines));
}

win::Status GamesList::Store(std::vector<std::wstring> lines) {
  const win::Status saved = common::SaveListFile(file_, lines);
  if (saved) Adopt(std::move(lines));
  return saved;
}

void GamesList::Adopt(std::vector<std::wstring> lines) {
  lines_ = std::move(lines);
  entries_.clear();
  for (size_t line = 0; line < lines_.size(); ++line) {
    if (auto game = Game::Parse(lines_[line])) entries_.push_back({std::move(*game), line});
  }
}

}  // namespace booster
