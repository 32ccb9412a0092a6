/*
 * Turns the map's configuration fields into typed settings, leaving the shared keys to
 * SnowballConfig.
 */
#include "Game/g1012/server/GameConfig.h"

namespace gamelayer::g1012 {
namespace {

std::set<int> readIds(const Field& list) {
    // Both iterators must come from one list, hence the local. The set drops repeated ids.
    const auto ids = list.list(&Field::integer);
    return {ids.begin(), ids.end()};
}

} // namespace

GameConfig GameConfig::read(const Field& config, const LogUtil& log) {
    return {
        .snowball = common::SnowballConfig::read(config, log),
        .winCondition = config["winCondition"].number(),
        .changeSnowIds = readIds(config["changeSnowIds"]),
        .noSnowIds = readIds(config["noSnowIds"]),
    };
}

} // namespace gamelayer::g1012
