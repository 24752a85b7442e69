// The about box.
#pragma once

#include "apps/registry-cleaner/engine/product.h"
#include "ui/form.h"

namespace registry_cleaner {

// Modal when there is an owner.
void ShowAbout(const ui::Form* owner, const Product& product);

}  // namespace registry_cleaner
