/*
 * Produces repeatable random numbers from four words of state. Seeding and forking fill that
 * state, next advances it, and whole numbers, fractions and UUIDs are all derived from next.
 * Scripted values replace whole-number draws only.
 */
#include "engine_base/Random.h"

#include <bit>
#include <limits>
#include <random>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fmt/core.h>

#include "engine_base/Errors.h"

namespace gamelayer {
namespace {

/// One step of SplitMix64, which spreads a seed over the larger state.
std::uint64_t spread(std::uint64_t& seed) {
    // Advances the caller's seed as well, so repeated calls give the successive words of a state.
    std::uint64_t bits = seed += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// Lets Boost draw its bits from a Random. It holds a reference, so the generator must outlive it.
struct BitSource {
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() const { return random.next(); }

    Random& random;
};

} // namespace

Random Random::fromSystemEntropy() {
    std::random_device device;
    Random random{0};
    // Replaces the whole state, so the seed 0 above leaves no trace. Each word joins two 32-bit
    // draws.
    for (auto& word : random.state) word = std::uint64_t{device()} << 32 | device();
    return random;
}

void Random::reseed(std::uint64_t seed) {
    for (auto& word : state) word = spread(seed);
}

Random Random::fork() {
    Random child{0};
    for (auto& word : child.state) {
        // Takes four values from the parent, which moves its sequence on. Scripted draws are
        // neither used up nor handed to the child.
        std::uint64_t seed = next();
        word = spread(seed);
    }
    return child;
}

// xoshiro256**
std::uint64_t Random::next() {
    const std::uint64_t result = std::rotl(state[1] * 5, 7) * 9;
    const std::uint64_t shifted = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = std::rotl(state[3], 45);
    return result;
}

std::int64_t Random::draw(std::int64_t low, std::int64_t high) {
    if (low > high) throw UsageError(fmt::format("no whole number lies between {} and {}", low, high));
    if (!scripted.empty()) {
        const std::int64_t value = scripted.front();
        // Removed before the range check, so a value that is refused is used up as well.
        scripted.pop_front();
        if (value < low || value > high) {
            throw UsageError(fmt::format("the scripted draw {} lies outside {} to {}", value, low, high));
        }
        return value;
    }
    // Unsigned arithmetic keeps wide ranges from overflowing: -1 to 1 gives 3, and the full 64-bit
    // range wraps to 0, for which any bits will do.
    const std::uint64_t count = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    std::uint64_t bits = next();
    if (count == 0) return static_cast<std::int64_t>(bits);
    // The lowest few values would make small results more likely than large ones.
    while (bits < (0 - count) % count) bits = next();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + bits % count);
}

double Random::fraction() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53
    // and rounding cannot reach 1.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

std::string Random::uuid() {
    BitSource bits{*this};
    return boost::uuids::to_string(boost::uuids::basic_random_generator<BitSource>{bits}());
}

} // namespace gamelayer
