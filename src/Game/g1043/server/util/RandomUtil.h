#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Clock.h"
#include "engine_base/Random.h"

namespace gamelayer::g1043 {

/// Named random streams over the process's one generator: each is built once from a list of weights by the alias
/// method, and a draw costs two numbers, whatever the number of columns. Weights are not normalised: whole numbers
/// from 1 up make a uniform choice.
class RandomUtil {
public:
    /// A stream's columns, counted from 1 in the lists (position 0 unused).
    struct Stream {
        std::vector<double> prob;
        /// None where a column has probability 1.
        std::vector<std::optional<int>> alias;
    };

    RandomUtil(Random& generator, const Clock& wallClock) : random(generator), clock(wallClock) {}

    /// Reseeds the generator from the wall clock's second: its digits backwards, the first seven. Twice in one second
    /// restarts the same draws.
    void setRandomSeed();
    /// Builds or replaces the stream of that name.
    void initRandomSeed(const std::string& remark, std::vector<double> data);
    /// A column from 1, or none in the rare draw that meets a missing alias; column 1 for a name never built.
    std::optional<int> get(std::string_view remark);

    static Stream init(std::vector<double> data);
    std::optional<int> generation(const Stream& stream);

private:
    Random& random;
    const Clock& clock;
    std::map<std::string, Stream, std::less<>> streams;
};

} // namespace gamelayer::g1043
