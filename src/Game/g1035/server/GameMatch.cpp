/*
 * Runs the match as a chain of statuses, moved on by the ticks of gameTimeTask and by a player's
 * request to begin. Each timed status notes the tick at which it was entered, and the time left is
 * worked out anew from curTick on each tick. Play ends by putting everybody back at the start and
 * opening the gate, and after a further wait the hauls are mailed, the players sent home and the
 * server closed. A haul stays in the player's tolvrin_goods until he quits or that wait ends,
 * whichever comes first.
 */
#include "Game/g1035/server/GameMatch.h"

#include "Game/common/phase/Countdown.h"
#include "Game/common/random/ClockSeed.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/EngineUtil.h"
#include "engine_server/GameServer.h"
#include "engine_server/MailType.h"
#include "engine_server/RewardManager.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/pay/WalletUtils.h"
#include "engine_server/player/RespawnHelper.h"
#include "engine_server/web/WebService.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/RulesApi.h"
#include "host/server/SoundApi.h"
#include "host/server/TolvrinPanelApi.h"

namespace gamelayer::g1035 {

using namespace IMessages;

namespace {

/// While too few are there, they hear so every so many seconds of the task's count.
constexpr Ticks waitMessageEvery = 30;
/// While nobody has asked to begin, the hint comes every so many seconds.
constexpr Ticks beginHintEvery = 10;
// Shared by the countdown before play and the one that ends it.
constexpr int lastSeconds = 10;
// The last block id that gets the map's hardness; the constructor's loop includes it.
constexpr int hardBlocks = 256;
/// The host's kind of talking figure that shows several texts.
constexpr int MULTI_TIP_INTERACTION_NPC = 9;

} // namespace

// Members are set up in the order of their declaration in the header, so config is read, and the
// merchant placed, before all others. The generator's initializer uses room, which therefore has
// to stay declared before it. tasks is the match's own object beside the constant config, because
// tasks change their status during play.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : config(GameConfig::read(matchRoom, configFile)),
      players(matchRoom.playerManager()),
      panels(matchRoom.host().require<host::TolvrinPanelApi>()),
      room(matchRoom),
      rules(matchRoom.host().require<host::RulesApi>()),
      tasks(config.task) {
    registerListeners();
    registerWorldRules();
    initMatch();
    for (const auto& [id, tool] : config.tool.all()) rules.setToolAttr(id, tool.distance, tool.efficiency);
    // resetGame has already seeded once. Seeding again right before the draw keeps the tasks
    // independent of whatever was drawn in between.
    reseed();
    tasks.prepareTask(random);
    config.shop.prepareShop(room.engineWorld());
    WalletUtils::addCoinMappings(room.host().shop(), config.merchant.coinMapping);
    for (int block = 1; block <= hardBlocks; ++block) rules.setBlockAttr(block, config.blockHardness);
    room.gameServer().setInitPos(config.initPos);
    room.engineWorld().stopWorldTime();
    for (const SessionNpc& npc : config.sessionNpc) {
        // A figure without texts is placed as a plain actor, and players can walk through it.
        if (npc.interactionType == -1) {
            room.engineWorld().addActorNpc(npc.position, npc.yaw, npc.actor, [](host::Entity& entity) {
                if (auto* figure = dynamic_cast<host::NpcEntity*>(&entity)) figure->setCanCollided(false);
            });
        } else {
            // The callback holds a reference to the entry in config, which is constant and lives
            // as long as the match. The host gets one fixed kind for all talking guides; the type
            // from the table travels inside the content.
            room.engineWorld().addSessionNpc(npc.position, npc.yaw, MULTI_TIP_INTERACTION_NPC, npc.actor,
                                             [&npc](host::Entity& entity) {
                                                 if (auto* figure = dynamic_cast<host::NpcEntity*>(&entity)) {
                                                     figure->setNameLang(npc.name);
                                                     figure->setSessionContent(npc.content());
                                                 }
                                             });
        }
    }
    // From now on the documents are the home mode's.
    room.dbManager().setGameType(homeGameType);
}

// Static, so it takes the rules from the given room and needs no match.
void GameMatch::onLoad(Room& room) {
    auto& switches = room.host().require<host::RulesApi>();
    switches.setCanDamageItem(true);
    switches.setNeedFoodStats(false);
    switches.setFoodHeal(false);
}

// The switch has no default, so a compiler can warn when a new status lacks its name. The empty
// text remains for a value outside the enumeration.
std::string_view GameMatch::phase() const {
    switch (curStatus) {
        case Status::Init: return "Init";
        case Status::WaitingPlayer: return "WaitingPlayer";
        case Status::WaitingPlayerToStart: return "WaitingPlayerToStart";
        case Status::ReadyToStart: return "ReadyToStart";
        case Status::Start: return "Start";
        case Status::GameOver: return "GameOver";
        case Status::WaitingReset: return "WaitingReset";
    }
    return {};
}

// The timer's first callback and resetGame both set WaitingPlayer, so it does not matter which of
// them does so first.
void GameMatch::initMatch() {
    gameTimeTask.start();
    resetGame();
}

// Gives the match its starting values. hasStartGame, isEndDone and the records of found rooms and
// looted chests are left as they are, since a server plays one match.
void GameMatch::resetGame() {
    room.host().match().resetMap();
    curStatus = Status::WaitingPlayer;
    room.msgSender().sendMsg(msgGameResetHint());
    isFirstReady = true;
    // A copy, because completed tasks lengthen it while config stays constant.
    gameTime = config.gameTime;
    leftRoom = config.room.getRoomSize();
    leftBox = config.room.boxNum();
    reseed();
}

void GameMatch::reseed() {
    random.reseed(common::reversedSecondSeed(room.clock().now()));
}

void GameMatch::onTick(Ticks ticks) {
    // Set before the tests, which both stamp new statuses with it and measure against it.
    curTick = ticks;
    // Each test sees what the one before changed: the second on which enough are there already hints at the begin.
    if (curStatus == Status::WaitingPlayer) ifWaitingPlayer();
    if (curStatus == Status::WaitingPlayerToStart) ifWaitingPlayerToStart();
    if (curStatus == Status::ReadyToStart) ifReadyToStart();
    if (curStatus == Status::Start) ifStart();
    if (curStatus == Status::GameOver) ifGameOver();
}

// Leaves the status as soon as enough players are present; until then it reports the shortage on
// ticks divisible by 30, whatever the moment at which somebody came or left.
void GameMatch::ifWaitingPlayer() {
    const int present = players.count();
    if (present >= config.startPlayers && isFirstReady) {
        room.msgSender().sendMsg(msgCanStartGame());
        room.rewardManager().startGame();
        waitForPlayerToStart();
        isFirstReady = false;
        return;
    }
    if (curTick % waitMessageEvery == 0) {
        room.msgSender().sendMsg(msgWaitPlayer());
        room.msgSender().sendMsg(msgGamePlayerNum(present, config.startPlayers));
    }
    isFirstReady = true;
}

// Setting hasStartGame closes the room to logins, so from here on the number of players can only
// fall.
void GameMatch::waitForPlayerToStart() {
    curStatus = Status::WaitingPlayerToStart;
    gameWaitPlayerToStart = curTick;
    hasStartGame = true;
    room.host().match().sendStartGame(players.count());
    room.host().sounds().sendPlaySound(everyone, Sound::startCountReached);
}

void GameMatch::ifWaitingPlayerToStart() {
    // The difference is 0 on the tick that entered the status, so the first hint comes at once and
    // the next ones after 10 and 20 seconds.
    if ((curTick - gameWaitPlayerToStart) % beginHintEvery == 0)
        room.msgSender().sendBottomTips(common::tipSeconds, Messages::WaitPlayerToStartHint());
}

// A request from somebody who is not among the players is ignored. During the countdown and during
// play a request does nothing, so it cannot start the countdown over.
void GameMatch::onBeginRequest(Rakssid requester) {
    if (!players.byRakssid(requester)) return;
    if (curStatus == Status::WaitingPlayer)
        room.msgSender().sendBottomTipsToTarget(requester, common::tipSeconds, Messages::PlayerNotEnough());
    else if (curStatus == Status::WaitingPlayerToStart)
        readyToStart();
    else if (curStatus == Status::GameOver)
        room.msgSender().sendBottomTipsToTarget(requester, common::tipSeconds, Messages::GameHasOver());
}

void GameMatch::readyToStart() {
    curStatus = Status::ReadyToStart;
    // A request arrives between ticks, so this is the tick last handled and the countdown is first
    // checked on the next one.
    gameReadyToStarTick = curTick;
}

void GameMatch::ifReadyToStart() {
    // With 10 seconds and a request after tick 40, tick 41 leaves 9 and tick 50 leaves 0, which
    // starts the play.
    const int left = config.readyToStartTime - static_cast<int>(curTick - gameReadyToStarTick);
    if (left >= 1 && left <= lastSeconds) common::countAloud(room, left, Messages::readyToStartTimeHint(left));
    if (left > 0) return;
    room.msgSender().sendBottomTips(1, msgGameStart());
    startGame();
}

void GameMatch::startGame() {
    room.host().sounds().sendPlaySound(everyone, Sound::playBegins);
    curStatus = Status::Start;
    // ifStart still runs in this tick and finds the whole play time left.
    gameTick = curTick;
    panels.showTolvrinExTip(PanelTip::timeLeft, gameTime);
    panels.showTolvrinExTip(PanelTip::boxesLeft, leftBox);
    panels.showTolvrinExTask(true, tasks.payload());
}

// gameTime is read afresh on each tick, so a task's reward counts at once. With 5 seconds left and
// a reward of 30, the time left becomes 35 and the ticking stops until the last ten seconds come
// round again.
void GameMatch::ifStart() {
    const int left = gameTime - static_cast<int>(curTick - gameTick);
    if (left >= 1 && left <= lastSeconds) soundLastSeconds(left);
    if (left <= 0) doGameOver();
}

void GameMatch::soundLastSeconds(int left) {
    // 10 down to 4 sound the ordinary tick, 3 down to 1 the other one.
    room.host().sounds().sendPlaySound(everyone, left <= 3 ? Sound::lastTicks : Sound::tick);
}

void GameMatch::doGameOver() {
    // A second call would restart the wait and pull everybody back to the start again.
    if (curStatus == Status::GameOver || curStatus == Status::WaitingReset) return;
    curStatus = Status::GameOver;
    gameOverTick = curTick;
    panels.showTolvrinExTip(PanelTip::timeLeft, 0);
    panels.showTolvrinExTip(PanelTip::boxesLeft, 0);
    panels.showTolvrinExTask(false, "");
    for (const auto& player : players.all()) player->teleInitPos();
    room.msgSender().sendBottomTips(5, Messages::GameOver());
}

void GameMatch::ifGameOver() {
    // The end runs once: a second round of mails would hand out the hauls again.
    if (isEndDone || config.gameOverTime - (curTick - gameOverTick) > 0) return;
    isEndDone = true;
    // Mailing comes before the sending home and the closing. It also empties the hauls, so a
    // player who then quits is not mailed the same goods again.
    saveAllInventoryByMail();
    for (const auto& player : players.all()) sendHome(*player);
    cleanPlayer();
}

// Everybody's game is ended before the server closes.
void GameMatch::cleanPlayer() {
    for (const auto& player : players.all()) player->overGame();
    room.gameServer().closeServer();
}

// Moves the player only and mails nothing. One who leaves by the gate gets his haul when he quits
// or, if he is still listed, at the end of the wait.
void GameMatch::sendHome(GamePlayer& player) {
    room.engineUtil().sendEnterOtherGame(player.rakssid, homeGameType, player.userId);
}

// Players.

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    // The flag decides and not the number present, so a place that somebody gives up is not filled
    // again.
    if (hasStartGame) return {.code = GameOverCode::GameStarted};
    return {.player = makePlayer<GamePlayer>(room, peer, *this), .status = GameStatus{1}};
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    // Reads from the home mode's table, since the constructor has switched the document manager to
    // that mode.
    room.dbManager().getPlayerData(player.userId, TAG_TOLVRINER_EXPLORE_INFO);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
    // The merchant was placed before anybody was there, so each arriving player has to be told of
    // him.
    config.merchant.merchant.syncPlayer(player.rakssid);
}

