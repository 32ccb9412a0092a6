/*
 * Drives a capture-the-flag match as a state machine on one timer, from loading the map to the
 * reset that leads into the next match. The constructor reads the configuration and hands it to
 * the host. After that onTick records the tick and runs the check of the current phase, and each
 * check compares the tick with the one stored when its phase began. At the start of play a scene
 * is drawn and the team table rebuilt from it, so classes, teams and teleports have to follow in
 * that order. A match ends by time or by full flag stations, and both ways meet in doGameOver,
 * which acts only while the match is running.
 */
#include "Game/g1022/server/GameMatch.h"

#include <algorithm>

#include "Game/common/phase/Countdown.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/inventory/MerchantUtil.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/pay/WalletUtils.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/DialogApi.h"
#include "host/server/HostApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/MatchApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/ShopApi.h"

namespace gamelayer::g1022 {

using namespace IMessages;

namespace {

std::vector<Scene> makeScenes(const std::vector<SceneRecord>& records) {
    std::vector<Scene> scenes;
    scenes.reserve(records.size());
    for (const SceneRecord& record : records) scenes.emplace_back(record);
    return scenes;
}

} // namespace

// Members are built in the order of their declaration: config first, then room, and scenes later.
// That is why the file utility comes from the parameter matchRoom, as room is not bound yet, and
// why config.scenes can already be read for the scenes.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : config(GameConfig::read(matchRoom.fileUtil(), configFile)), room(matchRoom), scenes(makeScenes(config.scenes)) {
    room.host().require<host::ItemSkillApi>();
    room.host().require<host::DialogApi>();
    registerListeners();
    // The host learns the map in the order in which it is read: money and goods, the class figures, the skills.
    prepareCommoditys();
    prepareOccupations();
    prepareSkills();
    config.shop.prepareShop(room.engineWorld());
    // The timer starts only after the listeners are registered and the goods, figures, skills and
    // shop are handed over, so the first tick finds them in place.
    initMatch();
    room.engineWorld().stopWorldTime();
    room.gameServer().setInitPos(config.initPos);
}

// The names are literals, so the returned view stays valid for good. A value outside the
// enumeration gives an empty view.
std::string_view GameMatch::phase() const {
    switch (curStatus) {
        case Status::Init: return "Init";
        case Status::Waiting: return "Waiting";
        case Status::Prepare: return "Prepare";
        case Status::SelectRole: return "SelectRole";
        case Status::Running: return "Running";
        case Status::GameOver: return "GameOver";
        case Status::Reset: return "Reset";
    }
    return {};
}

// Both ready flags start out false, so the Waiting phase does nothing until one of them is set.
void GameMatch::initMatch() {
    gameTimeTask.start();
    curStatus = Status::Waiting;
}

void GameMatch::prepareCommoditys() {
    // The goods below name their currency by coinId, so the coin mappings are registered ahead of
    // them.
    WalletUtils::addCoinMappings(room.host().shop(), config.coinMapping);
    const MerchantUtil merchants{room.host().shop()};
    for (const CommodityRow& row : config.commoditys) {
        merchants.addCommodity(row.groupId, row.type,
                               {.itemId = row.id,
                                .itemMeta = row.meta,
                                .itemNum = row.num,
                                .coinId = row.coinId,
                                .price = row.price,
                                .desc = row.desc,
                                .notify = 0,
                                .image = row.image});
    }
}

void GameMatch::prepareOccupations() {
    for (const auto& [id, occupation] : config.occupations) {
        const EntityId npc = room.engineWorld().addActorNpc(occupation.initPos, occupation.yaw, occupation.actor,
                                                            EngineWorld::figure([&occupation](host::NpcEntity& figure) {
                                                                figure.setHeadName(occupation.name);
                                                                figure.setSkillName(idle);
                                                            }));
        // Stores the address of the row inside config. It stays valid because config is const and
        // lives as long as the match, and map nodes do not move.
        occNpcs.insert_or_assign(npc, &occupation);
    }
}

void GameMatch::prepareSkills() {
    auto& skillHost = room.host().require<host::ItemSkillApi>();
    for (const common::SkillEffectRecord& effect : config.skillEffects.skillEffects)
        skillHost.addSkillEffect(common::SkillEffectConfig::newSkillEffect(effect));
    for (const common::SkillRecord& skill : config.skills.skills)
        skillHost.addSkillItem(config.skills.newSkillItem(skill));
}

