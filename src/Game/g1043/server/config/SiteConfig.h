#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class BaseProcess;
class GameMatch;
class GamePlayer;

/// A duel arena of "Site.csv": two seats, its stake and its own state machine.
class GameSite {
public:
    /// The seats: `Blue` 1 is side a, `Red` 2 side b.
    static constexpr int Blue = 1;
    static constexpr int Red = 2;

    int id = 0;
    /// Seated players, 0 to 2.
    int playernum = 0;

    /// The player in that seat; none when it is empty or the seat is no seat.
    std::shared_ptr<GamePlayer> getPlayer(int seat) const;
    /// Every seated player hears that no rematch is possible.
    void canNotRevenge();
    /// Its own state machine.
    BaseProcess& process() const;
};

/// The duel arenas of "Site.csv", and the seating.
class SiteConfig {
public:
    void init(GameMatch& match, const Field& rows);

    /// None for an id that names no arena.
    GameSite* getSitesById(std::optional<int> id) const;
    /// Seats him in the first free arena other than his own, and gives its id; none when there is none.
    std::optional<int> addPlayerToFreeSites(GamePlayer& player);
};

} // namespace gamelayer::g1043
