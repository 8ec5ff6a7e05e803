// kelvo-batch: everything is in RunBatch; this only turns the command line into text, finds the
// user's language and has the standard streams carry RunBatch's bytes as they are.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h
#include <shellapi.h>

#include <streambuf>
#endif

#include "batch/batch.h"
#include "batch/batch_messages.h"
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

std::u16string Variable(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  return value ? std::u16string(reinterpret_cast<const char16_t*>(value)) : std::u16string();
}

kelvo::BatchLanguage Language() {
  const bool japanese = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
  return kelvo::LanguageOfLocale(Variable(L"LC_ALL"), Variable(L"LC_MESSAGES"), Variable(L"LANG"), japanese);
}

// A console shows text in its own code page, where UTF-8 bytes would be mojibake: there the text
// goes as UTF-16, line by line. A file or a pipe gets the UTF-8 bytes themselves.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}
  ~ConsoleBuffer() override { Flush(true); }

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) {
      pending_ += static_cast<char>(c);
      if (c == '\n') Flush(false);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, static_cast<size_t>(n));
    Flush(false);
    return n;
  }
  int sync() override {
    Flush(false);
    return 0;
  }

 private:
  // Whole lines only, so that a character is never cut between two writes.
  void Flush(bool all) {
    const size_t end = all ? pending_.size() : pending_.rfind('\n') + 1;
    if (end == 0 || end > pending_.size()) return;
    const std::u16string text = kelvo::FromUtf8(std::string_view(pending_).substr(0, end));
    DWORD written = 0;
    WriteConsoleW(console_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    pending_.erase(0, end);
  }

  HANDLE console_;
  std::string pending_;
};

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}
#else
std::vector<std::u16string> Arguments(int argc, char** argv) {
  std::vector<std::u16string> args;
  for (int i = 1; i < argc; ++i) args.push_back(kelvo::FromUtf8(argv[i]));
  return args;
}

std::u16string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? kelvo::FromUtf8(value) : std::u16string();
}

kelvo::BatchLanguage Language() {
  return kelvo::LanguageOfLocale(Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"));
}
#endif

}  // namespace

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
  // In text mode every "\n" would leave as "\r\n", and the lines already end in CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const std::vector<std::u16string> args = Arguments();
  const HANDLE outHandle = GetStdHandle(STD_OUTPUT_HANDLE), errHandle = GetStdHandle(STD_ERROR_HANDLE);
  ConsoleBuffer outConsole(outHandle), errConsole(errHandle);
  std::ostream consoleOut(&outConsole), consoleErr(&errConsole);
  std::ostream& out = IsConsole(outHandle) ? consoleOut : std::cout;
  std::ostream& err = IsConsole(errHandle) ? consoleErr : std::cerr;
  const int status = kelvo::RunBatch(args, out, err, Language());
  out.flush();
  err.flush();
  return status;
#else
  const std::vector<std::u16string> args = Arguments(argc, argv);
  return kelvo::RunBatch(args, std::cout, std::cerr, Language());
#endif
}
