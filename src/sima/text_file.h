#pragma once
// Whole files in and out, for the SIMA files. Errors are FileError naming the file.

#include <functional>
#include <string>
#include <string_view>

namespace kelvo {

bool FileExists(const std::u16string& path);

// The bytes of the file.
std::string ReadFileBytes(const std::u16string& path);

// Replaces the file with `bytes`. The bytes go to a temporary file beside it first, which then
// takes the file's place: a failure leaves the old file as it was and no partial file behind.
void WriteFileReplacing(const std::u16string& path, std::string_view bytes);
// The same with the bytes made a block at a time: `produce` hands each block to the sink it is
// given, so a large file never has all its bytes in memory.
using ByteSink = std::function<void(std::string_view)>;
void WriteFileReplacing(const std::u16string& path, const std::function<void(const ByteSink&)>& produce);

}  // namespace kelvo
