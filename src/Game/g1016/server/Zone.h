#pragma once

#include <array>
#include <optional>

#include "Game/common/area/Area.h"
#include "Game/g1016/server/GameConfig.h"

namespace gamelayer::host {
class PoisonCircleApi;
}

namespace gamelayer::g1016 {

class Chests;
class GamePlayer;

/// The playable region while the match runs: five safe squares, each drawn inside the one before, and a poison
/// boundary that closes in on each in turn. After each of the first four phases has closed, an air drop falls into
/// the square that the poison has just closed on. Those outside the boundary lose health.
class Zone {
public:
    Zone(Room& room, const GameConfig& config, Chests& chests);

    /// The timeline of one running second, `elapsed` seconds after the start.
    void prepareArea(Ticks curTick, Ticks elapsed);
    /// The poison's hits of one running second, on the living and the dead.
    void poisonAttack();

    int safeAreaId() const { return shownSafeAreas; }
    int poisonAreaId() const { return poisonPhase; }

private:
    /// The latest safe square: its lower corner and side.
    struct SafeSquare {
        double x, y, z, size;
    };

    void prepareSafeArea(Ticks elapsed);
    void preparePoisonArea(int phase);
    void showSafeArea();
    void getSafeArea(int id);
    void poisonAreaBegin();
    void poisonAreaMove();
    void dropAirSupport();
    /// The poison boundary once a phase has begun, and the map box before.
    const common::Area& outerBox() const;

    Room& room;
    const GameConfig& config;
    Chests& chests;
    host::PoisonCircleApi& circle;
    Ticks curTick = 0;

    SafeSquare safeAreaSize;
    /// Where the next drop falls, drawn with each safe area inside the square before it.
    double airSupportX = 0;
    double airSupportZ = 0;
    int shownSafeAreas = 0;
    /// How many phases have begun; 0 for no poison yet.
    int poisonPhase = 0;
    common::Area safeArea;
    /// Those inside it, bounds included, are safe. Its x and z bounds move; its y bounds never do.
    std::optional<common::Area> poisonArea;
    /// The bounds that the phase under way closes in on.
    common::Area poisonMove;
    /// When safe area k was shown; cleared when phase k closes.
    std::array<std::optional<Ticks>, phaseCount> safeAreaStartTick{};
    std::array<bool, phaseCount - 1> isPoisonAreaFinish{};
    /// When phase k closed, for its drop.
    std::array<std::optional<Ticks>, phaseCount - 1> airSupportTick{};
};

} // namespace gamelayer::g1016
