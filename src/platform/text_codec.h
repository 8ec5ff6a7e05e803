#pragma once
// Text in files: the ANSI code page of the system (code page 932 on the Japanese systems Kelvo is
// made for), byte-order-mark detection for reading, and UTF-8 for the program's own messages.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"  // UTF-8 needs no system, so base holds it; it comes with the codec

namespace kelvo {

// Implemented by the backend of the system (iconv CP932 here, CP_ACP on Windows). A character is
// written only as bytes that read back as that very character: one the code page cannot hold
// becomes "?", never a look-alike. Bytes that are not valid decode to U+FFFD. Neither throws.
std::string EncodeAnsi(std::u16string_view text);
std::u16string DecodeAnsi(std::string_view bytes);

// Portable: a UTF-8 or UTF-16 (LE, BE) byte-order mark selects that encoding, otherwise the ANSI
// code page. Invalid sequences decode to U+FFFD.
std::u16string DecodeTextFile(std::string_view bytes);
// The same text, handed over in pieces of about `pieceBytes` bytes that end at a line end (a
// longer line makes a longer piece), so that a large file never has its whole text in memory.
void DecodeTextFileInPieces(std::string_view bytes, size_t pieceBytes,
                            const std::function<void(std::u16string_view)>& piece);
// UTF-8 without a byte-order mark, in the same pieces.
void DecodeUtf8InPieces(std::string_view bytes, size_t pieceBytes,
                        const std::function<void(std::u16string_view)>& piece);

// Splits at CR LF, LF or CR. A final line ending does not start another line.
std::vector<std::u16string> SplitLines(std::u16string_view text);

}  // namespace kelvo
