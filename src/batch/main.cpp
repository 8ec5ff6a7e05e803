// kelvo-batch: everything is in RunBatch; this only turns the command line into text and has the
// standard streams carry RunBatch's bytes as they are.

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h
#include <shellapi.h>
#endif

#include "batch/batch.h"
#include "platform/text_codec.h"

namespace {

#ifdef _WIN32
// The command line as the system keeps it, in UTF-16: through the ANSI code page a file name with a
// character outside it would reach the program as "?".
std::vector<std::u16string> Arguments() {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::u16string> args;
  for (int i = 1; argv && i < count; ++i) args.push_back(reinterpret_cast<const char16_t*>(argv[i]));
  LocalFree(argv);
  return args;
}
#else
std::vector<std::u16string> Arguments(int argc, char** argv) {
  std::vector<std::u16string> args;
  for (int i = 1; i < argc; ++i) args.push_back(kelvo::FromUtf8(argv[i]));
  return args;
}
#endif

}  // namespace

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
  // In text mode every "\n" would leave as "\r\n", and the lines already end in CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const std::vector<std::u16string> args = Arguments();
#else
  const std::vector<std::u16string> args = Arguments(argc, argv);
#endif
  return kelvo::RunBatch(args, std::cout, std::cerr);
}
