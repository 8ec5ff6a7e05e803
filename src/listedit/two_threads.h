#pragma once
// Two pieces of work that touch nothing of each other's, done at once on two cores: a list of a
// million rows is sorted or tidied in about half the time where a person waits for it.

#include <functional>

namespace kelvo {

// Runs `second` on a helper thread while `first` runs on the calling thread, and returns when both
// are done; both on the calling thread, one after the other, where no second thread is to be had.
// An exception from either goes on to the caller once both have ended.
void RunOnTwoThreads(const std::function<void()>& first, const std::function<void()>& second);

}  // namespace kelvo
