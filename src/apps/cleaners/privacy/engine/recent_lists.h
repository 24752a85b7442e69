// The lists of recently used things that Windows keeps in the user's registry. A key goes only
// when it has no subkeys, and one that is missing or protected is passed over.
#pragma once

#include "apps/cleaners/privacy/engine/options.h"

namespace privacy {

// The lists of the file dialogs, WordPad, the Run box and Explorer's address bar; with its option,
// also the registry editor's last key.
void DeleteDialogMRU(const Options& options);
void DeletePaintMRU();

}  // namespace privacy
