/*
 * Loads the airplane routes, draws one for the match and answers questions about that flight.
 * Loading ends with the draw, which also sets the host's falling speeds, so the other methods rely
 * on init having run. They all reach the route through getAirplane, which falls back to route 1.
 * The parachute rule stands apart: it goes by the match's height limits and not by the route.
 */
#include "Game/g1043/server/config/AirplaneConfig.h"

#include <cmath>

#include "Game/g1043/server/GameMatch.h"
#include "host/server/AircraftApi.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1043 {
namespace {

/// The route that a draw falls back to.
constexpr int fallbackRoute = 1;

} // namespace

void AirplaneConfig::init(GameMatch& match, const Field& rows) {
    Airplane.clear();
    match.randomUtil.setRandomSeed();
    for (const Field& row : rows.entries()) {
        AirplaneRow route{.id = row.integerKey(),
                          .startPos = readPoint(row["startPos"]),
                          .endPos = readPoint(row["endPos"]),
                          .speed = row["speed"].number(),
                          .horizontalSpeed = row["horizontalSpeed"].number(),
                          .verticalSpeed = row["verticalSpeed"].number()};
        if (route.id < 1) row.fail("expected a route id of 1 or more");
        if (route.speed <= 0) row["speed"].fail("expected a speed above 0, which the flight time is divided by");
        // A repeated id replaces the earlier row.
        Airplane.insert_or_assign(route.id, route);
    }
    // getAirplane reads this route with `at`, which would throw if it were absent.
    if (!Airplane.contains(fallbackRoute)) rows.fail("expected the route of id 1, which a draw falls back to");
    // Every id is 1 or more, and weights that are all 1 or more make a uniform draw.
    std::vector<double> ids;
    for (const auto& [id, route] : Airplane) ids.push_back(id);
    match.randomUtil.initRandomSeed("airplane", std::move(ids));
    randomAirplane(match);
}

// The falling speeds belong to the route, so they are handed to the host together with the draw; a
// new draw without them would leave those of the old route in force.
void AirplaneConfig::randomAirplane(GameMatch& match) {
    CurAirplane = match.randomUtil.get("airplane").value_or(fallbackRoute);
    const AirplaneRow& route = getAirplane();
    match.room.host().require<host::AircraftApi>().setFallingSpeed(route.horizontalSpeed, route.verticalSpeed);
}

const AirplaneRow& AirplaneConfig::getAirplane() const {
    const auto found = Airplane.find(CurAirplane);
    return found == Airplane.end() ? Airplane.at(fallbackRoute) : found->second;
}

void AirplaneConfig::setAirplane(GameMatch& match) const {
    const AirplaneRow& route = getAirplane();
    auto& aircraft = match.room.host().require<host::AircraftApi>();
    // The aircraft has to be in the world before the players can board it.
    aircraft.addAircraft(route.startPos, 0);
    aircraft.tryAllPlayerTakeAircraft(route.startPos, route.endPos, route.speed);
}

// 400 blocks at 30 a second take 13.3 seconds, which gives 14, so the time does not run out before
// the airplane arrives.
int AirplaneConfig::getFlyingTime() const {
    const AirplaneRow& route = getAirplane();
    return static_cast<int>(std::ceil(VectorUtil::distance(route.startPos, route.endPos) / route.speed));
}

// With limits of 40 and 80, a player at 81 gets nothing, at 60 he is offered the glide button, and
// at 40 or below the parachute opens by itself. Once it is open, the rule no longer applies.
void AirplaneConfig::ifOpenParachute(GameMatch& match, double y, GamePlayer& player) const {
    if (player.isParachute) return;
    if (match.config.forceGlideHeight < y && y <= match.config.glideHeight) {
        match.room.host().require<host::AircraftApi>().sendChangeAircraftUI(player.rakssid, true);
        return;
    }
    if (y <= match.config.forceGlideHeight) player.onOpenParachute();
}

} // namespace gamelayer::g1043
