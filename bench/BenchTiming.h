#pragma once

#include <algorithm>
#include <chrono>

// The best of `rounds` runs of `f`, in milliseconds: the figure least
// disturbed by whatever else the machine was doing.
template <typename F> double bestMs(int rounds, F&& f) {
    using Clock = std::chrono::steady_clock;
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = Clock::now();
        f();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return best;
}

// One run of `f`, in milliseconds.
template <typename F> double onceMs(F&& f) {
    return bestMs(1, f);
}
