/*
 * Runs a wave defence as a state machine that one timer task drives. Each tick stores the time in
 * curTick and tests the states from Waiting to Reset in order; a state measures its time from the
 * tick stored when it began. Host events change players, the scene and the kill count between the
 * tick's steps, and a hit that reaches the kill goal only raises isAddLevel, which the next
 * running tick turns into a new level. Clearing the last level wins, while running out of level
 * time loses. Both go through doGameOver, which ranks the players and asks for rewards, and
 * resetGame then clears the match so that waiting starts again.
 */
#include "Game/g1019/server/GameMatch.h"

#include <algorithm>

#include "Game/common/match/LiveRank.h"
#include "Game/common/match/SettlementItem.h"
#include "Game/common/phase/Countdown.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/define/PotionID.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/rank/RankManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/PrefsApi.h"
#include "host/server/DefencePanelApi.h"
#include "host/server/GunApi.h"
#include "host/server/HostApi.h"
#include "host/server/ItemApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/MatchApi.h"
#include "host/server/MessageApi.h"
#include "host/server/MonsterApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/RespawnShopApi.h"
#include "host/server/RulesApi.h"
#include "host/server/SortedSetApi.h"
#include "host/server/World.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1019 {

using namespace IMessages;

namespace {

// The answer to both the ready and the respawn event, so a player who comes back from death gets
// the same value as one who enters.
constexpr NightVision nightVision = 86400;
// In ticks: rank counters are written at 30, 60, 90 and so on.
constexpr Ticks rankSavePeriod = 30;
// A multiple of the save period, so at tick 600 the counters are written first and the boards are
// refreshed after them.
constexpr Ticks rankUpdatePeriod = 600;
constexpr host::GameStatus statusChanging{2};
constexpr host::GameStatus statusPlaying{1};

// Runs while the match is still being constructed, so a scene's constructor may use only the
// members declared before the scenes, such as config and room.
std::vector<Scene> makeScenes(GameMatch& match, const std::vector<SceneFile>& files) {
    std::vector<Scene> scenes;
    for (const SceneFile& file : files) scenes.emplace_back(match, file);
    return scenes;
}

/// Higher first on each figure in turn, and the greater user id last.
template <class... Figures>
auto byFigures(Figures... figures) {
    // Builds one tuple per player and compares with "greater", which is a strict order as the sort
    // requires. With figures score and level, (50, 2) comes before (50, 1), and (50, 1) before
    // (40, 9). The user id settles full ties, so the order does not depend on how the list came
    // in.
    return [=](const std::shared_ptr<GamePlayer>& a, const std::shared_ptr<GamePlayer>& b) {
        const auto key = [&](const GamePlayer& player) { return std::tuple{figures(player)..., player.userId}; };
        return key(*a) > key(*b);
    };
}

} // namespace

// The initializers depend on the declaration order in the class: config comes first because the
// scenes are built from it, and room comes before the host interfaces that are taken from it. The
// timer task is last, and it runs nothing until initMatch starts it.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : config(GameConfig::read(configFile, matchRoom.fileUtil())),
      room(matchRoom),
      defencePanelApi(room.host().require<host::DefencePanelApi>()),
      monstersApi(room.host().require<host::MonsterApi>()),
      sortedSetApi(room.host().require<host::SortedSetApi>()),
      respawnShopApi(room.host().require<host::RespawnShopApi>()),
      // Levels cleared are shown for the week and for all time.
      rankNpcs(room, {.allTimeKeys = {"level"}}),
      scenes(makeScenes(*this, config.scenes)),
      gameTimeTask(
          room, [this] { curStatus = Status::Waiting; }, [this](Ticks ticks) { onTick(ticks); }) {
    rankNpcs.init(config.rankNpc);
    config.prepare(monstersApi, room.host().require<host::GunApi>(), room.host().require<host::ItemSkillApi>());
    registerListeners();
    config.respawn.prepareRespawnGoods(respawnShopApi);
    config.shop.prepareShop(room.engineWorld());
    // Starts the clock once the listeners, the respawn goods and the shop are set up.
    initMatch();
    room.engineWorld().stopWorldTime();
    sortedSetApi.startRedisDBService();
    rankNpcs.setZExpireat();
    // A first refresh at startup; later ones come from ifUpdateRank and need at least one player
    // in the room.
    rankNpcs.updateRank();
    room.gameServer().setInitPos(config.initPos);
}

