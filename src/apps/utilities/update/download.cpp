#include "apps/utilities/update/download.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "apps/utilities/update/https_request.h"
#include "win/file.h"
#include "win/remove.h"
#include "win/rounding.h"

namespace utilities {
namespace {

constexpr size_t kChunkSize = 64 << 10;

}  // namespace

// Shared with the thread, which may outlive the `Download`.
struct Download::Job {
  win::Status Fetch(const std::wstring& address, const std::wstring& path, uint64_t max_length);
  win::Status Receive(HttpsRequest& request, win::File& file);

  win::UniqueHandle finished{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  win::Status outcome;
  std::atomic<uint64_t> length = 0;
  std::atomic<uint64_t> received = 0;
  std::atomic<bool> given_up = false;
};

win::Status Download::Job::Fetch(const std::wstring& address, const std::wstring& path,
                                 uint64_t max_length) {
  if (const win::Removal old = win::Remove(path); !old.gone()) return old.status;
  HttpsRequest request;
  const win::Result<uint64_t> announced = request.Send(address);
  if (!announced) return announced.status();
  if (*announced > max_length) return win::Status(ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
  length = *announced;
  win::Result<win::File> file = win::File::Open(path, win::File::Mode::kCreateNew);
  if (!file) return file.status();

  const win::Status status = Receive(request, *file);
  file->Close();
  if (!status && !given_up) win::Remove(path).Ignore();
  return status;
}

win::Status Download::Job::Receive(HttpsRequest& request, win::File& file) {
  win::Bytes buffer(kChunkSize);
  while (received < length) {
    const auto chunk = std::span(buffer).first(std::min<uint64_t>(kChunkSize, length - received));
    const win::Result<size_t> count = request.Read(chunk);
    if (given_up) return win::Status(ERROR_CANCELLED);
    if (!count) return count.status();
    if (*count == 0) return win::Status(ERROR_HANDLE_EOF);
    if (const win::Status written = file.Write(chunk.first(*count)); !written) return written;
    received += *count;
  }
  return {};
}

int Transfer::Percent() const { return win::Percent(received, length); }

Download::Download(std::wstring address, std::wstring path, uint64_t max_length)
    : job_(std::make_shared<Job>()) {
  std::thread([job = job_, address = std::move(address), path = std::move(path), max_length] {
    job->outcome = job->Fetch(address, path, max_length);
    SetEvent(job->finished.get());
  }).detach();
}

Download::~Download() { job_->given_up = true; }

Transfer Download::progress() const {
  const uint64_t received = job_->received;  // First, so that it never exceeds the length.
  return {job_->length, received};
}

HANDLE Download::finished() const { return job_->finished.get(); }

win::Status Download::outcome() const { return job_->outcome; }

}  // namespace utilities
