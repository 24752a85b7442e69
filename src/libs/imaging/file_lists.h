// The names of dropped and pasted files, with characters outside the code page intact.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct IDataObject;

namespace imaging {

// Nothing when the drop holds no file list.
std::optional<std::vector<std::wstring>> GetDroppedFileNames(IDataObject* data);

std::vector<std::wstring> GetPastedFileNames();

}  // namespace imaging
