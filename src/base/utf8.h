#pragma once
// UTF-8 to and from the core's UTF-16 text: the program's own messages, kelvo-batch's lists and
// Kelvo's own settings files. It asks nothing of the system, and the error types need it for
// their messages, so it lives in base.

#include <string>
#include <string_view>

namespace kelvo {

// A surrogate without its partner becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// A byte that starts no valid sequence decodes to one U+FFFD; the bytes after it are read anew.
std::u16string FromUtf8(std::string_view bytes);
// Every sequence whole and shortest, neither a surrogate nor beyond U+10FFFF: what FromUtf8 reads
// without a replacement character.
bool IsValidUtf8(std::string_view bytes);

}  // namespace kelvo