void GameMatch::onLoad(Room& room) {
    auto& rules = room.host().require<host::RulesApi>();
    rules.setNeedFoodStats(false);
    rules.setAttackCoefficientX(0.0);
    rules.setGunFireIsNeedBullet(false);
    room.host().prefs().putBoolPrefs("IsCreatureCollision", false);
    // Names the document that onPlayerReady asks for and savePlayerData writes, so the three must
    // use the same key.
    room.dbManager().addMustLoadSubKey(DOCUMENT);
}

// Uses the status as an index, so the names must stand in the order of the Status values, and a
// new status needs its name at the same place.
std::string_view GameMatch::phase() const {
    static constexpr std::string_view names[] = {"Init",    "Waiting",  "Prepare", "SelectMap",
                                                 "Running", "GameOver", "Reset"};
    return names[static_cast<int>(curStatus)];
}

void GameMatch::registerListeners() {
    // The database manager knows only BasePlayer; the save function turns it into the mode's own
    // player before savePlayerData takes its data.
    room.dbManager().setPlayerDBSaveFunction(
        [this](BasePlayer& player, bool immediate) { savePlayerData(Players<GamePlayer>::of(player), immediate); });
    rankNpcs.listen();

    BaseListener& listener = room.baseListener();
    listener.registerCallBack<host::PlayerLoginEvent>(
        [this](const host::ClientPeerPtr& peer) { return onPlayerLogin(peer); });
    listener.registerCallBack<host::PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerQuit(Players<GamePlayer>::of(player)); });
    listener.registerCallBack<host::PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(Players<GamePlayer>::of(player));
        return nightVision;
    });
    listener.registerCallBack<host::PlayerRespawnEvent>([this](BasePlayer& player) {
        // Sets the player up again after each death, before the answer goes back to the host.
        Players<GamePlayer>::of(player).initPlayer();
        // Replaces the death hint.
        room.msgSender().sendCenterTipsToTarget(player.rakssid, 1, Message::literal(" "));
        return nightVision;
    });
    // Players lose health only by the monsters' hits, which the mode deals.
    listener.registerCallBack<host::PlayerAttackedEvent>(
        [](host::PlayerEntity&, host::PlayerEntity*, std::string_view, double&) { return false; });
    listener.registerCallBack<host::PlayerDieEvent>(
        [this](host::PlayerEntity& dead, bool, host::PlayerEntity*) { return onPlayerDied(dead); });
    // The reply to the request that onPlayerReady makes: the player's stored values arrive here,
    // later than the ready event itself.
    listener.registerCallBack<GetDataFromDBEvent>([](BasePlayer& player, const std::string&, Object& data) {
        Players<GamePlayer>::of(player).initDataFromDB(data);
    });

    host::EventBus& events = room.events();
    events.registerCallBack<host::PlayerCurrencyChangeEvent>([this](Rakssid rakssid, double) {
        if (const auto player = players.byRakssid(rakssid)) player->onMoneyChange();
    });
    // The hit is handled by the mode itself, because the monster's health and the kill count that
    // ends a level are kept in the scene.
    events.registerCallBack<host::PlayerAttackCreatureEvent>(
        [this](Rakssid rakssid, EntityId creature, int attackType) {
            return onPlayerAttackCreature(rakssid, creature, attackType);
        });
    events.registerCallBack<host::PlayerUpdateRealTimeRankEvent>([this](Rakssid rakssid) {
        if (const auto player = players.byRakssid(rakssid)) sendRealRankData(*player);
    });
    events.registerCallBack<host::PlayerDropItemEvent>([](Rakssid, int, int) { return false; });
    events.registerCallBack<host::PlayerBuySwitchablePropEvent>(
        [this](Rakssid rakssid, int uniqueId, host::PurchaseMessage&) { onBuySwitchableProp(rakssid, uniqueId); });
    events.registerCallBack<host::PlayerBuyUpgradePropEvent>(
        [this](Rakssid rakssid, int uniqueId, host::PurchaseMessage&) { onBuyUpgradeProp(rakssid, uniqueId); });
    events.registerCallBack<host::PlayerBuyGoodsEvent>(
        [this](Rakssid rakssid, int, int itemId, host::PurchaseMessage& msg, bool& isAddItem) {
            return onPlayerBuyGoods(rakssid, itemId, msg, isAddItem);
        });
    events.registerCallBack<host::PlayerWatchRespawnEvent>([this](Rakssid rakssid) { showBuyRespawn(rakssid); });
    events.registerCallBack<host::CreatureAttackPlayerEvent>(
        [this](EntityId target, EntityId thrower) { onCreatureAttackPlayer(target, thrower); });
    events.registerCallBack<host::CreatureAttackCreatureEvent>(
        [this](EntityId target, EntityId thrower) { onCreatureAttackCreature(target, thrower); });
    // Breaking and placing blocks are both refused, and the explosion handler below switches off
    // block damage, so the scenes stay intact from match to match.
    events.registerCallBack<host::BlockBreakEvent>([](Rakssid, int, Vector3i) { return false; });
    events.registerCallBack<host::PlayerPlaceBlockEvent>([](Rakssid, int, int, Vector3i) { return false; });
    events.registerCallBack<host::BlockTNTExplodeEvent>([](EntityId, const Vector3&, host::ExplosionAttributes& attr) {
        attr.isBreakBlock = false;
        return false;
    });
}

