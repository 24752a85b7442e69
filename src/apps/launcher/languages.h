// The language files on offer, and storing the user's choice.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "common/language.h"
#include "win/status.h"

namespace launcher {

// The names of the "*.lng" files, sorted.
std::vector<std::wstring> LanguageFiles();

// Writes every place, and gives the first failure.
win::Status StoreLanguageIn(std::initializer_list<common::LanguagePlace> places,
                            const std::wstring& file_name);

}  // namespace launcher
