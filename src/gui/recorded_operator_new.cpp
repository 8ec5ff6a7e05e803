// The program's operator new: the library's own, but a request that fails is recorded before
// std::bad_alloc is thrown, so that the message of an operation that ran out of memory can name
// the size it asked for. The library's operator delete (free) goes with it.

#include <cstdlib>
#include <new>

#include "base/out_of_memory.h"

void* operator new(std::size_t bytes) {
  for (;;) {
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    if (const std::new_handler handler = std::get_new_handler()) {
      handler();
      continue;
    }
    kelvo::RecordFailedAllocation(bytes);
    throw std::bad_alloc();
  }
}

void* operator new[](std::size_t bytes) {
  return ::operator new(bytes);
}
