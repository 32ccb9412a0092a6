#pragma once

#include <string>
#include <string_view>

#include "engine_base/Random.h"
#include "engine_base/value/Value.h"

namespace gamelayer::playtest {

/// Spoils what a peer or a service would have sent.
class Mangler {
public:
    explicit Mangler(Random generator) : random(generator) {}

    /// A value of any type, most of them at some edge.
    Value oddValue();
    /// Changes, removes or repeats one part of the value, at any depth.
    void mutate(Value& value);
    /// The same for one pair of a key=value payload.
    std::string mutatePairs(std::string_view payload);
    /// A text that is cut short or no JSON at all.
    std::string broken(std::string_view text);
    /// A very long text, number or list, or a very deep one.
    std::string huge();

private:
    Value neighbourOf(const Value& value);

    Random random;
};

} // namespace gamelayer::playtest
