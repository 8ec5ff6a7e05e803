#pragma once
// What the user reads when an operation runs out of memory: the operation and the size that could
// not be had, so that a file or a list that asks for too much is told from a machine that is full.

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvo {

// The size of the last request for memory that failed on this thread (0 where the program does
// not record it): the program's operator new keeps it before it throws std::bad_alloc.
size_t LastFailedAllocationBytes();
void RecordFailedAllocation(size_t bytes);

// "メモリが足りないため「CADへ」を続けられません（3.7 GB を確保できませんでした）。"; without the size
// when it is not known.
std::u16string OutOfMemoryMessage(std::u16string_view operation, size_t bytes);

// 512 B, 20 KB, 3.7 GB: binary units, one decimal below ten.
std::u16string FormatByteSize(size_t bytes);

}  // namespace kelvo
