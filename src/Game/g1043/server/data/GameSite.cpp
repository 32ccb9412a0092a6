/*
 * Runs one arena for two players: who holds which seat, where they wait and spawn, what chest they
 * play for, and how a result is paid out. The constructor takes the row's positions, sets up one
 * random stream for each side and creates the process that belongs to the arena. Seats hold user
 * ids and the player is looked up at each use, so a held seat can still yield no player. A seat's
 * index in the arrays is its number less 1. When the last player leaves, the arena and its process
 * go back to their starting state.
 */
#include "Game/g1043/server/data/GameSite.h"

#include <algorithm>
#include <string_view>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/process/SiteProcess.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::g1043 {
namespace {
namespace stake {

/// The reward record of a chest in the hall's list.
constexpr int chestReward = 3;
/// The spending id of a chest's price is this plus the chest id.
constexpr int stakeSpending = 70000;
/// The platform's kind of message for a hall-wide notice, to every player of one game.
constexpr int noticeMessage = 4;
constexpr std::string_view noticeScope = "game";

} // namespace stake

/// A cell of numbers joined by "#".
std::vector<double> numbersOf(const Field& cell) {
    std::vector<double> numbers;
    for (const auto& number : StringUtil::splitToNumbers(cell.text(), "#")) {
        if (!number) cell.fail("expected numbers joined by \"#\"");
        numbers.push_back(*number);
    }
    return numbers;
}

/// One side's points from its four cells, the n-th point of the n-th number of each.
std::vector<SitePoint> sideOf(const Field& row, std::string_view side) {
    // The side's letter makes the column names: side "a" reads "ax", "ay", "az" and "ayaw".
    const std::string name{side};
    const Field xs = row[name + "x"];
    const std::vector<double> x = numbersOf(xs);
    const std::vector<double> y = numbersOf(row[name + "y"]);
    const std::vector<double> z = numbersOf(row[name + "z"]);
    const std::vector<double> yaw = numbersOf(row[name + "yaw"]);
    if (x.empty()) xs.fail("a side needs a spawn point at least");
    // The x cell sets the count. Without this check the loop below could index past the end of a
    // shorter list.
    for (const std::string_view column : {"y", "z", "yaw"}) {
        const Field cell = row[name + std::string{column}];
        if (numbersOf(cell).size() != x.size())
            cell.fail("expected as many numbers as in " + name + "x: " + std::to_string(x.size()));
    }
    std::vector<SitePoint> points;
    for (std::size_t index = 0; index < x.size(); ++index)
        points.push_back({.position = {x[index], y[index], z[index]}, .yaw = yaw[index]});
    return points;
}

} // namespace

SiteRow SiteRow::read(const Field& row) {
    const Field wait = row["initPos"];
    const std::vector<double> at = numbersOf(wait);
    // A cell "10#64#-5#90" gives the position 10, 64, -5 and the yaw 90.
    if (at.size() != 4) wait.fail("expected x, y, z and yaw joined by \"#\"");
    return {.id = row["id"].integer(),
            .initPos = {.position = {at[0], at[1], at[2]}, .yaw = at[3]},
            .apos = sideOf(row, "a"),
            .bpos = sideOf(row, "b")};
}

// The id is set before the body runs, because the names of the spawn streams are built from it.
GameSite::GameSite(GameMatch& gameMatch, SiteRow row) : match(gameMatch), id(row.id) {
    initWaitPos(row.initPos);
    initRespawnAPos(std::move(row.apos));
    initRespawnBPos(std::move(row.bpos));
    setSiteProcess();
}

// Defined here because destroying the owned process needs its complete type.
GameSite::~GameSite() = default;

void GameSite::initRespawnAPos(std::vector<SitePoint> points) {
    apos = std::move(points);
    // Positions 1 to n as weights: every point alike.
    std::vector<double> weights;
    for (std::size_t position = 1; position <= apos.size(); ++position)
        weights.push_back(static_cast<double>(position));
    match.randomUtil.setRandomSeed();
    match.randomUtil.initRandomSeed(streamOf(Blue), std::move(weights));
}

