// Saves every sample PNG again, by each encoder, as C:\written-*.png.
#include <windows.h>

#include <filesystem>

#include "imaging/alpha_dib.h"
#include "imaging/facilities.h"
#include "support/sandbox.h"
#include "win/file.h"

// Drives each sample through both settings and stops with exit code 1 at the first failure.
int wmain() {
  // Comes first, since the loop below writes to the root of drive C.
  support::RequireSandbox();
  for (const auto& sample : std::filesystem::directory_iterator(L"C:\\Tests\\pictures")) {
    if (sample.path().extension() != L".png") continue;
    for (const bool gdi_plus : {false, true}) {
      const imaging::ScopedFacilities road({.gdi_plus = gdi_plus});
      imaging::AlphaDib picture;
      if (!picture.LoadPicture_File(sample.path())) return 1;
      const auto png = picture.SaveToStream_PNG();
      // Separate prefixes keep the second pass from overwriting the first.
      const std::wstring prefix = gdi_plus ? L"C:\\written-gdiplus-" : L"C:\\written-own-";
      if (!png || !win::RewriteFile(prefix + sample.path().filename().native(), *png)) return 1;
    }
  }
  return 0;
}
