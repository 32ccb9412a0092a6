#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace gamelayer {

/// A generator whose draws depend on its seed alone, whatever the platform and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) { reseed(seed); }
    /// A generator seeded from the machine's entropy.
    static Random fromSystemEntropy();

    void reseed(std::uint64_t seed);
    /// A generator of its own, seeded from this one.
    Random fork();

    /// 64 uniform bits.
    std::uint64_t next();
    /// A uniform whole number, both ends included. Throws if `low` is above `high`.
    template <std::integral T>
    T between(T low, T high) {
        return static_cast<T>(draw(static_cast<std::int64_t>(low), static_cast<std::int64_t>(high)));
    }
    /// A uniform position in a list of that size, which must not be 0.
    std::size_t index(std::size_t size) { return between<std::size_t>(0, size - 1); }
    /// A uniform element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(index(std::size(list))));
    }
    /// Uniform from 0 up to but not including 1.
    double fraction();
    bool chance(double probability) { return fraction() < probability; }
    /// A version 4 UUID in its usual text form.
    std::string uuid();

    /// For a test: the next whole-number draws give these, in order, before the generator takes over again. A draw
    /// whose bounds do not hold its value throws.
    void script(std::vector<std::int64_t> draws) { scripted.insert(scripted.end(), draws.begin(), draws.end()); }

private:
    std::int64_t draw(std::int64_t low, std::int64_t high);

    std::array<std::uint64_t, 4> state{};
    std::deque<std::int64_t> scripted;
};

} // namespace gamelayer