void GameSite::initRespawnBPos(std::vector<SitePoint> points) {
    bpos = std::move(points);
    std::vector<double> weights;
    for (std::size_t position = 1; position <= bpos.size(); ++position)
        weights.push_back(static_cast<double>(position));
    match.randomUtil.setRandomSeed();
    match.randomUtil.initRandomSeed(streamOf(Red), std::move(weights));
}

void GameSite::setSiteProcess() {
    ownProcess = std::make_unique<SiteProcess>(*this);
}

// Set-up and draw both take the name from here. Arena 3 uses "3a" for Blue and "3b" for Red.
std::string GameSite::streamOf(int side) const {
    return std::to_string(id) + (side == Blue ? "a" : "b");
}

BaseProcess& GameSite::process() const {
    return *ownProcess;
}

// Null for a number that is no seat and for a free seat, so callers must check the result.
std::shared_ptr<GamePlayer> GameSite::getPlayer(int seat) const {
    if (seat != Blue && seat != Red) return nullptr;
    const auto& user = players[static_cast<std::size_t>(seat - 1)];
    return user ? match.players.byUserId(*user) : nullptr;
}

std::vector<std::shared_ptr<GamePlayer>> GameSite::seatedPlayers() const {
    std::vector<std::shared_ptr<GamePlayer>> seated;
    for (const int seat : {Blue, Red}) {
        if (auto player = getPlayer(seat)) seated.push_back(std::move(player));
    }
    return seated;
}

// Compares ids alone, so a seat is found even when the player cannot be looked up. A free seat
// equals no id.
std::optional<int> GameSite::getTeamByRakssId(UserId userId) const {
    for (const int seat : {Blue, Red}) {
        if (players[static_cast<std::size_t>(seat - 1)] == userId) return seat;
    }
    return {};
}

bool GameSite::isOfDuel(UserId userId) const {
    return std::ranges::find(duel, std::optional{userId}) != duel.end();
}

void GameSite::leaveDuel(UserId userId) {
    for (auto& seat : duel) {
        if (seat == userId) seat.reset();
    }
}

void GameSite::canNotRevenge() {
    for (const auto& player : seatedPlayers()) match.packets.sendVortiqGameResultExtra(player->rakssid, false);
}

void GameSite::reset() {
    players = {};
    duel = {};
    resetPicks();
    playernum = 0;
    isRevenge = false;
    chest = ChestConfig::firstChest;
    ownProcess->reset();
}

// The caller must make sure that a seat is free, as the second is taken without a check when the
// first is held.
void GameSite::addPlayer(GamePlayer& player) {
    const std::size_t seat = players[0] ? 1 : 0;
    players[seat] = player.userId;
    picks[seat] = ChestConfig::firstChest;
    ++playernum;
    // A new pair plays for the first chest unless it picks another; only a rematch keeps the stake.
    chest = ChestConfig::firstChest;
    if (ownProcess->isRunning()) ownProcess->teleGamePos(player);
    showGameInfo(0);
    teleSiteInitPos(player);
}

void GameSite::subPlayer(GamePlayer& player) {
    bool wasSeated = false;
    for (auto& seat : players) {
        if (seat != player.userId) continue;
        seat.reset();
        --playernum;
        wasSeated = true;
    }
    // A second call for the same player ends here, so the count is lowered once and his progress
    // is left alone.
    if (!wasSeated) return;
    // Kills held back for a win count only for a win in this arena.
    player.taskController.winProgresses.clear();
    if (playernum <= 0) {
        playernum = 0;
        reset();
    } else {
        showGameInfo(0);
    }
}

void GameSite::teleSiteInitPos(GamePlayer& player) const {
    player.teleportPosWithYaw(initPos.position, initPos.yaw);
}

SitePoint GameSite::randomPos(int side) const {
    if (side != Blue && side != Red) return initPos;
    const std::vector<SitePoint>& points = side == Blue ? apos : bpos;
    // The stream counts from 1, so 3 means the point at index 2. No number, or one outside the
    // list, falls back to the first point, which is there because sideOf refuses an empty side.
    const std::optional<int> drawn = match.randomUtil.get(streamOf(side));
    if (drawn && *drawn >= 1 && static_cast<std::size_t>(*drawn) <= points.size())
        return points[static_cast<std::size_t>(*drawn) - 1];
    return points.front();
}

