#include "platform/drawing/PixelMemory.h"

#include <malloc.h>
#include <memory>

namespace platform {

void reservePixelMemory([[maybe_unused]] std::size_t bytes)
{
#ifdef __GLIBC__
    // Refused where a sanitizer stands in for the allocator.
    if (mallopt(M_MMAP_MAX, 0) == 0 || mallopt(M_TRIM_THRESHOLD, -1) == 0)
        return;

    constexpr std::size_t PAGE = 4096;
    const auto block = std::make_unique_for_overwrite<volatile char[]>(bytes);
    for (std::size_t offset = 0; offset < bytes; offset += PAGE)
        block[offset] = 0;
#endif
}

} // namespace platform
