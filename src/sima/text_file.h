#pragma once
// Whole files in and out, for the SIMA files. Errors are FileError naming the file.

#include <string>

namespace kelvo {

bool FileExists(const std::u16string& path);

// The bytes of the file.
std::string ReadFileBytes(const std::u16string& path);

// Replaces the file with `bytes`. The bytes go to a temporary file beside it first, which then
// takes the file's place: a failure leaves the old file as it was and no partial file behind.
void WriteFileReplacing(const std::u16string& path, std::string_view bytes);

}  // namespace kelvo
