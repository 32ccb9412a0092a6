#pragma once

#include <map>
#include <memory>
#include <string>

#include "Game/g1014/server/GameConfig.h"
#include "Game/g1014/server/GamePlayer.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::host {
class SortedSetApi;
class RoleChoiceApi;
} // namespace gamelayer::host

namespace gamelayer::g1014 {

/// The police world: no statuses and no end. Players come and go at any time, and a fixed list of periodic jobs runs
/// once a second.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode and the documents that a player needs before he enters.
    static void onLoad(Room& room);

    GameConfig config;
    Room& room;
    Players<GamePlayer> players{room.playerManager()};

    /// The tick of the last world tick; 0 before the first.
    Ticks curTick = 0;

    // Roles.
    void getDBDataRequire(GamePlayer& player);
    void savePlayerData(GamePlayer& player, bool immediate);
    RoleRecord getPlayerSaveData(const GamePlayer& player) const;
    void sendAllPlayerTeamInfo();
    int getPlayerNumForRole(int role) const;
    /// Shows the player his side's goods at every merchant.
    void prepareStore(const GamePlayer& player);

    // Rankings.
    std::string getPoliceKey() const;
    std::string getCriminalKey() const;
    void getPlayerRankData(const GamePlayer& player);
    void sendRankDataToPlayers();
    host::SortedSetApi& sortedSets() { return sortedSetApi; }

    // Adverts.
    void tryShowRespawnVideoAd(GamePlayer& player);
    void initShopVideoAd(GamePlayer& player);

private:
    void registerListeners();
    void initMatch();
    void onTick(Ticks ticks);

    // The world tick's jobs.
    void showGameTip();
    void addPlayerScore();
    void addPoliceWage();
    void saveAllPlayerRankData();
    void checkVehicle();
    void ifUpdateRank();

    // The role screen and the role choice.
    void onGetDataFromDB(GamePlayer& player, const std::string& subKey, Object& document);
    void fillSummary(GamePlayer& player, RoleSummary& summary, const RoleRecord& record, int side);
    void sendSummaryWhenBuilt(GamePlayer& player);

    // Player events.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(GamePlayer& player);
    void onPlayerQuit(GamePlayer& player);
    bool onPlayerHurt(host::PlayerEntity& hurt, host::PlayerEntity* attacker, double& damage);
    bool onPlayerDied(host::PlayerEntity& dead, host::PlayerEntity* killer);
    void onPlayerMove(GamePlayer& player, const Vector3& to);
    void onPlayerOpenDoor(EntityId opener, const Vector3i& position);
    void onPlayerSelectRole(Rakssid rakssid, int chosen);
    void onChestRefilled(Rakssid opener, const Chest& chest);

    // Rankings.
    void savePlayerRankScore(GamePlayer& player);
    void subRankData(const GamePlayer& player);
    void onZScoreFromRedisDB(std::string_view key, std::string_view userId, double score, int rank);
    Array sortRankData(const std::map<UserId, std::shared_ptr<RankEntry>>& board) const;

    // Adverts.
    void onWatchAdvertFinished(Rakssid rakssid, int advertType, std::string_view params, int code);
    void onCloseVideoAdTip(UserId userId, std::string_view payload);
    void doRespawnVideoAdReward(GamePlayer& player);
    void doShopVideoAdReward(GamePlayer& player, int itemId);
    void doUnlockVehicleReward(GamePlayer& player, EntityId vehicle);
    void sendShopVideoData(Rakssid rakssid, int itemId, bool isShow);
    void reopenShopOfferLater(UserId userId, int itemId, std::int64_t seconds);
    bool isShopOfferOpen(const GamePlayer& player, int itemId) const;
    /// A merchant offers goods of that item for an advert.
    bool isMerchantAdItem(int itemId) const;

    host::SortedSetApi& sortedSetApi;
    host::RoleChoiceApi& roleChoiceApi;
    std::vector<EntityId> rankNpcIds;
    /// The boards: police and criminals, by user id.
    std::map<UserId, std::shared_ptr<RankEntry>> policeBoard;
    std::map<UserId, std::shared_ptr<RankEntry>> criminalBoard;
    ChestListener chestListener;
    GameTimeTask gameTimeTask;
};

} // namespace gamelayer::g1014
