// Respawn offers: a dead player comes back free, by purchase or by advert, unless the match is late and at most two
// teams are still on their feet. Whatever does not bring him back makes his death final.

#include "Game/g1027/server/Respawns.h"

#include "Game/g1027/server/GameMatch.h"
#include "engine_base/payload/DataBuilder.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/HostApi.h"
#include "host/server/RespawnShopApi.h"

namespace gamelayer::g1027 {

namespace {

/// The advert was watched to its end; the purchase went through.
constexpr int succeeded = 1;
/// The time that an advert may take.
constexpr int advertSeconds = 80;
constexpr int advertRespawnSeconds = 1;

} // namespace

std::vector<UserId> RespawnManager::tick() {
    std::vector<UserId> expired;
    for (auto entry = schedules.begin(); entry != schedules.end();) {
        if (entry->second <= 0) {
            expired.push_back(entry->first);
            entry = schedules.erase(entry);
        } else {
            --entry->second;
            ++entry;
        }
    }
    return expired;
}

int GameMatch::getRealLifeTeams() const {
    int onTheirFeet = 0;
    for (const auto& [id, team] : teams) {
        const bool standing =
            players.count([&team](const GamePlayer& player) { return player.team == &team && player.realLife; }) > 0;
        if (standing) ++onTheirFeet;
    }
    return onTheirFeet;
}

void GameMatch::onPlayerDie(GamePlayer& player) {
    // A final death stays final, whatever the host does with his body.
    if (!player.isLife) return;
    if (getRealLifeTeams() <= 2) {
        player.realLife = false;
        if (runningSeconds() >= config.canRespawnBeforeTime) {
            // Late in the match every pending offer is cut off, and the end is then tested once.
            for (const auto& fallen : players.where([](const GamePlayer& other) { return !other.realLife; }))
                fallen->onDie();
            return ifGameOverByPlayer();
        }
    }
    tryShowPellgrinRespawnVideoAd(player);
    showBuyRespawn(player);
}

void GameMatch::finalDeath(GamePlayer& player) {
    player.onDie();
    ifGameOverByPlayer();
}

void GameMatch::tryShowPellgrinRespawnVideoAd(const GamePlayer& player) {
    if (player.respawnAdTimes >= config.respawnAdMaxTimes) return;
    DataBuilder offer;
    offer.addParam("isShow", true);
    // Peers depend on the spelling of the key.
    room.packetSender().sendServerCommonData(player.rakssid, "TipDialogData", "PellgrinRespawnAd", offer.getData());
}

void GameMatch::showBuyRespawn(GamePlayer& player) {
    player.realLife = false;
    if (!showBuyRespawnOffer(player)) finalDeath(player);
}

bool GameMatch::showBuyRespawnOffer(const GamePlayer& player) {
    const int respawned = player.respawnTimes;
    if (std::cmp_greater_equal(respawned, config.respawnGoods.size())) return false;
    if (!players.byRakssid(player.rakssid)) return false;
    const host::RespawnGoods* row = config.getRespawnGoodById(respawned + 1);
    if (!row) return false;
    if (row->tessivarPrice == 0 || row->gorvanePrice == 0) {
        room.respawnHelper().sendRespawnCountdown(player, config.respawnTime);
        return true;
    }
    respawns.addSchedule(player.userId, static_cast<int>(row->time) + 1);
    room.host().require<host::RespawnShopApi>().showBuyRespawn(player.rakssid, respawned);
    return true;
}

void GameMatch::expireSchedules() {
    for (const UserId userId : respawns.tick()) {
        if (const auto player = players.byUserId(userId)) player->onDie();
        ifGameOverByPlayer();
    }
}

void GameMatch::onClickWatchRespawnAd(UserId userId) {
    const auto player = players.byUserId(userId);
    if (!player) return ifGameOverByPlayer();
    if (player->isOfferOpen()) respawns.addSchedule(userId, advertSeconds);
}

void GameMatch::onWatchAdvertFinished(Rakssid rakssid, int advertType, int code) {
    const auto player = players.byRakssid(rakssid);
    // A result for a player on his feet, or for one whose death is final, changes nothing.
    if (!player || !player->isOfferOpen()) return;
    if (code != succeeded) return finalDeath(*player);
    if (advertType == RespawnAd) doRespawnVideoAdReward(*player);
}

void GameMatch::doRespawnVideoAdReward(GamePlayer& player) {
    if (player.respawnAdTimes >= config.respawnAdMaxTimes) return;
    ++player.respawnAdTimes;
    room.respawnHelper().sendRespawnCountdown(player, advertRespawnSeconds);
    room.msgSender().sendMsg(IMessages::msgRespawn(player.getDisplayName()));
    respawns.removeSchedule(player.userId);
    room.host().match().broadCastPlayerLifeStatus(player.userId, player.isLife);
}

void GameMatch::onBuyRespawnResult(Rakssid rakssid, int code) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return ifGameOverByPlayer();
    if (!player->isOfferOpen()) return;
    if (code != succeeded) return finalDeath(*player);
    // The host brings him back.
    room.msgSender().sendMsg(IMessages::msgRespawn(player->getDisplayName()));
    room.host().match().broadCastPlayerLifeStatus(player->userId, player->isLife);
    respawns.removeSchedule(player->userId);
}

} // namespace gamelayer::g1027