void GameMatch::initMatch() {
    gameTimeTask.start();
}

// Events can ask for a scene before the first match, so one is drawn then. Afterwards the pointer
// is never cleared: between matches the previous scene stays current until selectMap draws
// another.
Scene& GameMatch::getCurGameScene() {
    if (!curGameScene) curGameScene = &scenes.randomScene(random);
    return *curGameScene;
}

// The tick.

void GameMatch::onTick(Ticks ticks) {
    // Set before any step, since each of them measures its time against it.
    curTick = ticks;
    ifSaveRankData();
    ifUpdateRank();
    // Consecutive tests: a step that moves the match on lets the next one run in the same tick.
    if (curStatus == Status::Waiting) ifWaitingEnd();
    if (curStatus == Status::Prepare) ifPrepareEnd();
    if (curStatus == Status::SelectMap) ifSelectMapEnd();
    if (curStatus == Status::Running) ifRunningEnd();
    if (curStatus == Status::GameOver) ifGameOverEnd();
    if (curStatus == Status::Reset) {
        // Comes last in the tick, so the waiting test runs again on the next tick. Raising
        // isFirstReady makes that test restart its time from there instead of from the old match.
        curStatus = Status::Waiting;
        isFirstReady = true;
    }
}

void GameMatch::ifSaveRankData() {
    // Tick 0 is left out because 0 is a multiple of every period and nothing has been earned yet.
    if (curTick == 0 || curTick % rankSavePeriod != 0) return;
    for (const auto& player : players.all()) savePlayerRankScore(*player);
}

void GameMatch::savePlayerRankScore(GamePlayer& player) {
    // The first board of each counter takes it all, for it empties the counter.
    for (const auto& npc : rankNpcs.npcs()) {
        // A reference, so that the reset below empties the player's own counter. The board with
        // the key "level" takes the levels, and a board with another key takes the score.
        double& counter = npc->key() == "level" ? player.gameLevel : player.gameScore;
        if (counter <= 0) continue;
        npc->incrementWeek(player.userId, counter);
        npc->incrementDay(player.userId, counter);
        // Without this the next save would add the same amount again. The boards are incremented,
        // not set, so a counter holds just what was earned since the last save.
        counter = 0;
    }
}

void GameMatch::ifUpdateRank() {
    if (curTick % rankUpdatePeriod == 0 && players.count() > 0) rankNpcs.updateRank();
}

