// Pictures can be large: running out of memory for one is an ordinary failure.
#pragma once

#include <new>

namespace imaging {

// The result of `work`, or an empty one (false, nothing) when memory ran out.
template <class Work>
auto UnlessOutOfMemory(Work work) -> decltype(work()) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace imaging