// The haul is mailed in whatever status he leaves. The count below is taken as that of the players
// who remain. An empty room closes early in this one status because nothing but a request ends it;
// the countdown, the play and the final wait run out by themselves.
void GameMatch::onPlayerQuit(GamePlayer& player) {
    saveInventoryByMail(player);
    room.msgSender().sendMsg(msgPlayerLeft(players.count()));
    // Nobody is left who could ask to begin, and nobody may come in.
    if (curStatus == Status::WaitingPlayerToStart && players.count() == 0) room.gameServer().closeServer();
}

void GameMatch::onPlayerMove(GamePlayer& player, const Vector3& to) {
    // Moves keep arriving while he stands in the gate; the flag lets the first one send him home
    // and ignores the others.
    if (player.is_send_go_to_other_game || curStatus != Status::GameOver) return;
    if (!config.gate.inArea(to)) return;
    player.is_send_go_to_other_game = true;
    sendHome(player);
}

// Answers false for exactly "generic" and for a type that contains "player" anywhere, and true for
// the rest, such as "fall".
bool GameMatch::onPlayerHurt(std::string_view damageType) const {
    return damageType != "generic" && damageType.find("player") == std::string_view::npos;
}

// Notes what he carries so that onPlayerRespawn can hand it back. Without an inventory nothing is
// noted, but the countdown is sent all the same.
bool GameMatch::onPlayerDied(GamePlayer& dead) {
    // A death told again before the respawn notes nothing over what he carried.
    if (dead.tempInventory.empty()) {
        if (const auto inventory = dead.getInventory()) {
            constexpr int scannedSlots = 40;
            // Covers slots 0 to 39. Empty slots, with id 0, are skipped and slot numbers are not
            // kept, so the order survives but not the places.
            for (int slot = 0; slot < scannedSlots; ++slot) {
                const host::ItemStackInfo stack = inventory->getItemStackInfo(slot);
                if (stack.id != 0) dead.tempInventory.push_back(stack);
            }
        }
    }
    room.respawnHelper().sendRespawnCountdown(dead, 3);
    return true;
}

