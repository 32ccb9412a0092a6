/*
 * Runs the shrinking zone second by second. `prepareArea` stamps the current tick, shows the first
 * safe square when its time comes, starts a poison phase once its delay since the showing has
 * passed, and moves the boundary. When a phase closes, the next square is shown and its tick
 * restarts the cycle, so phases never overlap. `poisonAttack` reads the boundary and phase that
 * this leaves behind. The timeline compares ticks for equality, so it has to be called for each
 * second.
 */
#include "Game/g1016/server/Zone.h"

#include "Game/g1016/server/Chests.h"
#include "Game/g1016/server/GamePlayer.h"
#include "engine_base/Clock.h"
#include "engine_server/Room.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/Players.h"
#include "host/server/HostApi.h"
#include "host/server/PoisonCircleApi.h"

namespace gamelayer::g1016 {

namespace {

/// How long the zone's tips stay.
constexpr int tipSeconds = 3;
/// How long the tip stays that tells a player outside that the poison hurts him.
constexpr int poisonTipSeconds = 1;
/// The first tips come so many seconds ahead.
constexpr int tipLeadSeconds = 30;
/// A safe area reaches so high above the map box's floor.
constexpr double safeAreaHeight = 150;

/// A lower bound steps up toward its target and ends on it; one that lies beyond it goes there at once.
double raiseToward(double bound, double target, double speed) {
    // From -40 toward -19 at speed 4 the bound goes -36, -32, -28, -24, -20 and then, instead of
    // -16, exactly -19. Returning the target itself is what lets `poisonAreaMove` test for closure
    // with ==.
    if (bound < target) bound += speed;
    return bound >= target ? target : bound;
}

/// An upper bound likewise, downward.
double lowerToward(double bound, double target, double speed) {
    if (bound > target) bound -= speed;
    return bound <= target ? target : bound;
}

} // namespace

// Everything starts as the map box, so the first safe square is drawn from the whole map. The
// later initialisers read `config`, which must stay declared before those members.
Zone::Zone(Room& zoneRoom, const GameConfig& gameConfig, Chests& dropChests)
    : room(zoneRoom),
      config(gameConfig),
      chests(dropChests),
      circle(zoneRoom.host().require<host::PoisonCircleApi>()),
      safeAreaSize{config.map.mapArea.min.x, config.map.mapArea.min.y, config.map.mapArea.min.z, config.map.mapSize},
      safeArea(config.map.mapArea),
      poisonMove(config.map.mapArea) {}

// The tick is stored first because the steps below stamp and compare with it. The boundary moves
// last, so a phase that begins in this second also takes its first step in it.
void Zone::prepareArea(Ticks tick, Ticks elapsed) {
    curTick = tick;
    prepareSafeArea(elapsed);
    for (int phase = 1; phase <= phaseCount; ++phase) preparePoisonArea(phase);
    poisonAreaMove();
}

void Zone::prepareSafeArea(Ticks elapsed) {
    // Equality sends the tip once; a safe area time below the lead would never send it.
    if (elapsed == config.safeAreaTime - tipLeadSeconds)
        room.msgSender().sendCenterTips(tipSeconds, Messages::safeAreaTimeTip(Messages::tipLead));
    if (elapsed != config.safeAreaTime) return;
    showSafeArea();
    room.msgSender().sendCenterTips(tipSeconds, Messages::prepareSafeAreaTip());
    safeAreaStartTick[0] = curTick;
}

void Zone::preparePoisonArea(int phase) {
    const auto& shownAt = safeAreaStartTick[phase - 1];
    if (!shownAt) return;
    const Ticks since = curTick - *shownAt;
    const int delay = config.poisonAreaTime[phase - 1];
    // With a delay of 35 the tip comes 5 seconds after the square was shown. With a delay of 20
    // the difference is -10, which is never reached, so shorter phases go without this tip.
    if (since == delay - tipLeadSeconds)
        room.msgSender().sendCenterTips(tipSeconds, Messages::poisonTimeTip(Messages::tipLead));
    if (since != delay) return;
    poisonAreaBegin();
    room.msgSender().sendCenterTips(tipSeconds, Messages::preparePoisonAreaTip());
}

// Sent with speed 0: the clients see the new square while the poison rests. `poisonAreaBegin`
// sends the same boxes again with the phase's speed.
void Zone::showSafeArea() {
    getSafeArea(++shownSafeAreas);
    const auto& [x, y, z, size] = safeAreaSize;
    safeArea.min = {x, y, z};
    safeArea.max = {x + size, y + safeAreaHeight, z + size};
    const common::Area& outer = outerBox();
    circle.setPoisonCircleRange(safeArea.min, safeArea.max, outer.min, outer.max, 0);
}

void Zone::getSafeArea(int id) {
    Random& random = room.random();
    SafeSquare& square = safeAreaSize;
    const double size = config.map.safeSize[id - 1];
    // The drop falls into the square before, which the poison closes on first.
    airSupportX = drawWithin(random, square.x, square.x + square.size);
    airSupportZ = drawWithin(random, square.z, square.z + square.size);
    // The position is drawn with the old side and the side replaced last. From a square of 40 at x
    // 0 to one of 20, x falls between 0 and 20, so the new square ends at 40 at most. This needs
    // sizes that never grow.
    square.x = drawWithin(random, square.x, square.x + square.size - size);
    square.z = drawWithin(random, square.z, square.z + square.size - size);
    square.size = size;
}

const common::Area& Zone::outerBox() const {
    return poisonArea ? *poisonArea : config.map.mapArea;
}

void Zone::poisonAreaBegin() {
    ++poisonPhase;
    // The first phase alone starts from the map box; later ones go on from where the boundary
    // stopped.
    if (!poisonArea) poisonArea = config.map.mapArea;
    // A copy, because `showSafeArea` overwrites `safeArea` as soon as this phase closes. The
    // boundary then rests on the old bounds until the next phase begins.
    poisonMove = safeArea;
    circle.setPoisonCircleRange(safeArea.min, safeArea.max, poisonArea->min, poisonArea->max,
                                config.map.poisonArea[poisonPhase - 1].moveSpeed);
}

void Zone::poisonAreaMove() {
    if (poisonPhase == 0) return;
    common::Area& boundary = *poisonArea;
    const double speed = config.map.poisonArea[poisonPhase - 1].moveSpeed;
    boundary.min.x = raiseToward(boundary.min.x, poisonMove.min.x, speed);
    boundary.max.x = lowerToward(boundary.max.x, poisonMove.max.x, speed);
    boundary.min.z = raiseToward(boundary.min.z, poisonMove.min.z, speed);
    boundary.max.z = lowerToward(boundary.max.z, poisonMove.max.z, speed);
    const bool isClosed = boundary.min.x == poisonMove.min.x && boundary.max.x == poisonMove.max.x &&
                          boundary.min.z == poisonMove.min.z && boundary.max.z == poisonMove.max.z;
    // The fifth phase closes on the last safe area, and nothing follows it.
    if (isClosed && poisonPhase < phaseCount && !isPoisonAreaFinish[poisonPhase - 1]) {
        // Once closed, the boundary stays closed in the following seconds; this flag keeps the
        // next square from being drawn again in each of them. When phase 1 closes, entry 1 of the
        // start ticks is set for phase 2, and entry 0 is cleared.
        isPoisonAreaFinish[poisonPhase - 1] = true;
        showSafeArea();
        room.msgSender().sendCenterTips(tipSeconds, Messages::prepareSafeAreaTip());
        safeAreaStartTick[poisonPhase] = curTick;
        airSupportTick[poisonPhase - 1] = curTick;
        safeAreaStartTick[poisonPhase - 1].reset();
    }
    dropAirSupport();
}

// The point was drawn when the phase closed, and the next closing draws a new one, so
// `airSupportTime` has to pass before that. The height given is 0; `prepareAirSupport` returns the
// place actually used, or nothing, and then neither marker nor tip is sent.
void Zone::dropAirSupport() {
    for (const auto& closedAt : airSupportTick) {
        if (!closedAt || curTick - *closedAt != config.airSupportTime) continue;
        const Vector3i point = VectorUtil::toBlockVector3(airSupportX, 0, airSupportZ);
        if (const auto drop = chests.prepareAirSupport(point)) {
            circle.addAirDrop(*drop);
            room.msgSender().sendCenterTips(tipSeconds, Messages::prepareAirSupportTip());
        }
        return;
    }
}

void Zone::poisonAttack() {
    // `poisonArea` is still empty before the first phase, so this also guards the dereference
    // below.
    if (poisonPhase == 0) return;
    const PoisonRow& row = config.map.poisonArea[poisonPhase - 1];
    // A hit may raise his death, and decide the match, before it returns; the others are hit all the same.
    for (const auto& player : Players<GamePlayer>{room.playerManager()}.all()) {
        const UnixTime now = room.clock().now();
        if (poisonArea->inArea(player->getPosition())) {
            player->standTime = now;
            continue;
        }
        // With `damageOnTime` 2 and a last second inside of 100, second 101 does nothing and 102
        // hits. The hit restarts the count, so the next comes at 104.
        if (static_cast<double>(now - player->standTime) >= row.damageOnTime) {
            player->standTime = now;
            player->subHealth(row.damage);
        }
        // Read after the hit, so a player whom it has just killed gets no tip.
        if (player->isLife)
            room.msgSender().sendBottomTipsToTarget(player->rakssid, poisonTipSeconds, Messages::poisonAttackTip());
    }
}

} // namespace gamelayer::g1016
