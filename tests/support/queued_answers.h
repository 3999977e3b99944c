#pragma once

#include <deque>

namespace zodiquill::testing {

// The next answer a test queued, or the fallback once the queue is empty.
template <typename T> T takeFront(std::deque<T> &queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
}

} // namespace zodiquill::testing