// Draws a scene only when none has been set. The choice then stays until doStartGame draws again,
// so between two matches this still returns the scene of the last one.
Scene& GameMatch::getCurGameScene() {
    if (!curGameScene) curGameScene = &scenes.randomScene(room.random());
    return *curGameScene;
}

// The pointer leads into the teams map, which assginTeam clears at every start. Look the team up
// again by id instead of keeping the pointer into the next match.
GameTeam* GameMatch::findTeam(int id) {
    const auto found = teams.find(id);
    return found == teams.end() ? nullptr : &found->second;
}

// The tick.

void GameMatch::onTick(Ticks ticks) {
    // Has to come first: the checks below and getGameRunningTime measure against curTick.
    curTick = ticks;
    // Each step sees what the one before changed, so a phase that ends lets the next begin in this tick.
    if (curStatus == Status::Waiting) ifWaitingEnd();
    if (curStatus == Status::Prepare) ifPrepareEnd();
    if (curStatus == Status::SelectRole) ifSelectRoleEnd();
    if (curStatus == Status::Running) ifRunningEnd();
    if (curStatus == Status::GameOver) ifGameOverEnd();
    // By now this tick's Waiting check has passed, so after a reset the new wait begins with the
    // next tick.
    if (curStatus == Status::Reset) ifResetEnd();
}

void GameMatch::ifWaitingEnd() {
    // A one-time signal: it is used up here and stamps the start of the wait, so the waiting time
    // counts from this tick and not from an earlier match.
    if (isFirstReady) {
        isFirstReady = false;
        isReady = true;
        waitingTick = curTick;
    }
    if (!isReady) return;
    // Enough players start the match at once, without sitting out the waiting time.
    if (players.count() >= config.startPlayers) return prepareGame();
    const int remaining = config.waitingTime - static_cast<int>(curTick - waitingTick);
    if (remaining > 0) return;
    // Restarts the wait, so the notices repeat once per period. With waitingTime 30 and a start at
    // tick 100, tick 129 leaves 1 second, tick 130 sends the notices, and the next ones follow at
    // tick 160.
    waitingTick = curTick;
    room.msgSender().sendMsg(msgWaitPlayer());
    room.msgSender().sendMsg(msgGamePlayerNum(players.count(), config.startPlayers));
    room.msgSender().sendMsg(Messages::longWaitingHint());
}

void GameMatch::prepareGame() {
    curStatus = Status::Prepare;
    prepareTick = curTick;
    room.msgSender().sendMsg(msgCanStartGame());
    room.msgSender().sendMsg(msgGameStartTimeHint(config.prepareTime));
}

void GameMatch::ifPrepareEnd() {
    const int remaining = config.prepareTime - static_cast<int>(curTick - prepareTick);
    if (remaining > 0 && remaining <= common::lastSeconds)
        common::countAloud(room, remaining, msgGameStartTimeHint(remaining));
    // A full server skips the rest of the countdown. Otherwise it runs out: with prepareTime 30
    // and a start at tick 50, the class selection begins at tick 80.
    if (remaining <= 0 || players.count() >= room.playerManager().getMaxPlayer()) startSelectRole();
}

void GameMatch::startSelectRole() {
    curStatus = Status::SelectRole;
    selectRoleTick = curTick;
    room.rewardManager().startGame();
    ++matchNumber;
    // Besides moving the player, this sets his isInGame, which sendAllPlayerTeamInfo later filters
    // by.
    for (const auto& player : players.all()) player->teleSelectRole();
    room.msgSender().sendMsg(Messages::msgSelectRole(config.selectRoleTime));
    room.host().match().sendStartGame(players.count());
    room.host().match().sendGameStatus(everyone, GameStatus::Running);
}

void GameMatch::ifSelectRoleEnd() {
    const int remaining = config.selectRoleTime - static_cast<int>(curTick - selectRoleTick);
    if (remaining > 0 && remaining <= common::lastSeconds)
        common::countAloud(room, remaining, Messages::msgSelectRoleTime(remaining));
    // Reminds those still without a class every ten seconds. With selectRoleTime 30 that is at 30,
    // 20, 10 and 0 seconds left; the first falls in the tick that opens the phase, because onTick
    // goes straight on to this check.
    if (remaining >= 0 && remaining % 10 == 0) {
        for (const auto& player : players.where([](const GamePlayer& each) { return each.occupationId == 0; }))
            room.msgSender().sendBottomTipsToTarget(player->rakssid, common::tipSeconds, Messages::msgNoRoleHint());
    }
    if (remaining <= 0) doStartGame();
}