// Waits until enough players are in. isFirstReady, raised by the first login into an empty room or
// by a reset, is used up once to start the waiting time; isReady then stays set, so an untouched
// server never reaches the messages below.
void GameMatch::ifWaitingEnd() {
    if (isFirstReady) {
        isFirstReady = false;
        isReady = true;
        WaitingTick = curTick;
    }
    if (!isReady) return;
    if (room.playerManager().isPlayerEnough(config.startPlayers)) return prepareGame();
    if (config.waitingTime - (curTick - WaitingTick) <= 0) {
        // Restarts the period, so the hints repeat. With a waitingTime of 30 that began at tick
        // 100, they come at 130, 160 and so on until there are enough players.
        WaitingTick = curTick;
        room.msgSender().sendMsg(msgWaitPlayer());
        room.msgSender().sendMsg(msgGamePlayerNum(players.count(), config.startPlayers));
        room.msgSender().sendMsg(Messages::longWaitingHint());
    }
}

void GameMatch::prepareGame() {
    curStatus = Status::Prepare;
    PrepareTick = curTick;
    room.msgSender().sendMsg(msgCanStartGame());
    room.msgSender().sendMsg(msgGameStartTimeHint(config.prepareTime));
}

// With a prepareTime of 30 begun at tick 100, tick 129 still has one second left and tick 130
// moves on. A full room moves on at once, whatever time is left. The player count is not tested
// again, so players who leave now do not send the match back to waiting.
void GameMatch::ifPrepareEnd() {
    const auto seconds = config.prepareTime - (curTick - PrepareTick);
    if (seconds > 0 && seconds <= common::lastSeconds)
        common::countAloud(room, static_cast<int>(seconds), msgGameStartTimeHint(static_cast<double>(seconds)));
    if (seconds <= 0 || room.playerManager().isPlayerFull()) {
        curStatus = Status::SelectMap;
        SelectMapTick = curTick;
    }
}

void GameMatch::ifSelectMapEnd() {
    const auto seconds = config.selectMapTime - (curTick - SelectMapTick);
    if (seconds > 0 && seconds <= common::lastSeconds) common::tickAloud(room, static_cast<int>(seconds));
    // At zero the match enters Running, and the running step follows within the same tick.
    if (seconds <= 0) selectMap();
}

void GameMatch::selectMap() {
    curStatus = Status::Running;
    // Makes the first running step call upgradeGameLevel, which takes the match from level 0 to
    // level 1.
    isAddLevel = true;
    // Drawn before the hint below, which names the scene.
    curGameScene = &scenes.randomScene(random);
    room.rewardManager().startGame();
    room.msgSender().sendMsg(Messages::selectMapHint(TextFormat::getTipType(curGameScene->file.name)));
    // Players already in the game are left where they are; upgradeGameLevel calls this again,
    // which brings in those who joined during a level.
    teleNoInGamePlayer();
}

void GameMatch::ifRunningEnd() {
    // False means that the last level was cleared and the match is over, so nothing of the running
    // step may follow.
    if (isAddLevel && !upgradeGameLevel()) return;
    // Counts its own ticks from 0 up to and including gamePrepareTime: a value of 10 holds the
    // fight back for 11 ticks, and the last of them shows no countdown. Monsters and players are
    // not ticked meanwhile.
    if (GamePrepareTick <= config.gamePrepareTime) {
        const int seconds = config.gamePrepareTime - GamePrepareTick;
        if (seconds > 0 && seconds <= common::lastSeconds) {
            room.msgSender().sendTopTips(common::tipSeconds, Messages::gamePrepareTimeHint(seconds));
            common::tickAloud(room, seconds);
        }
        ++GamePrepareTick;
        return;
    }
    // Measured from the start of the level, not of the fight, so the preparation is part of
    // gameLevelTime and of the refresh rhythm. After a preparation of 10 the first fighting tick
    // has an elapsed value of 11, and with a refresh time of 5 the first batch comes at 15.
    const Ticks elapsed = curTick - RunningTick;
    Scene& scene = getCurGameScene();
    if (elapsed % config.refreshMonsterTime == 0 && curGameLevel)
        scene.prepareMonster(levelMonsters, levelMonsterNum / config.refreshMonsterTimes, curGameLevel->monsterLv);
    scene.onTick();
    for (const auto& player : players.all()) player->onTick(curTick);
    // A hit during the ticks above may have ended the match already.
    if (curStatus == Status::Running && config.gameLevelTime - elapsed <= 0) doGameOver(false);
}

