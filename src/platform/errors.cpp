/*
 * Stores each error message twice: UTF-8 for what(), UTF-16 for message().
 */
#include "platform/errors.h"

#include "platform/text_codec.h"

namespace kelvo {

KelvoError::KelvoError(const std::u16string& message) : std::runtime_error(ToUtf8(message)), message_(message) {}

}  // namespace kelvo
