/*
 * Runs a WQL query and turns each object that comes back into a map of property names to text. The
 * query is started without waiting for its result, and the objects are then fetched one by one,
 * each read into a row before the next is asked for. A failure or timeout on the way gives an
 * error in place of the rows read so far.
 */
#include "win/wmi.h"

#include <windows.h>

#include <wbemcli.h>

#include "win/com.h"

namespace win {
namespace {

std::wstring PropertyText(const Variant& value) {
  if (!(value.vt & VT_ARRAY)) return value.Text();
  // These bounds describe an empty array, so the loop does not run if neither can be read.
  LONG first = 0, last = -1;
  SafeArrayGetLBound(value.parray, 1, &first);
  SafeArrayGetUBound(value.parray, 1, &last);
  std::vector<std::wstring> texts;
  for (LONG index = first; index <= last; ++index) {
    // WMI's arrays hold plain values, each of which fits the variant's own union.
    Variant element;
    if (FAILED(SafeArrayGetElement(value.parray, &index, &element.llVal))) continue;
    // Set only after the element has arrived. The mask takes off VT_ARRAY, so an array of VT_BSTR
    // gives elements of VT_BSTR.
    element.vt = value.vt & VT_TYPEMASK;
    texts.push_back(element.Text());
  }
  return Join(texts, L", ");
}

WmiRow ReadRow(IWbemClassObject* object) {
  WmiRow row;
  if (FAILED(object->BeginEnumeration(WBEM_FLAG_NONSYSTEM_ONLY))) return row;
  Bstr name;
  Variant value;
  // Any other result ends the row, an error as well as the end of the properties, and what was
  // read until then is kept.
  while (object->Next(0, name.put(), value.put(), nullptr, nullptr) == WBEM_S_NO_ERROR) {
    row[name.Text()] = PropertyText(value);
  }
  object->EndEnumeration();
  return row;
}

}  // namespace

Result<std::vector<WmiRow>> QueryWmi(std::wstring_view query, std::wstring_view name_space) {
  constexpr LONG kTimeoutMs = 20'000;
  // Declared first and so destroyed last, after the interface pointers below have been released.
  const ComScope com;
  const auto locator = CreateInstance<IWbemLocator>(__uuidof(WbemLocator));
  if (!locator) return locator.status();

  ComPtr<IWbemServices> services;
  HRESULT result =
      (*locator)->ConnectServer(Bstr(name_space).get(), nullptr, nullptr, nullptr,
                                WBEM_FLAG_CONNECT_USE_MAX_WAIT, nullptr, nullptr, services.put());
  if (FAILED(result)) return Status::FromHresult(result);
  // WMI answers only callers that it may impersonate.
  CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                    RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);

  ComPtr<IEnumWbemClassObject> objects;
  result = services->ExecQuery(Bstr(L"WQL").get(), Bstr(query).get(),
                               WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr,
                               objects.put());
  std::vector<WmiRow> rows;
  // A failed ExecQuery skips the loop and is reported below it.
  while (result == WBEM_S_NO_ERROR) {
    ComPtr<IWbemClassObject> object;
    ULONG count = 0;
    // The time limit holds for each object, not for the whole query.
    result = objects->Next(kTimeoutMs, 1, object.put(), &count);
    if (count == 1) rows.push_back(ReadRow(object.get()));
  }
  // A success code, which the FAILED test below would let through as a complete result.
  if (result == WBEM_S_TIMEDOUT) return Status(ERROR_TIMEOUT);
  if (FAILED(result)) return Status::FromHresult(result);
  return rows;
}

}  // namespace win
