// kelvo-batch: everything is in RunBatch; this only turns the command line into text.

#include <iostream>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "platform/text_codec.h"

int main(int argc, char** argv) {
  std::vector<std::u16string> args;
  for (int i = 1; i < argc; ++i) {
#ifdef _WIN32
    args.push_back(kelvo::DecodeAnsi(argv[i]));  // a narrow command line is in the ANSI code page there
#else
    args.push_back(kelvo::FromUtf8(argv[i]));
#endif
  }
  return kelvo::RunBatch(args, std::cout, std::cerr);
}
