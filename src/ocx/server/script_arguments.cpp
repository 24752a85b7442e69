#include "ocx/server/script_arguments.h"

#include <algorithm>

#include "win/handle.h"

namespace ocx {
namespace {

constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;

bool IsVariable(const VARIANT& argument) {
  return argument.vt == (VT_BYREF | VT_VARIANT) && argument.pvarVal;
}

// What a parameter refers to; VT_EMPTY for one that needs no help.
VARTYPE TargetOf(const TYPEDESC& parameter) {
  if (parameter.vt != VT_PTR) return VT_EMPTY;
  const TYPEDESC& target = *parameter.lptdesc;
  if (target.vt == VT_SAFEARRAY && target.lptdesc->vt == VT_UI1) return kByteArray;
  const bool plain = target.vt == VT_I2 || target.vt == VT_I4 || target.vt == VT_R4 ||
                     target.vt == VT_BOOL || target.vt == VT_BSTR;
  return plain ? target.vt : VARTYPE{VT_EMPTY};
}

// For each parameter of a method, first to last.
std::vector<VARTYPE> TargetsOf(ITypeInfo& type, DISPID member) {
  std::vector<VARTYPE> targets;
  FUNCDESC* function = nullptr;
  for (UINT index = 0; SUCCEEDED(type.GetFuncDesc(index, &function)); ++index) {
    const win::ScopeExit release([&] { type.ReleaseFuncDesc(function); });
    if (function->memid != member || function->invkind != INVOKE_FUNC) continue;
    for (int i = 0; i < function->cParams; ++i) {
      targets.push_back(TargetOf(function->lprgelemdescParam[i].tdesc));
    }
    break;
  }
  return targets;
}

bool Retype(VARIANT& variable, VARTYPE target) {
  if (target != kByteArray) return SUCCEEDED(VariantChangeType(&variable, &variable, 0, target));
  if (variable.vt == VT_EMPTY) {
    variable.vt = kByteArray;
    variable.parray = nullptr;
  }
  return variable.vt == kByteArray;
}

}  // namespace

std::vector<VARIANT> FitScriptArguments(ITypeInfo& type, DISPID member, const DISPPARAMS& call) {
  std::vector<VARIANT> arguments(call.rgvarg, call.rgvarg + call.cArgs);
  if (std::ranges::none_of(arguments, IsVariable)) return arguments;

  // The arguments lie last to first, behind the named ones.
  const std::vector<VARTYPE> targets = TargetsOf(type, member);
  for (size_t at = 0; at < arguments.size(); ++at) {
    VARIANT& argument = arguments[at];
    if (!IsVariable(argument)) continue;
    VARIANT& variable = *argument.pvarVal;
    const size_t position = arguments.size() - 1 - at;
    if (at < call.cNamedArgs) {
      // A property's new value is never written back.
      if (call.rgdispidNamedArgs[at] == DISPID_PROPERTYPUT) argument = variable;
    } else if (position < targets.size() && targets[position] != VT_EMPTY &&
               Retype(variable, targets[position])) {
      argument.vt = VT_BYREF | variable.vt;
      argument.byref = &variable.byref;
    }
  }
  return arguments;
}

}  // namespace ocx
