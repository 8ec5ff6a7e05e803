#pragma once
// Whether a person can see and answer a window here: not on the offscreen or minimal platforms.

namespace kelvo::standin {

bool IsHeadlessPlatform();

}  // namespace kelvo::standin