// The order matters. The scene is drawn first because its record supplies the teams, the teams are
// dealt before the teleport because teleScenePos goes to the team's spawn, and the score line is
// built from the new teams.
void GameMatch::doStartGame() {
    curStatus = Status::Running;
    runningTick = curTick;
    // Drawn directly, since getCurGameScene would hand back the scene of the previous match.
    curGameScene = &scenes.randomScene(room.random());
    room.msgSender().sendMsg(Messages::selectMapHint(TextFormat::getTipType(curGameScene->record.name)));
    selectNormalOcc();
    assginTeam();
    curGameScene->prepareMerchants(*this);
    for (const auto& player : players.all()) player->teleScenePos();
    sendScoreLine();
}

void GameMatch::ifRunningEnd() {
    // The first call comes in the same tick as doStartGame, so elapsed begins at 0.
    const int elapsed = getGameRunningTime();
    const int remaining = config.gameTime - elapsed;
    getCurGameScene().onTick(*this, elapsed);
    // A gate's teleport may have ended the match through a hand-in.
    if (!isGameRunning()) return;
    for (const auto& player : players.all()) {
        // The result is empty in seconds that pay nothing for this class, so most of the time
        // nothing is added.
        if (const auto pay = config.getMoneyOutput(elapsed, player->occupationId))
            player->addItem(pay->itemId, pay->num, pay->meta);
    }
    skills.onTick();
    // A skill's kill may have emptied the last station's team, or a death its carrier's hand.
    if (!isGameRunning()) return;
    // Full minutes only: with gameTime 1200 the first notice says 20 minutes at the very start,
    // and the last says 1 minute at 60 seconds left.
    if (remaining > 0 && remaining % 60 == 0) room.msgSender().sendMsg(msgGameEndTimeHint(remaining / 60, UNIT_MINUTE));
    if (remaining > 0 && remaining <= common::lastSeconds)
        common::countAloud(room, remaining, msgGameEndTimeHint(remaining));
    if (remaining >= 0 && remaining % 30 == 0) {
        for (const auto& player : players.all()) player->onGetFlagAfterHint();
    }
    if (remaining <= 0) doGameOver();
}

void GameMatch::ifGameOverEnd() {
    const int remaining = config.gameOverTime - static_cast<int>(curTick - gameOverTick);
    // Sent ahead of the check, so the tick that resets the match still shows a remaining time of
    // 0.
    room.msgSender().sendBottomTips(common::tipSeconds, msgGameOverHint(remaining));
    if (remaining <= 0) resetGame();
}

void GameMatch::resetGame() {
    // With the phase no longer SelectRole, each player's reset below takes him to the initial
    // position and not to the class selection.
    curStatus = Status::Reset;
    for (auto& [id, team] : teams) team.reset();
    for (const auto& player : players.all()) player->reset();
    room.host().match().resetMap();
    // Unlike a plain clear, what the live skills changed is taken back: it would last into the next matches.
    skills.removeAllSkills();
    room.msgSender().sendMsg(msgGameResetHint());
    // A blank tip in place of the score line.
    room.msgSender().sendTopTips(1, Message::literal(" "));
    room.host().match().sendGameStatus(everyone, GameStatus::Waiting);
    room.host().match().sendResetGame(players.count());
}

void GameMatch::ifResetEnd() {
    curStatus = Status::Waiting;
    // Makes the next Waiting check stamp a new start. Without it the wait would be measured from
    // the waitingTick of the match just finished.
    isFirstReady = true;
}

// The start.

void GameMatch::selectNormalOcc() {
    // The fallback class is the one with the id defaultOccupation, or else that of the figure with
    // the lowest entity id. If there are no figures, the players stay without a class.
    const OccupationRow* normal = nullptr;
    for (const auto& [npc, occupation] : occNpcs) {
        if (occupation->id == defaultOccupation) normal = occupation;
    }
    if (!normal && !occNpcs.empty()) normal = occNpcs.begin()->second;
    if (!normal) return;
    for (const auto& player : players.where([](const GamePlayer& each) { return each.occupationId == 0; }))
        onPlayerSelected(*player, *normal);
}

