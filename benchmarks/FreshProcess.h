#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>

/// Runs the work in a copy of this process, and brings back what it leaves in the answer. Throws if it fails.
void askChildProcess(std::span<std::byte> answer, const std::function<void()>& work);

/// The game's services are static, and only a new process pays for all that a player's first tap pays for.
template <class Work>
auto inFreshProcess(const Work& work)
{
    std::invoke_result_t<Work> result;
    static_assert(std::is_trivially_copyable_v<decltype(result)>);
    askChildProcess(std::as_writable_bytes(std::span(&result, 1)), [&] { result = work(); });
    return result;
}
