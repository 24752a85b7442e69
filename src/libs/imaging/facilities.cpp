/*
 * Holds one global set of switches for the optional helpers; nested scopes must end in reverse
 * order to restore it correctly.
 */
#include "imaging/facilities.h"

#include <utility>

namespace imaging {
namespace {

Facilities allowed_facilities;

}  // namespace

Facilities AllowedFacilities() { return allowed_facilities; }

ScopedFacilities::ScopedFacilities(Facilities allowed)
    : previous_(std::exchange(allowed_facilities, allowed)) {}

ScopedFacilities::~ScopedFacilities() { allowed_facilities = previous_; }

}  // namespace imaging
