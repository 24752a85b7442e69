// The dialog that writes a new Run value.
#pragma once

namespace monitor {

// Modeless.
void OpenNewEntryDialog();

}  // namespace monitor