void GameMatch::onPlayerSelected(GamePlayer& player, const OccupationRow& occupation) const {
    if (player.occupationId != 0) {
        room.msgSender().sendTopTipsToTarget(player.rakssid, common::tipSeconds, Messages::selectRoleAgain());
        return;
    }
    // The player keeps this address as his config, so the row must be one that lives in the
    // match's configuration, never a temporary copy.
    player.onSelectRole(&occupation);
    room.msgSender().sendMsgToTarget(player.rakssid, Messages::selectRoleHint(occupation.displayName));
}

// Deals the players out in random order, each to the team that is smallest at that moment, which
// keeps the sizes even. Clearing the map ends the life of the old teams, so pointers to them must
// be gone by now.
void GameMatch::assginTeam() {
    teams.clear();
    for (const auto& [id, record] : curGameScene->record.teams) teams.emplace(id, GameTeam{record});
    constexpr int mostDraws = 300;
    int left = players.count();
    for (int draw = 0; draw < mostDraws && left > 0; ++draw, --left) {
        // Picks the chosen-th player among those without a team. With A, B and C, a draw of 2 out
        // of 3 takes B; the next draw of 2 out of 2 counts A and C and takes C; A comes last.
        const int chosen = room.random().between(1, left);
        int counted = 0;
        for (const auto& player : players.all()) {
            // The count goes up only for players without a team, because the first condition
            // short-circuits for the others.
            if (player->teamId != 0 || ++counted != chosen) continue;
            player->setTeam(getMinPlayerTeam());
            break;
        }
    }
    // Whoever is left after 300 draws joins in list order, still into the smallest team.
    for (const auto& player : players.where([](const GamePlayer& each) { return each.teamId == 0; }))
        player->setTeam(getMinPlayerTeam());
    sendAllPlayerTeamInfo();
}

// On a tie the lowest id wins, since only a strictly smaller team replaces the one found: sizes 2,
// 1, 1 give the second team. Without teams the result is null, which setTeam accepts.
GameTeam* GameMatch::getMinPlayerTeam() {
    GameTeam* smallest = nullptr;
    for (auto& [id, team] : teams) {
        if (!smallest || team.curPlayers < smallest->curPlayers) smallest = &team;
    }
    return smallest;
}

void GameMatch::sendAllPlayerTeamInfo() const {
    Array info;
    for (const auto& player : players.where([](const GamePlayer& each) { return each.isInGame; }))
        info.push_back(Object{{"userId", player->userId.value()}, {"teamId", player->teamId}});
    room.host().match().sendPlayerTeamInfo(toJson(info));
}

// The end.

void GameMatch::ifGameOverByFlag() {
    if (!isGameRunning()) return;
    std::map<int, int> emptyStations;
    // A full station adds 0 but still creates its team's entry. So a team with one full and one
    // empty station counts 1, a team with both full counts 0 and ends the match, and a team
    // without stations has no entry and cannot end it.
    for (const GameFlagStation& station : getCurGameScene().flagStations)
        emptyStations[station.record.teamId] += station.hasFlag ? 0 : 1;
    if (std::ranges::any_of(emptyStations, [](const auto& entry) { return entry.second == 0; })) doGameOver();
}

void GameMatch::doGameOver() {
    if (!isGameRunning()) return;
    // Set before the scene is reset, so a further call to doGameOver or ifGameOverByFlag returns
    // at its guard and the rewards are handed out once.
    curStatus = Status::GameOver;
    gameOverTick = curTick;
    getCurGameScene().reset(*this);
    const auto ranking = sortPlayerRank();
    // With nobody to rank there is nothing to reward or report, but the phase has changed already
    // and runs its course.
    if (ranking.empty()) return;
    doReward(ranking);
    doReport(ranking);
}

void GameMatch::sendScoreLine() const {
    room.msgSender().sendTopTips(config.gameTime, Message::literal(msgScore()));
}

std::string GameMatch::msgScore() const {
    std::string line;
    const int teamCount = static_cast<int>(teams.size());
    for (const auto& [id, team] : teams) {
        line += team.color() + team.record.name + " : " + toText(team.score);
        // Peers expect the separator to be left out after the team whose id is the number of teams.
        if (id != teamCount) line += std::string{TextFormat::colorWrite} + " - ";
    }
    return line;
}

} // namespace gamelayer::g1022
