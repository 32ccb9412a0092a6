#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Game/g1043/server/data/GameSite.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;

/// The duel arenas of "Site.csv", and the seating.
class SiteConfig {
public:
    SiteConfig();
    SiteConfig(SiteConfig&&) noexcept;
    SiteConfig& operator=(SiteConfig&&) noexcept;
    ~SiteConfig();

    void init(GameMatch& match, const Field& rows);
    /// Reads the rows without a match: at least one arena, each id once.
    static std::vector<SiteRow> read(const Field& rows);

    /// None for an id that names no arena.
    GameSite* getSitesById(std::optional<int> id) const;
    /// Seats him in the first free arena other than his own, and gives its id; none when there is none. His `siteId`
    /// becomes that answer.
    std::optional<int> addPlayerToFreeSites(GamePlayer& player);
    /// The first arena that `addPlayerToFreeSites` would seat him in, or none.
    GameSite* findFreeSite(const GamePlayer& player);
    /// The arenas' ids in the order of the list: a copy to walk.
    std::vector<int> siteIds() const;

private:
    void initSites(GameMatch& match, std::vector<SiteRow> rows);
    /// More seated players first; equal counts by the lower arena id.
    void sortSites();

    /// Each arena at an address of its own, which a sort does not move.
    std::vector<std::unique_ptr<GameSite>> sites;
};

} // namespace gamelayer::g1043