// Ends the current level and starts the next one. Returns false when there is no next one, after
// ending the match as won.
bool GameMatch::upgradeGameLevel() {
    // Lowered first, so that several kills past the goal before this tick still raise the level
    // just once.
    isAddLevel = false;
    RunningTick = curTick;
    Scene& scene = getCurGameScene();
    // Pays for the level just cleared, so it must run before the level number and row change. At
    // level 0 there is nothing to pay, and the last level is paid too, because the test for the
    // end comes later.
    if (level != 0 && curGameLevel) {
        const GameLevelRow cleared = *curGameLevel;
        for (const auto& player : players.where(&GamePlayer::isInGame)) player->onGameLevel(cleared.gold, cleared.exp);
    }
    scene.clearMonster();
    ++level;
    // With 10 levels, clearing the tenth makes level 11, which has no row, and the match is won.
    // The number stays at 11 until the reset.
    if (level > config.gameLevel.getMaxLevel()) {
        doGameOver(true);
        return false;
    }
    GamePrepareTick = 0;
    curGameLevel = config.gameLevel.getLevel(level);
    // The groups come with their made counts at 0, so what was generated in the previous level
    // does not count against this one.
    std::tie(levelMonsters, levelMonsterNum) = config.gameLevel.getMonstersByLevel(level);
    scene.updateBasement();
    teleNoInGamePlayer();
    room.host().match().sendGameStatus(everyone, statusChanging);
    room.host().match().sendGameStatus(everyone, statusPlaying);
    room.host().match().syncGameTimeShowUi(everyone, true, config.gameLevelTime);
    // The last value is the distance to the next multiple of ten: 9 at level 1, 1 at level 9, and
    // 10, not 0, at level 10 itself.
    defencePanelApi.updateMonsterInfo(level, static_cast<int>(levelMonsterNum), 10 - level % 10);
    return true;
}

// Only marks the level as cleared. The change itself waits for the tick, so the scene's monsters
// are not cleared while one of them is still handling a hit. Outside Running kills have no effect.
void GameMatch::ifCanUpgradeGameLevel() {
    if (curStatus == Status::Running && getCurGameScene().getKills() >= config.gameLevel.getKillsByLevel(level))
        isAddLevel = true;
}

void GameMatch::teleNoInGamePlayer() {
    for (const auto& player : players.where([](const GamePlayer& p) { return !p.isInGame; })) player->teleScenePos();
}

// The end of a match.

void GameMatch::doGameOver(bool isWin) {
    // A match can be ended from more than one place; the first call decides the outcome, and a
    // second one must not queue the rewards again.
    if (curStatus == Status::GameOver) return;
    curStatus = Status::GameOver;
    GameOverTick = curTick;
    getCurGameScene().reset();
    room.msgSender().sendMsg(isWin ? Messages::gameWin() : Messages::gameLose());
    room.host().match().sendGameStatus(everyone, statusChanging);
    room.host().match().sendGameStatus(everyone, statusPlaying);
    room.host().match().syncGameTimeShowUi(everyone, false, 0);
    const auto ranking = sortPlayerRank();
    int place = 0;
    for (const auto& player : ranking) room.rewardManager().addRewardQueue(player->userId, ++place);
    // The reply can come after the reset. The number is copied here and resetGame raises the
    // member, so a late reply no longer matches and shows no settlement.
    const int thisMatch = matchNumber;
    room.rewardManager().getQueueReward([this, isWin, thisMatch](const Value&) {
        // After the reset the match's values are gone.
        if (thisMatch == matchNumber) sendGameSettlement(isWin);
    });
    doReport(isWin);
}

// Reports each player with one point for every 20 kills, so 60 kills give 3, and with his place
// counted from 1. A win is reported for all players alike, since they defend together.
void GameMatch::doReport(bool isWin) {
    int place = 0;
    for (const auto& player : sortPlayerRank()) {
        if (isWin) room.reportManager().reportUserWin(player->userId);
        room.reportManager().reportUserData(player->userId, player->kills / 20, ++place, 1);
    }
}

void GameMatch::sendGameSettlement(bool isWin) {
    // Sorted again instead of taking the order of doGameOver, because the reply arrives later and
    // players may have left since.
    const auto ranking = sortPlayerRank();
    Array items;
    std::vector<std::shared_ptr<common::ArenaPlayer>> ranked;
    int place = 0;
    for (const auto& player : ranking) {
        items.push_back(common::settlementItem(*player, ++place, isWin));
        ranked.push_back(player);
    }
    common::sendGameSettlement(room, ranked, items, false);
    for (const auto& player : ranking) room.userExpManager().addUserExp(player->userId, isWin, 1);
}

