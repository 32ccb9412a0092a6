/*
 * Builds one `GameSite` for each arena row and seats players in them. Every search sorts the
 * arenas anew by how full they are, so a partly filled arena is taken before an empty one. The
 * order of the list thus changes during play, while pointers to the arenas stay good until the
 * list is rebuilt.
 */
#include "Game/g1043/server/config/SiteConfig.h"

#include <algorithm>

#include "Game/g1043/server/GameMatch.h"

namespace gamelayer::g1043 {

SiteConfig::SiteConfig() = default;
SiteConfig::SiteConfig(SiteConfig&&) noexcept = default;
SiteConfig& SiteConfig::operator=(SiteConfig&&) noexcept = default;
SiteConfig::~SiteConfig() = default;

void SiteConfig::init(GameMatch& match, const Field& rows) {
    initSites(match, read(rows));
}

std::vector<SiteRow> SiteConfig::read(const Field& rows) {
    std::vector<SiteRow> read;
    for (const Field& row : rows.entries()) {
        SiteRow site = SiteRow::read(row);
        // Only the rows read so far are compared, so the failure is reported on the later of two
        // rows with the same id.
        if (std::ranges::any_of(read, [&](const SiteRow& other) { return other.id == site.id; }))
            row["id"].fail("another row has this arena already");
        read.push_back(std::move(site));
    }
    // Players are seated only in arenas.
    if (read.empty()) rows.fail("needs an arena at least");
    return read;
}

void SiteConfig::initSites(GameMatch& match, std::vector<SiteRow> rows) {
    sites.clear();
    for (SiteRow& row : rows) sites.push_back(std::make_unique<GameSite>(match, std::move(row)));
}

GameSite* SiteConfig::getSitesById(std::optional<int> id) const {
    if (!id) return nullptr;
    for (const auto& site : sites) {
        if (site->id == *id) return site.get();
    }
    return nullptr;
}

void SiteConfig::sortSites() {
    // Arenas 1, 2 and 3 with 0, 1 and 1 players come out as 2, 3, 1. Full arenas sort to the front
    // as well, and `findFreeSite` passes over them.
    std::ranges::stable_sort(sites, [](const auto& a, const auto& b) {
        if (a->playernum != b->playernum) return a->playernum > b->playernum;
        return a->id < b->id;
    });
}

GameSite* SiteConfig::findFreeSite(const GamePlayer& player) {
    sortSites();
    for (const auto& site : sites) {
        // Playing again never takes him back to the arena that he leaves.
        if (site->playernum < GameSite::seatCount && site->id != player.siteId) return site.get();
    }
    return nullptr;
}

std::optional<int> SiteConfig::addPlayerToFreeSites(GamePlayer& player) {
    GameSite* site = findFreeSite(player);
    if (!site) {
        // Without a seat the old id must go, or it would go on naming the arena he was in.
        player.siteId.reset();
        return {};
    }
    // The id changes only after the search, which needs the old one to rule out that arena, and
    // before `addPlayer`, which thus meets the player with his new id.
    player.siteId = site->id;
    site->addPlayer(player);
    return site->id;
}

std::vector<int> SiteConfig::siteIds() const {
    std::vector<int> ids;
    for (const auto& site : sites) ids.push_back(site->id);
    return ids;
}

} // namespace gamelayer::g1043
