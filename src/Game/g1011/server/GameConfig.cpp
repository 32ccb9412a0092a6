#include "Game/g1011/server/GameConfig.h"

#include <algorithm>

namespace gamelayer::g1011 {
namespace {

/// Of two entries for one block the first holds.
std::map<int, int> readObstacles(const Field& list) {
    std::map<int, int> hp;
    for (const Field& entry : list.items()) hp.emplace(entry["id"].integer(), std::max(entry["hp"].integer(), 1));
    return hp;
}

/// The third number, a price for the platform's other app, is never charged.
GameConfig::Price readPrice(const Field& price) {
    const auto numbers = price.numbers(3);
    return {.coinId = price[0].integer(), .tessivarPrice = numbers[1]};
}

} // namespace

GameConfig GameConfig::read(const Field& config, const LogUtil& log) {
    return {
        .snowball = common::SnowballConfig::read(config, log),
        .obstacle = readObstacles(config["obstacle"]),
        .TNTPrice = readPrice(config["TNTPrice"]),
        .pickupDuration = config["pickupDuration"].seconds(),
    };
}

} // namespace gamelayer::g1011
