// The page of games to play while a scan runs.
#pragma once

namespace registry_cleaner {

// Modeless.
void ShowGames();

}  // namespace registry_cleaner
