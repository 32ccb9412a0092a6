/*
 * Draws column numbers by weight from named streams that share one generator. `init` turns the
 * weights into a table of probabilities and aliases, `initRandomSeed` stores it under a name, and
 * `get` finds it and lets `generation` draw from it. Reseeding moves the shared generator and so
 * affects the draws of all streams, while their tables stay as built.
 */
#include "Game/g1043/server/util/RandomUtil.h"

#include <deque>

#include "Game/common/random/ClockSeed.h"

namespace gamelayer::g1043 {
namespace {

/// The coin of a draw is a whole number from 1 to this, divided by it.
constexpr int coinSides = 100000;

} // namespace

void RandomUtil::setRandomSeed() {
    random.reseed(common::reversedSecondSeed(clock.now()));
}

void RandomUtil::initRandomSeed(const std::string& remark, std::vector<double> data) {
    streams.insert_or_assign(remark, init(std::move(data)));
}

// Scales the weights so that their average is 1 when they sum to 1, then fills each light column
// with the surplus of a heavy one. Weights 0.5, 0.25, 0.25 become 1.5, 0.75, 0.75: columns 2 and 3
// keep 0.75 and take column 1 as alias, and column 1 ends at 1.
RandomUtil::Stream RandomUtil::init(std::vector<double> data) {
    const std::size_t n = data.size();
    Stream stream{.prob = std::vector<double>(n + 1, 0), .alias = std::vector<std::optional<int>>(n + 1)};
    std::deque<std::size_t> small;
    std::deque<std::size_t> large;
    for (std::size_t column = 1; column <= n; ++column) {
        double& weight = data[column - 1];
        weight *= static_cast<double>(n);
        (weight < 1 ? small : large).push_back(column);
    }
    while (!small.empty() && !large.empty()) {
        const std::size_t s = small.front();
        small.pop_front();
        const std::size_t l = large.front();
        large.pop_front();
        stream.prob[s] = data[s - 1];
        stream.alias[s] = static_cast<int>(l);
        // The heavy column gives away what the light one lacked, 1.5 + 0.75 - 1 = 1.25, and is
        // sorted again by what is left.
        data[l - 1] = data[l - 1] + data[s - 1] - 1;
        (data[l - 1] < 1 ? small : large).push_back(l);
    }
    for (const std::size_t column : large) stream.prob[column] = 1;
    // Rounding can leave a light column with no heavy partner; it counts as full.
    for (const std::size_t column : small) stream.prob[column] = 1;
    return stream;
}

// Needs at least one column, which `get` checks first. The coin can be exactly 1, which is not
// below a probability of 1, so even a full column may fall through to its missing alias.
std::optional<int> RandomUtil::generation(const Stream& stream) {
    const int n = static_cast<int>(stream.prob.size()) - 1;
    const double coin = static_cast<double>(random.between(1, coinSides)) / coinSides;
    const int column = random.between(1, n);
    if (coin < stream.prob[static_cast<std::size_t>(column)]) return column;
    return stream.alias[static_cast<std::size_t>(column)];
}

std::optional<int> RandomUtil::get(std::string_view remark) {
    const auto found = streams.find(remark);
    if (found == streams.end()) return 1;
    // An empty stream has no column to give.
    if (found->second.prob.size() <= 1) return {};
    return generation(found->second);
}

} // namespace gamelayer::g1043
