// A script passes each of its variables as a reference to a variant, which Windows refuses for a
// parameter that is a reference to a number or to bytes.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <vector>

namespace ocx {

// The arguments in a form that `type` takes. Such a variable is given the type of its parameter, so
// that the call writes straight into it. The result owns nothing.
std::vector<VARIANT> FitScriptArguments(ITypeInfo& type, DISPID member, const DISPPARAMS& call);

}  // namespace ocx
