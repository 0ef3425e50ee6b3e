#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>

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

// The best of `rounds` runs of `f` in the processor time of the whole
// program, in milliseconds: the work itself, also on a machine that is busy
// with other programs (where the time on the clock counts their turns too).
template <typename F> double bestCpuMs(int rounds, F&& f) {
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const double t0 = now();
        f();
        best = std::min(best, now() - t0);
    }
    return best;
}