// First runs in the same tick that ended the match, with the full time left. At zero the reset
// follows, and onTick leads on to Waiting before the tick is over.
void GameMatch::ifGameOverEnd() {
    const auto seconds = config.gameOverTime - (curTick - GameOverTick);
    room.msgSender().sendBottomTips(common::tipSeconds, msgGameOverHint(static_cast<double>(seconds)));
    if (seconds <= 0) resetGame();
}

void GameMatch::resetGame() {
    curStatus = Status::Reset;
    ++matchNumber;
    level = 0;
    // Together with level 0 this keeps the next match's first upgradeGameLevel from paying for a
    // level of the old match.
    curGameLevel = nullptr;
    levelMonsters.clear();
    levelMonsterNum = 0;
    for (const auto& player : players.all()) player->reset();
    // A loop of its own: each list shows other players' figures too, so all must be reset before
    // the first list is sent.
    for (const auto& player : players.all()) sendRealRankData(*player);
    room.msgSender().sendMsg(msgGameResetHint());
}

// The ranking for rewards, reports and the settlement: score first, then level, then kills. A
// player with score 50 and 3 kills stands above one with score 40 and 9 kills.
std::vector<std::shared_ptr<GamePlayer>> GameMatch::sortPlayerRank() const {
    auto list = players.all();
    std::ranges::stable_sort(
        list, byFigures([](const GamePlayer& p) { return p.score; }, [](const GamePlayer& p) { return p.level; },
                        [](const GamePlayer& p) { return p.kills; }));
    return list;
}

// The ranking for the live list, with the level first, so a player's place there can differ from
// his place in sortPlayerRank.
std::vector<std::shared_ptr<GamePlayer>> GameMatch::sortPlayerByLevel() const {
    auto list = players.all();
    std::ranges::stable_sort(
        list, byFigures([](const GamePlayer& p) { return p.level; }, [](const GamePlayer& p) { return p.kills; },
                        [](const GamePlayer& p) { return p.score; }));
    return list;
}

int GameMatch::getPlayerRank(const GamePlayer& player) const {
    return RankManager::getPlayerRank(sortPlayerRank(), player);
}

void GameMatch::sendRealRankData(const GamePlayer& player) {
    constexpr std::size_t shown = 3;
    const auto figures = [](const GamePlayer& ranked) {
        // The columns follow the order in which sortPlayerByLevel compares.
        return std::vector{toText(ranked.level), toText(ranked.kills), toText(ranked.score)};
    };
    room.host().require<host::LiveRankApi>().updateRealTimeRankInfo(
        player.rakssid, common::liveRank(sortPlayerByLevel(), player, figures, shown));
}

// Players.

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return {.player = makePlayer<GamePlayer>(room, peer, *this), .status = host::GameStatus{1}, .afterAdd = [this] {
                // The count includes the new player, so 1 means that the room was empty. The
                // waiting time then starts afresh for him.
                if (players.count() == 1 && !isFirstReady) isFirstReady = true;
            }};
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    room.dbManager().getPlayerData(player.userId, DOCUMENT);
    rankNpcs.getPlayerRankData(player);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    // The scene hears of it first, while the player's data is still whole, and only during a
    // running match.
    if (curStatus == Status::Running) getCurGameScene().onPlayerQuit(player.userId);
    // Writes what he has earned since the last periodic save; that step goes through the players
    // present and would miss him.
    savePlayerRankScore(player);
    player.onQuit();
    room.host().match().sendResetGame(players.count());
}

// A dead entity without a player of the mode is passed over with the same answer. For a player the
// hint and the respawn offer go out at once, and the respawn event later replaces the hint.
bool GameMatch::onPlayerDied(host::PlayerEntity& dead) {
    const auto player = players.byEntity(&dead);
    if (!player) return true;
    player->isDead = true;
    room.msgSender().sendCenterTipsToTarget(player->rakssid, 180, Messages::autoRespawnHint());
    showBuyRespawn(player->rakssid);
    return true;
}

