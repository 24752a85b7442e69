// The product's name, version and home page.
#pragma once

namespace monitor {

// Modal.
void ShowAboutBox();

}  // namespace monitor
