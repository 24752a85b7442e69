/*
 * Reads file names out of a CF_HDROP list, taken either from a data object or from the clipboard,
 * through the shared helper NamesOf.
 */
#include "imaging/file_lists.h"

#include <windows.h>

#include <ole2.h>
#include <shellapi.h>

#include "win/handle.h"

namespace imaging {
namespace {

std::vector<std::wstring> NamesOf(HANDLE file_list) {
  constexpr UINT kAskCount = 0xFFFFFFFF;
  const auto drop = static_cast<HDROP>(file_list);
  // A null handle gives an empty list, so callers need not check for one.
  std::vector<std::wstring> names(drop ? DragQueryFileW(drop, kAskCount, nullptr, 0) : 0);
  for (UINT index = 0; std::wstring & name : names) {
    // The length excludes the closing null, which the second call writes too; hence length + 1 for
    // the buffer size.
    const UINT length = DragQueryFileW(drop, index, nullptr, 0);
    name.resize(length);
    DragQueryFileW(drop, index++, name.data(), length + 1);
  }
  return names;
}

}  // namespace

std::optional<std::vector<std::wstring>> GetDroppedFileNames(IDataObject* data) {
  FORMATETC format{
      .cfFormat = CF_HDROP, .dwAspect = DVASPECT_CONTENT, .lindex = -1, .tymed = TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (!data || FAILED(data->GetData(&format, &medium))) return {};
  const win::ScopeExit release([&] { ReleaseStgMedium(&medium); });
  if (medium.tymed != TYMED_HGLOBAL || !medium.hGlobal) return {};
  return NamesOf(medium.hGlobal);
}

std::vector<std::wstring> GetPastedFileNames() {
  if (!OpenClipboard(nullptr)) return {};
  // The clipboard owns the handle, so the names are copied out before it closes.
  const win::ScopeExit close(CloseClipboard);
  return NamesOf(GetClipboardData(CF_HDROP));
}

}  // namespace imaging
