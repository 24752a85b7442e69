// Self-registration, for foreign hosts. The suite's own programs need none.
#pragma once

#include "ocx/server/module.h"

namespace ocx {

// A registration that fails half way is taken back.
HRESULT Register(const ControlClass& served);
HRESULT Unregister(const ControlClass& served);

}  // namespace ocx
