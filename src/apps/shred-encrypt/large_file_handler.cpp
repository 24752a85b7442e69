#include "apps/shred-encrypt/large_file_handler.h"

#include <algorithm>

#include "win/path.h"
#include "win/status.h"
#include "win/text.h"

namespace shred {
namespace {

using Error = LargeFileError;

// In the order of their numbers.
constexpr const wchar_t* kDescriptions[] = {
    L"Unknown error.",
    L"File already open.",
    L"Error opening file.",
    L"Seek Error.",
    L"GetFileSize Error.",
    L"Read failure.",
    L"Write failure.",
    L"File must be open for this operation.",
    L"Attempt to read more bytes than the size of the buffer you provided to read into",
    L"Attempt to write more bytes than the size of the buffer you provided to write from",
    L"Attempt to read or write with a buffer-Index out of bounds",
};

}  // namespace

LargeFileError::LargeFileError(Number number, DWORD system_error)
    : number_(number), description_(kDescriptions[number - kUnknown]) {
  if (!system_error) return;
  description_ +=
      L"\r\nError " + std::to_wstring(system_error) + L"\r\n" + win::Status(system_error).Text();
}

void LargeFileHandler::RaiseFileError(Error::Number number, DWORD system_error) {
  *this = {};
  throw Error(number, system_error);
}

void LargeFileHandler::RequireOpenFile() {
  if (!IsOpen()) RaiseFileError(Error::kNotOpen);
}

void LargeFileHandler::Check(BOOL succeeded, Error::Number number) {
  if (!succeeded) RaiseFileError(number, GetLastError());
}

bool LargeFileHandler::OpenFile(const std::wstring& name, bool create, Access access) {
  if (IsOpen()) RaiseFileError(Error::kAlreadyOpen);
  const std::wstring path = win::ExtendedPath(name);
  handle_.reset(CreateFileW(path.c_str(),
                            GENERIC_READ | (access == Access::kRead ? 0 : GENERIC_WRITE),
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!IsOpen() && !create) return false;
  Check(IsOpen(), Error::kOpen);
  name_ = name;
  opening_size_ = FileSize();
  position_ = 0;
  return true;
}

void LargeFileHandler::CloseFile() {
  RequireOpenFile();
  *this = {};
}

HANDLE LargeFileHandler::FileHandle() {
  RequireOpenFile();
  return handle_.get();
}

const std::wstring& LargeFileHandler::FileName() {
  RequireOpenFile();
  return name_;
}

std::int64_t LargeFileHandler::FileSize() {
  LARGE_INTEGER size{};
  Check(GetFileSizeEx(FileHandle(), &size), Error::kSize);
  return size.QuadPart;
}

bool LargeFileHandler::AtEof() {
  RequireOpenFile();
  return position_ >= opening_size_;
}

bool LargeFileHandler::AutoFlush() {
  RequireOpenFile();
  return auto_flush_;
}

void LargeFileHandler::SetAutoFlush(bool flush) {
  RequireOpenFile();
  auto_flush_ = flush;
}

void LargeFileHandler::Flush() { Check(FlushFileBuffers(FileHandle()), Error::kWrite); }

std::int64_t LargeFileHandler::Seek(std::int64_t distance, DWORD from) {
  LARGE_INTEGER reached{};
  Check(SetFilePointerEx(FileHandle(), {.QuadPart = distance}, &reached, from), Error::kSeek);
  return position_ = reached.QuadPart;
}

void LargeFileHandler::SeekAbsolute(std::int64_t position) {
  if (Seek(position, FILE_BEGIN) != position) RaiseFileError(Error::kSeek);
}

std::int64_t LargeFileHandler::SeekEOF() {
  if (Seek(0, FILE_END) != FileSize()) RaiseFileError(Error::kSeek);
  return position_;
}

std::int64_t LargeFileHandler::SetFileSize(std::int64_t size) {
  SeekAbsolute(size);
  Check(SetEndOfFile(FileHandle()), Error::kSeek);
  if (SeekEOF() != size) RaiseFileError(Error::kSeek);
  return size;
}

int LargeFileHandler::Read(void* data, size_t count) {
  DWORD done = 0;
  Check(ReadFile(FileHandle(), data, static_cast<DWORD>(count), &done, nullptr), Error::kRead);
  position_ += done;
  return static_cast<int>(done);
}

int LargeFileHandler::Write(const void* data, size_t count) {
  DWORD done = 0;
  Check(WriteFile(FileHandle(), data, static_cast<DWORD>(count), &done, nullptr), Error::kWrite);
  if (auto_flush_) Flush();
  position_ += done;
  return static_cast<int>(done);
}

void LargeFileHandler::CheckRange(size_t size, int start, int count, Error::Number too_long) {
  RequireOpenFile();
  if (start < 0 || static_cast<size_t>(start) >= size) RaiseFileError(Error::kBadIndex);
  if (count < 0 || static_cast<size_t>(count) > size - start) RaiseFileError(too_long);
}

int LargeFileHandler::GetData(Buffer buffer, int start, int count) {
  CheckRange(buffer.size(), start, count, Error::kReadPastBuffer);
  return Read(&buffer[start], count);
}

int LargeFileHandler::GetDataToFillBuffer(Buffer buffer) {
  return GetData(buffer, 0, static_cast<int>(buffer.size()));
}

int LargeFileHandler::GetDataFromPosition(std::int64_t position, Buffer buffer, int start,
                                          int count) {
  SeekAbsolute(position);
  return GetData(buffer, start, count);
}

int LargeFileHandler::PutData(win::ByteSpan buffer, int start, int count) {
  RequireOpenFile();
  if (count < 1) return 0;
  CheckRange(buffer.size(), start, count, Error::kWritePastBuffer);
  return Write(&buffer[start], count);
}

int LargeFileHandler::PutDataAllOfBuffer(win::ByteSpan buffer) {
  return PutData(buffer, 0, static_cast<int>(buffer.size()));
}

int LargeFileHandler::PutDataAtPosition(win::ByteSpan buffer, int start, int count,
                                        std::int64_t position) {
  SeekAbsolute(position);
  return PutData(buffer, start, count);
}

int LargeFileHandler::GetDataString(std::wstring& text) {
  RequireOpenFile();
  if (text.empty()) RaiseFileError(Error::kReadPastBuffer);
  std::string bytes = win::ToAnsi(text);
  const int done = Read(bytes.data(), std::min(bytes.size(), text.size()));
  text = win::FromAnsi(bytes);
  return done;
}

int LargeFileHandler::GetDataStringFromPosition(std::int64_t position, std::wstring& text) {
  SeekAbsolute(position);
  return GetDataString(text);
}

int LargeFileHandler::PutDataString(const std::wstring& text) {
  RequireOpenFile();
  if (text.empty()) RaiseFileError(Error::kWritePastBuffer);
  const std::string bytes = win::ToAnsi(text);
  return Write(bytes.data(), std::min(bytes.size(), text.size()));
}

}  // namespace shred