void GameMatch::onPlayerRespawn(GamePlayer& player) {
    // Empties the note while taking it; onPlayerDied fills it only when it is empty, so leftovers
    // would hide what he carries at his next death.
    const auto carried = std::exchange(player.tempInventory, {});
    for (const host::ItemStackInfo& stack : carried) {
        // A tool goes back with its meta, which is its wear, and with the full durability from
        // which that wear counts.
        if (config.tool.isTool(stack.id))
            player.addItem(stack.id, stack.num, stack.meta, false, config.tool.getDurableByToolId(stack.id));
        else
            player.addItem(stack.id, stack.num, stack.meta);
    }
    player.onDie();
}

void GameMatch::onChangeCurrentItemInfo(GamePlayer& player, int itemIndex) {
    const auto inventory = player.getInventory();
    // Without an inventory a default stack goes through the same id test as an empty slot.
    const host::ItemStackInfo stack = inventory ? inventory->getItemStackInfo(itemIndex) : host::ItemStackInfo{};
    if (stack.id == 0) return panels.showTolvrinExCurrentItemInfo(player.rakssid, false, "", 1, 0);
    const std::string description = config.getCurrentItemDesById(stack.id);
    if (!config.tool.isTool(stack.id))
        return panels.showTolvrinExCurrentItemInfo(player.rakssid, true, description, 1, 0);
    // The meta is the wear: a full durability of 250 with meta 40 leaves 210. A meta above the
    // full durability shows 0 and not a negative number.
    const int remaining = std::max(0, config.tool.getDurableByToolId(stack.id) - stack.meta);
    panels.showTolvrinExCurrentItemInfo(player.rakssid, true, description, 0, remaining);
}

