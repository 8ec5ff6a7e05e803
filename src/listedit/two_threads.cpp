/*
 * Runs two callables, on two threads where it can, and holds back their exceptions until no work
 * is running.
 */
#include "listedit/two_threads.h"

#include <exception>
#include <system_error>
#include <thread>

namespace kelvo {

void RunOnTwoThreads(const std::function<void()>& first, const std::function<void()>& second) {
  std::exception_ptr secondError;
  std::thread helper;
  if (std::thread::hardware_concurrency() != 1) {
    try {
      helper = std::thread([&] {
        try {
          second();
        } catch (...) {
          // An exception leaving a thread's function would call std::terminate, so it is carried
          // over.
          secondError = std::current_exception();
        }
      });
    } catch (const std::system_error&) {
      // No second thread to be had: this one does both.
    }
  }
  std::exception_ptr firstError;
  try {
    first();
  } catch (...) {
    // Held until after the join, because destroying a joinable std::thread terminates the program.
    firstError = std::current_exception();
  }
  if (helper.joinable()) {
    helper.join();
  } else if (!firstError) {
    second();
  }
  if (firstError) std::rethrow_exception(firstError);
  if (secondError) std::rethrow_exception(secondError);
}

}  // namespace kelvo
