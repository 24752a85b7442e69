// One file, read and written in blocks and typed values at 64-bit positions.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "win/bytes.h"
#include "win/handle.h"

namespace shred {

class LargeFileError : public std::exception {
 public:
  enum Number {
    kUnknown = 45600,
    kAlreadyOpen,
    kOpen,
    kSeek,
    kSize,
    kRead,
    kWrite,
    kNotOpen,
    kReadPastBuffer,
    kWritePastBuffer,
    kBadIndex,
  };

  LargeFileError(Number number, DWORD system_error);

  const char* what() const noexcept override { return "LargeFile"; }
  Number number() const { return number_; }
  const std::wstring& description() const { return description_; }

 private:
  Number number_;
  std::wstring description_;
};

// Every failure closes the file and throws LargeFileError. All members but IsOpen and OpenFile
// need an open file.
class LargeFileHandler {
 public:
  using Buffer = std::span<std::uint8_t>;

  // The typed values, as they lie in the file.
  using Word = std::int16_t;
  using LongWord = std::int32_t;
  using QuadWord = std::array<std::int32_t, 2>;
  using Single = float;
  using Double = double;
  using Currency = std::int64_t;  // Ten-thousandths.
  using Date = double;            // Days since 30 December 1899.

  enum class Access { kReadWrite, kRead };

  // Without `create`, a file that cannot be opened gives false and throws nothing.
  [[nodiscard]] bool OpenFile(const std::wstring& name, bool create,
                              Access access = Access::kReadWrite);
  void CloseFile();
  bool IsOpen() const { return static_cast<bool>(handle_); }

  HANDLE FileHandle();
  const std::wstring& FileName();
  std::int64_t FileSize();
  // At or past the size that the file had when it was opened.
  bool AtEof();
  bool AutoFlush();
  void SetAutoFlush(bool flush);
  void Flush();

  void SeekAbsolute(std::int64_t position);
  std::int64_t SeekRelative(std::int64_t offset) { return Seek(offset, FILE_CURRENT); }
  std::int64_t SeekEOF();
  std::int64_t SetFileSize(std::int64_t size);

  // These give the number of bytes transferred.
  int GetData(Buffer buffer, int start, int count);
  int GetDataToFillBuffer(Buffer buffer);
  int GetDataFromPosition(std::int64_t position, Buffer buffer, int start, int count);
  int PutData(win::ByteSpan buffer, int start, int count);
  int PutDataAllOfBuffer(win::ByteSpan buffer);
  int PutDataAtPosition(win::ByteSpan buffer, int start, int count, std::int64_t position);

  // One ANSI byte for each character that the text has.
  int GetDataString(std::wstring& text);
  int GetDataStringFromPosition(std::int64_t position, std::wstring& text);
  int PutDataString(const std::wstring& text);

  // GetData<Word>(), PutData<Date>(day) and so on. A read that comes up short fails.
  template <class Value>
  Value GetData() {
    Value value{};
    if (Read(&value, sizeof value) != sizeof value) RaiseFileError(LargeFileError::kRead);
    return value;
  }
  template <class Value>
  Value GetDataFromPosition(std::int64_t position) {
    SeekAbsolute(position);
    return GetData<Value>();
  }
  template <class Value>
  void PutData(const Value& value) {
    Write(&value, sizeof value);
  }

 private:
  void RequireOpenFile();
  [[noreturn]] void RaiseFileError(LargeFileError::Number number, DWORD system_error = 0);
  void Check(BOOL succeeded, LargeFileError::Number number);
  void CheckRange(size_t size, int start, int count, LargeFileError::Number too_long);
  std::int64_t Seek(std::int64_t distance, DWORD from);
  int Read(void* data, size_t count);
  int Write(const void* data, size_t count);

  win::UniqueHandle handle_;
  std::wstring name_;
  bool auto_flush_ = false;
  std::int64_t opening_size_ = -1;
  std::int64_t position_ = -1;
};

}  // namespace shred
