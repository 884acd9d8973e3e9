#pragma once

#include <cstddef>

namespace platform {

/// Gets memory ready for bitmaps that are yet to be made, and has the process keep what its bitmaps free.
///
/// Large blocks otherwise come straight from the system and go straight back. Its pages are handed over one by one at
/// their first use, which takes many times as long as painting them: a change of scene would stutter.
void reservePixelMemory(std::size_t bytes);

} // namespace platform