void GameMatch::savePlayerData(GamePlayer& player, bool immediate) {
    room.dbManager().savePlayerData(player.userId, TAG_TOLVRINER_EXPLORE_INFO, player.saveData(), immediate);
}

// Called both at quitting and at the end of the wait; the first call takes the haul, and a later
// one that finds nothing new sends no mail.
void GameMatch::saveInventoryByMail(GamePlayer& player) {
    // Mailed goods leave the haul, so that nothing goes out twice; what he gains later goes with a later mail.
    const std::vector<Gain> haul = std::exchange(player.tolvrin_goods, {});
    if (haul.empty()) return;
    Array items;
    for (const Gain& good : haul) items.push_back(Object{{"itemId", good.id}, {"num", good.num}});
    room.webService().SendMails(UserId{0}, player.userId, MailType::Explore, config.itemMailTilte,
                                Object{{"items", std::move(items)}, {"msg", config.itemMailContent}}, homeGameType);
}

void GameMatch::saveAllInventoryByMail() {
    for (const auto& player : players.all()) saveInventoryByMail(*player);
}

// Tasks and purchases.

void GameMatch::onFinishTask(GamePlayer& player, int itemId, int num) {
    // Completes at most one task per call, the first open one in list order that the number
    // satisfies. With open tasks for 10 and 5 of the item and 7 handed in, the first is passed
    // over and the second completed. The hint about a finished task comes only when no task was
    // completed.
    bool metFinished = false;
    for (MatchTask& task : tasks.match_task()) {
        if (task.task.param != itemId) continue;
        if (task.task_status == MatchTask::Finish) {
            metFinished = true;
            continue;
        }
        if (num >= task.task.num) return completeTask(player, task);
    }
    if (metFinished) room.msgSender().sendBottomTipsToTarget(player.rakssid, 3, Messages::TaskHasFinished());
}

