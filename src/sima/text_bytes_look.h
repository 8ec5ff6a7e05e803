#pragma once
// What a file's bytes say of the text they hold, before it is decoded: its byte-order mark,
// whether it is UTF-8 without one, and whether it is text at all. Seen chunk by chunk, so that a
// large file is looked at without all its bytes in memory.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

class TextBytesLook {
 public:
  // The file's bytes in order from its start, in chunks that end where a line ends (as FileChunks
  // gives them); a UTF-8 sequence never spans two chunks there.
  void See(std::string_view chunk);

  bool utf16() const { return mark_ == Mark::Utf16Le || mark_ == Mark::Utf16Be; }
  bool utf8Mark() const { return mark_ == Mark::Utf8; }
  // Without a mark, valid UTF-8 that holds a character beyond ASCII: such a file is read as UTF-8
  // rather than in the code page (where plain ASCII reads the same either way).
  bool utf8WithoutMark() const { return mark_ == Mark::None && validUtf8_ && nonAscii_; }
  // The offset of the first byte (or UTF-16 unit) that no text holds: NUL and the control
  // characters other than TAB, LF, VT, FF, CR, Ctrl-Z and ESC.
  std::optional<uint64_t> binaryAt() const { return binaryAt_; }

 private:
  enum class Mark { Unseen, None, Utf8, Utf16Le, Utf16Be };
  void SeeUnit(uint16_t unit, uint64_t offset);

  Mark mark_ = Mark::Unseen;
  bool validUtf8_ = true;
  bool nonAscii_ = false;
  std::optional<uint64_t> binaryAt_;
  uint64_t offset_ = 0;               // bytes seen
  std::optional<unsigned char> odd_;  // a UTF-16 unit's first byte at a chunk's end
};

// The look of bytes that are all at hand.
TextBytesLook LookAtTextBytes(std::string_view bytes);

// The reason a file is refused as no text, in Japanese and in English, counting bytes from 1.
std::u16string NotTextReason(const std::u16string& path, uint64_t offset);
std::u16string NotTextReasonInEnglish(const std::u16string& path, uint64_t offset);

}  // namespace kelvo