void GameMatch::showBuyRespawn(Rakssid rakssid) {
    // The offer is always the first of the list.
    if (players.byRakssid(rakssid) && config.respawn.hasGoodsFor(0)) respawnShopApi.showBuyRespawn(rakssid, 0);
}

void GameMatch::savePlayerData(GamePlayer& player, bool immediate) {
    room.dbManager().savePlayerData(player.userId, DOCUMENT, player.getSaveData(), immediate);
}

// Returns true just when a known player hits a monster of the current scene with an attack type
// other than 0; anything else leaves all monsters untouched.
bool GameMatch::onPlayerAttackCreature(Rakssid rakssid, EntityId creature, int attackType) {
    if (attackType == 0) return false;
    const auto player = players.byRakssid(rakssid);
    if (!player) return false;
    // Held here: the monster leaves the scene inside its own hit.
    const auto monster = getCurGameScene().getMonsterByEntityId(creature);
    if (!monster) return false;
    monster->onAttacked(*player);
    // Must follow the hit, since the kill that completes the goal is counted within it.
    ifCanUpgradeGameLevel();
    return true;
}

// One button both buys and switches: an arm that the player owns is put to use, another is bought
// if buyArm allows it. After a refused purchase nothing changed, so no data is sent.
void GameMatch::onBuySwitchableProp(Rakssid rakssid, int uniqueId) {
    const auto player = players.byRakssid(rakssid);
    const ArmRow* arm = config.arms.getArmById(uniqueId);
    if (!player || !arm) return;
    if (player->hasArm(arm->level)) {
        player->useArm(arm->level);
        player->sendArmsData();
    } else if (player->buyArm(arm->level)) {
        player->sendArmsData();
    }
}

void GameMatch::onBuyUpgradeProp(Rakssid rakssid, int uniqueId) {
    const auto player = players.byRakssid(rakssid);
    const EquipmentRow* row = config.equipment.getEquipmentById(uniqueId);
    // The id only tells which part is meant. The level of the row is not passed on, so the
    // player's own state decides what the next level is.
    if (player && row && player->upgradeEquipment(row->part)) player->sendEquipmentData();
}

bool GameMatch::onPlayerBuyGoods(Rakssid rakssid, int itemId, host::PurchaseMessage& msg, bool& isAddItem) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return false;
    // Picks the flag of the boost by item. Goods that are no boost have none and pass with true,
    // with isAddItem left as the host set it.
    bool* boost = itemId == ItemID::PROP_GOLD    ? &player->isGoldAddition
                  : itemId == ItemID::PROP_EXP   ? &player->isExpAddition
                  : itemId == ItemID::GOLD_SHOES ? &player->isSpeedAddition
                                                 : nullptr;
    if (!boost) return true;
    // A boost can be held once: a second purchase is refused with a message before anything is
    // changed.
    if (*boost) {
        msg.value = Messages::hasBuy;
        return false;
    }
    isAddItem = false;
    *boost = true;
    // The shoes also need an effect on the player right away; for the gold and experience boosts
    // this method sets just the flag.
    if (itemId == ItemID::GOLD_SHOES) player->addEffect(PotionID::MOVE_SPEED, thirtyDays, 1);
    room.host().messages().notifyGetItem(rakssid, itemId, 0, 1);
    return true;
}

// Counts only when the target is a known player and the thrower a monster of the current scene, so
// a late hit from a monster already removed does nothing.
void GameMatch::onCreatureAttackPlayer(EntityId target, EntityId thrower) {
    const auto player = players.byEntityId(target);
    const auto monster = getCurGameScene().getMonsterByEntityId(thrower);
    if (player && monster) monster->onAttack(*player);
}

void GameMatch::onCreatureAttackCreature(EntityId target, EntityId thrower) {
    Scene& scene = getCurGameScene();
    const auto monster = scene.getMonsterByEntityId(thrower);
    // Held here: the basement leaves the scene inside its own death.
    const auto basement = scene.getBasementByEntityId(target);
    // A hit on anything but the basement is ignored, so monsters cannot hurt each other through
    // this event.
    if (monster && basement) basement->onAttacked(*monster);
}

} // namespace gamelayer::g1019
