// Writes its other arguments into the file that the first one names. Without any, it waits.
#include "win/file.h"
#include "win/launch.h"
#include "win/text.h"

int wmain() {
  std::vector<std::wstring> arguments = win::Arguments();
  if (arguments.empty()) Sleep(INFINITE);
  const std::wstring file = arguments.front();
  arguments.erase(arguments.begin());
  return win::RewriteFile(file, win::EncodeUtf16(win::Join(arguments, L"|"))) ? 7 : 1;
}