bool GameSite::isTie() const {
    // Both players must be present, since a missing one counts as 0 kills and two missing ones
    // would otherwise look like a tie.
    return playernum == seatCount && getPlayer(Blue) && getPlayer(Red) && getPlayerKills(Blue) == getPlayerKills(Red);
}

std::optional<int> GameSite::getWiner() const {
    const auto blue = getPlayer(Blue);
    const auto red = getPlayer(Red);
    if (!blue && !red) return {};
    // The winner is a seat that is held, never an empty one.
    if (!blue) return Red;
    if (!red) return Blue;
    // Equal kills go to Red, so a caller that treats a tie differently has to ask isTie first.
    return blue->kills > red->kills ? Blue : Red;
}

std::optional<int> GameSite::doAward() {
    const std::optional<int> winnerSeat = getWiner();
    if (!winnerSeat) return {};
    const auto winner = getPlayer(*winnerSeat);
    // Only added to the player's list here; it reaches the store when his reward document is
    // saved.
    winner->rewards.push_back(Object{{"Id", chest}, {"Count", 1}, {"Type", stake::chestReward}});
    const ChestRow* stake = match.config.chests.getChestById(chest);
    if (stake && !stake->notification.empty()) {
        const Object notice{{"message", stake->notification}, {"params", winner->getDisplayName()}};
        match.room.webService().SendMsg(Array{}, toJson(notice), stake::noticeMessage, stake::noticeScope,
                                        match.config.hallGameType);
    }
    // Whoever took a free seat after the duel began fought nobody here.
    for (const auto& player : seatedPlayers()) {
        if (player != winner && isOfDuel(player->userId)) subDiamonds(*player);
    }
    return winnerSeat;
}

void GameSite::subDiamonds(GamePlayer& player) const {
    // The spending id tells the chests apart: chest 2 is booked as 70002.
    player.consumeDiamonds(stake::stakeSpending + chest, match.config.chests.getChestMoneyById(chest),
                           std::to_string(id));
}

// The stake is the lower of the two picks: 3 against 2 plays for 2. A pick without a chest row is
// set back to the player's last valid one, and the stake then stays as it was for this call, even
// if the other pick changed. Nothing happens until both players are there.
void GameSite::updateChest() {
    const auto blue = getPlayer(Blue);
    const auto red = getPlayer(Red);
    if (!blue || !red) return;
    bool ignored = false;
    for (const int seat : {Blue, Red}) {
        GamePlayer& player = seat == Blue ? *blue : *red;
        int& pick = picks[static_cast<std::size_t>(seat - 1)];
        if (match.config.chests.getChestById(player.chest)) {
            pick = player.chest;
        } else {
            player.chest = pick;
            ignored = true;
        }
    }
    if (!ignored) chest = std::min(picks[0], picks[1]);
}

void GameSite::resetPicks() {
    picks = {ChestConfig::firstChest, ChestConfig::firstChest};
}

int GameSite::getPlayerKills(int seat) const {
    const auto player = getPlayer(seat);
    return player ? player->kills : 0;
}

void GameSite::updateRevenge() {
    const auto blue = getPlayer(Blue);
    const auto red = getPlayer(Red);
    // Both must want the rematch. This only ever sets the flag; reset clears it.
    if (blue && red && blue->revenge && red->revenge) isRevenge = true;
}

void GameSite::showGameInfo(int seconds) const {
    const int redKills = getPlayerKills(Red);
    const int blueKills = getPlayerKills(Blue);
    for (const int seat : {Blue, Red}) {
        // Both get the same kills, but each is told his own seat.
        if (const auto player = getPlayer(seat))
            match.packets.sendVortiq1v1GameData(player->rakssid, seconds, redKills, blueKills, seat);
    }
}

void GameSite::showSelectPanel(bool isOpen) const {
    for (const auto& player : seatedPlayers()) match.packets.sendVortiqShow1v1(player->rakssid, isOpen);
}

} // namespace gamelayer::g1043
