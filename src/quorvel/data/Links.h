#pragma once

namespace quorvel {

/// Every address that the game opens. They are placeholders.
struct Links {
    static constexpr const char* WEB_SITE = "https://example.com/";
    static constexpr const char* RATE = "https://example.com/store/quorvel/rate";
    static constexpr const char* VARNOCK = "https://example.com/store/varnock";
    static constexpr const char* QUORVEL_2 = "https://example.com/store/quorvel2";
};

} // namespace quorvel
