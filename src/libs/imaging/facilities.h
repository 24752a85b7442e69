// The optional helpers of this library. Tests hide them to take the roads that otherwise run only
// on a system that lacks them.
#pragma once

namespace imaging {

struct Facilities {
  bool gdi_plus = true;
  bool zlib = true;
};

Facilities AllowedFacilities();

// Until the end of the scope, whatever is false in `allowed` counts as missing.
class ScopedFacilities {
 public:
  explicit ScopedFacilities(Facilities allowed);
  ScopedFacilities(const ScopedFacilities&) = delete;
  ScopedFacilities& operator=(const ScopedFacilities&) = delete;
  ~ScopedFacilities();

 private:
  Facilities previous_;
};

}  // namespace imaging
