// Fetching one document into a file. A server can keep a read waiting for half a minute, so the
// transfer has a thread of its own, and the window only watches it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "win/status.h"

namespace utilities {

struct Transfer {
  uint64_t length = 0;  // 0 until the server has answered.
  uint64_t received = 0;

  int Percent() const;
};

class Download {
 public:
  // Starts at once, and replaces the file. A failed transfer leaves none, and a document
  // longer than `max_length` is not taken.
  Download(std::wstring address, std::wstring path, uint64_t max_length = UINT64_MAX);
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;
  // Gives an unfinished transfer up without waiting for it, and leaves what has been written.
  ~Download();

  Transfer progress() const;
  // An event that is set when the transfer is over and `outcome` can be read.
  HANDLE finished() const;
  win::Status outcome() const;

 private:
  struct Job;

  std::shared_ptr<Job> job_;
};

}  // namespace utilities