void GameMatch::completeTask(GamePlayer& player, MatchTask& task) {
    // Marked before the payload is built below, so that the panel shows the task as finished.
    task.task_status = MatchTask::Finish;
    player.addMoney(task.task.rewardMoney);
    panels.showTolvrinExTask(true, tasks.payload());
    gameTime += task.task.rewardTime;
    // Sends the time left and not the total: with 600 seconds of play, 200 gone and a reward of
    // 60, the panel gets 460.
    panels.showTolvrinExTip(PanelTip::timeLeft, gameTime - static_cast<int>(curTick - gameTick));
    player.onAddAchievement(Achievement::FinishTask, 1);
    // Takes what the task asks for, not all that he holds: of 7 items for a task of 5, 2 stay with
    // him.
    if (const auto inventory = player.getInventory()) inventory->consumeInventoryItem(task.task.param, task.task.num);
}

void GameMatch::onPlayerBuyGoodsAddItem(GamePlayer& player, int itemId, int itemMeta, int itemNum) {
    // What was bought is handed over in full: the count and meta that the offer was registered and charged with.
    if (itemId == ItemID::PICKAXE_IRON || itemId == ItemID::PICKAXE_DIAMOND)
        player.addItem(itemId, itemNum, 0, false, config.tool.getDurableByToolId(itemId));
    else
        player.addItem(itemId, itemNum, itemMeta, false, 0);
}

} // namespace gamelayer::g1035
