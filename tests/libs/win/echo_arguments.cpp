// Writes its other arguments into the file that the first one names. Without any, it waits. After
// "/hold" it waits in the middle of the write, so that a test can watch or kill a writer at work.
#include "win/file.h"
#include "win/launch.h"
#include "win/text.h"

int wmain() {
  std::vector<std::wstring> arguments = win::Arguments();
  if (arguments.empty()) Sleep(INFINITE);
  const bool hold = arguments.front() == L"/hold";
  if (hold) arguments.erase(arguments.begin());
  const std::wstring file = arguments.front();
  arguments.erase(arguments.begin());
  const win::Bytes content = win::EncodeUtf16(win::Join(arguments, L"|"));
  return win::RewriteFile(file,
                          [&](win::File& out) {
                            const win::Status written = out.Write(content);
                            if (hold) Sleep(INFINITE);
                            return written;
                          })
             ? 7
             : 1;
}
