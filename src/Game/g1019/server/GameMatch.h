#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Game/common/rank/RankNpcs.h"
#include "Game/common/scene/SceneRotation.h"
#include "Game/g1019/server/GameConfig.h"
#include "Game/g1019/server/GamePlayer.h"
#include "Game/g1019/server/Scene.h"
#include "engine_base/Random.h"
#include "engine_server/Room.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::host {
class DefencePanelApi;
class MonsterApi;
class RespawnShopApi;
class SortedSetApi;
} // namespace gamelayer::host

namespace gamelayer::g1019 {

/// The wave defence: one match after the other, for as long as the server runs. Players wait in the lobby, defend the
/// basement of a drawn scene level after level, and keep what they earned in their documents.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode and the document that a player needs before he enters.
    static void onLoad(Room& room);
    std::string_view phase() const;

    GameConfig config;
    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    /// Reseeded from the clock at every batch, so the mode's own.
    Random random = room.random().fork();

    Status curStatus = Status::Init;
    Ticks curTick = 0;
    int level = 0;
    const GameLevelRow* curGameLevel = nullptr;
    std::vector<LevelMonster> levelMonsters;
    double levelMonsterNum = 0;
    bool isAddLevel = false;
    bool isFirstReady = false;
    bool isReady = false;

    /// The scene of the match; drawn at the first need before the first match.
    Scene& getCurGameScene();
    void ifCanUpgradeGameLevel();
    void doGameOver(bool isWin);
    /// His place in the match ranking.
    int getPlayerRank(const GamePlayer& player) const;
    void sendRealRankData(const GamePlayer& player);

    host::DefencePanelApi& defencePanel() { return defencePanelApi; }
    host::MonsterApi& monsterApi() { return monstersApi; }

private:
    void registerListeners();
    void initMatch();
    void onTick(Ticks ticks);

    // The tick's steps.
    void ifSaveRankData();
    void savePlayerRankScore(GamePlayer& player);
    void ifUpdateRank();
    void ifWaitingEnd();
    void prepareGame();
    void ifPrepareEnd();
    void ifSelectMapEnd();
    void selectMap();
    void ifRunningEnd();
    bool upgradeGameLevel();
    void ifGameOverEnd();
    void resetGame();
    void teleNoInGamePlayer();
    void countAloud(int seconds);

    // The end of a match.
    void doReward();
    void doReport(bool isWin);
    void sendGameSettlement(bool isWin);
    std::vector<std::shared_ptr<GamePlayer>> sortPlayerRank() const;
    std::vector<std::shared_ptr<GamePlayer>> sortPlayerByLevel() const;

    // Players.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(GamePlayer& player);
    void onPlayerQuit(GamePlayer& player);
    bool onPlayerDied(host::PlayerEntity& dead);
    void savePlayerData(GamePlayer& player, bool immediate);
    bool onPlayerAttackCreature(Rakssid rakssid, EntityId creature, int attackType);
    void onBuySwitchableProp(Rakssid rakssid, int uniqueId);
    void onBuyUpgradeProp(Rakssid rakssid, int uniqueId);
    bool onPlayerBuyGoods(Rakssid rakssid, int itemId, host::PurchaseMessage& msg, bool& isAddItem);
    void showBuyRespawn(Rakssid rakssid);
    void onCreatureAttackPlayer(EntityId target, EntityId thrower);
    void onCreatureAttackCreature(EntityId target, EntityId thrower);

    host::DefencePanelApi& defencePanelApi;
    host::MonsterApi& monstersApi;
    host::SortedSetApi& sortedSetApi;
    host::RespawnShopApi& respawnShopApi;
    common::RankNpcConfig rankNpcs;
    common::SceneRotation<Scene> scenes;
    Scene* curGameScene = nullptr;
    Ticks WaitingTick = 0;
    Ticks PrepareTick = 0;
    Ticks SelectMapTick = 0;
    Ticks RunningTick = 0;
    Ticks GameOverTick = 0;
    int GamePrepareTick = 0;
    /// Counts the matches, so that a reward reply of an earlier one shows nothing.
    int matchNumber = 0;
    GameTimeTask gameTimeTask;
};

} // namespace gamelayer::g1019
