#pragma once
// Work that splits into chunks, each formatted apart from the others, whose bytes must come out
// in the order of the chunks: a long file formatted on two cores and written as one stream.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kelvo {

// Formats chunks 0 to count - 1 and hands the bytes of each to `write`, in order of the chunks and
// on the calling thread. Chunks are formatted on this thread and on one helper thread at once, a
// few chunks ahead of the writing at most. `format` writes the bytes of chunk `index` into
// `buffer` from its start (growing it when it is short; what lies beyond is left over from earlier
// chunks) and returns how many it wrote; it is called on both threads and must touch nothing
// that another chunk touches. An exception from `format` or `write` stops the work: the helper
// ends, nothing more is written, and the exception goes on to the caller.
void FormatChunksInOrder(size_t count, const std::function<size_t(size_t index, std::string& buffer)>& format,
                         const std::function<void(std::string_view bytes)>& write);

}  // namespace kelvo
