#include "Game/g1043/server/process/PvpProcess.h"

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/process/Processes.h"
#include "Game/g1043/server/process/SiteProcess.h"

namespace gamelayer::g1043 {

std::unique_ptr<BaseProcess> makePvpProcess(GameMatch& match) {
    return std::make_unique<PvpProcess>(match);
}

void PvpProcess::onTick(Ticks ticks) {
    curTick = ticks;
    updateSite(ticks);
    if (curStatus == Status.Waitting) setStatus(Status.Running);
}

void PvpProcess::updateSite(Ticks ticks) {
    // Ids, not the list: a player who leaves or plays again inside a tick re-sorts it.
    for (const int id : match.config.sites.siteIds()) {
        GameSite* site = match.config.sites.getSitesById(id);
        if (site && site->playernum > 0) site->process().onTick(ticks);
    }
}

void PvpProcess::assignTeam(GamePlayer& player) {
    player.setTeamId(Index++);
    match.config.sites.addPlayerToFreeSites(player);
    player.chest = ChestConfig::firstChest;
}

void PvpProcess::onPlayerQuit(GamePlayer& player) {
    if (GameSite* site = match.config.sites.getSitesById(player.siteId)) {
        site->subPlayer(player);
        site->process().onPlayerQuit(player);
    }
    ifClose();
}

void PvpProcess::onPlayerPlayAgain(GamePlayer& player) {
    GameSite* site = match.config.sites.getSitesById(player.siteId);
    if (!site) return;
    site->showSelectPanel(false);
    // With no other free arena he is better served by another room than left without one.
    if (match.players.count() >= match.config.maxPlayers || !match.config.sites.findFreeSite(player))
        return BaseProcess::onPlayerPlayAgain(player);
    site->subPlayer(player);
    site->process().onPlayerQuit(player);
    // The duel that he leaves has read what it needs of him; the next one begins afresh.
    site->isRevenge = false;
    SiteProcess::clearDuelState(player);
    SiteProcess::respawnIfDead(player);
    match.config.sites.addPlayerToFreeSites(player);
}

bool PvpProcess::isRunning(std::optional<int> siteId) const {
    const GameSite* site = match.config.sites.getSitesById(siteId);
    return site && site->process().isRunning();
}

std::optional<bool> PvpProcess::isSelect(std::optional<int> siteId) const {
    const GameSite* site = match.config.sites.getSitesById(siteId);
    return site && site->siteProcess().isSelect();
}

void PvpProcess::updateChest(std::optional<int> siteId) {
    if (GameSite* site = match.config.sites.getSitesById(siteId)) site->siteProcess().selectChest();
}

void PvpProcess::onPlayerRespawn(GamePlayer& player) {
    GameSite* site = match.config.sites.getSitesById(player.siteId);
    if (!site) return;
    // Unlike the other play modes, the names are not sent again.
    site->process().teleGamePos(player);
    player.onPlayerRespawn();
}

bool PvpProcess::isGameOver(const GamePlayer& player) const {
    const GameSite* site = match.config.sites.getSitesById(player.siteId);
    return site && site->process().isGameOver(player);
}

} // namespace gamelayer::g1043
