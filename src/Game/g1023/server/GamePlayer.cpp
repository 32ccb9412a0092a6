/*
 * Holds what one contestant carries through a contest: his place, his grades, his guess and his
 * purse. Each teleport to a target goes through teleportPosByRecord, which also derives
 * at_room_id, and the shop is later chosen by that id. Money lives twice, as the host's currency
 * and as the money field; initPlayer pushes the field to the host, and onMoneyChange copies the
 * host's balance back before saveData stores it.
 */
#include "Game/g1023/server/GamePlayer.h"

#include <algorithm>

#include "Game/g1023/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1023 {

namespace {

constexpr int fullFood = 20;
/// A move that ends this close to a room's point, squared, is a move into that room.
constexpr double roomReach = 300;

double squaredDistance(const Vector3& a, const Vector3& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

/// A list or an object of numbered members, as documents keep lists.
std::vector<const Value*> listed(const Value& value) {
    // The result points into the document instead of copying it, so the document has to outlive
    // the list.
    std::vector<const Value*> entries;
    for (const Value& entry : elements(value)) entries.push_back(&entry);
    for (const auto& numbered : members(value)) entries.push_back(&numbered.value());
    return entries;
}

} // namespace

// scorePoints is emptied before reset, because reset writes the KILL entry that has to remain.
void GamePlayer::init() {
    initStaticAttr(0);
    money = 0;
    unlockedCommodities.clear();
    setCurrency(0);
    scorePoints.clear();
    score_all = 0;
    winner_times = 0;
    reset();
    room.reportManager().reportUserEnter(userId);
}

void GamePlayer::reset() {
    setAllowFlyingOn(true);
    scorePoints[ScoreID::KILL] = 0;
    setFoodLevel(fullFood);
    room_id = match.getRoomFormPool(userId);
    guess_room_id = 0;
    grade_list.clear();
    at_room_id = 0;
    cur_grade = 0;
    // This comes last: the teleport sets at_room_id, which the line above would otherwise wipe.
    teleInitPos();
}

void GamePlayer::teleInitPos() {
    teleportPosByRecord({.pos = match.config.initPos, .yaw = 0});
}

void GamePlayer::teleBuildPos() {
    if (const auto target = match.getTargetPos(room_id)) teleportPosByRecord(*target);
}

void GamePlayer::teleportPosByRecord(const TargetPos& target) {
    room.host().sounds().sendPlaySound(rakssid, Sounds::teleport);
    teleportPosWithYaw(target.pos, target.yaw);
    const GameConfig& config = match.config;
    // 300 is a squared distance, so a room matches within about 17.3 units. Rooms are tried before
    // the waiting hall and the first match wins; a point near neither leaves at_room_id as it was.
    for (const BuildRoom& buildRoom : config.targetPos) {
        if (squaredDistance(buildRoom.pos, target.pos) < roomReach) {
            at_room_id = buildRoom.id;
            return;
        }
    }
    if (squaredDistance(config.initPos, target.pos) < roomReach) at_room_id = config.waitingRoomId;
}

void GamePlayer::setAllowFlyingOn(bool sign) {
    setAllowFlying(sign);
}

void GamePlayer::initDataFromDB(const Value& data) {
    // A document without a boolean __first counts as stored. For a new one the values that init
    // set stay, and initPlayer still sends them to the host.
    const Value& first = member(data, "__first");
    if (!(first.is_bool() && first.as_bool())) {
        money = asNumber(member(data, "money")).value_or(0);
        unlockedCommodities.clear();
        for (const Value* pair : listed(member(data, "unlockedCommodities"))) {
            const auto values = listed(*pair);
            // A pair that is too short, or whose two values are not integers, is dropped and the
            // rest still load.
            if (values.size() < 2) continue;
            const auto commodity = asInteger(*values[0]), meta = asInteger(*values[1]);
            if (commodity && meta) unlockedCommodities.push_back({*commodity, *meta});
        }
    }
    initPlayer();
}

void GamePlayer::initPlayer() {
    setCurrency(money);
    setUnlockedCommodities(unlockedCommodities);
}

// The money field is not touched here; it follows through onMoneyChange, which the currency event
// calls.
void GamePlayer::addMoney(double amount) {
    addCurrency(NumberUtil::getIntPart(amount));
}

void GamePlayer::onMoneyChange() {
    money = getCurrency();
}

void GamePlayer::addUnlockedCommodity(int commodity, int meta) {
    unlockedCommodities.push_back({commodity, meta});
}

// Writes the shape that initDataFromDB reads, for example money 250 with unlockedCommodities [[5,
// 1]].
Object GamePlayer::saveData() const {
    Array unlocked;
    for (const host::UnlockedCommodity& entry : unlockedCommodities)
        unlocked.push_back(Array{entry.commodity, entry.meta});
    return {{"money", money}, {"unlockedCommodities", std::move(unlocked)}};
}

void GamePlayer::insertGradeList(int roomId, int grade) {
    const auto found = std::ranges::find(grade_list, roomId, &GradeRecord::room_id);
    if (found != grade_list.end())
        found->grade = grade;
    else
        grade_list.push_back({roomId, grade});
}

std::vector<GradeRecord> GamePlayer::getHighGrade() {
    // Sorts the stored list itself, which is harmless to insertGradeList since that searches by
    // room. Grade 1 for room 2 and grade 2 for room 3 come out as room 3, room 2.
    std::ranges::sort(grade_list, [](const GradeRecord& a, const GradeRecord& b) {
        return a.grade != b.grade ? a.grade > b.grade : a.room_id > b.room_id;
    });
    const auto shown = std::min(grade_list.size(), static_cast<std::size_t>(match.config.gradeFavouriteNum));
    return {grade_list.begin(), grade_list.begin() + static_cast<std::ptrdiff_t>(shown)};
}

int GamePlayer::getCurGrade() const {
    // Grade 1 gives msgShowYourGrade itself and grade 3 the id two above it. The check keeps
    // grades outside the list from reaching some other text.
    return match.config.isGrade(cur_grade) ? Messages::msgShowYourGrade + cur_grade - 1 : 0;
}

void GamePlayer::overGame() {
    room.host().match().sendGameover(rakssid, IMessages::msgGameOver, GameOverCode::GameOver);
}

} // namespace gamelayer::g1023
