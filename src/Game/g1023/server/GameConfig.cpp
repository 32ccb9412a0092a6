/*
 * Turns the map's YAML files into one GameConfig and answers the contest's later questions about
 * grades, landing points and merchants. GameConfig::read works in dependency order: the hall size
 * shapes the rooms' boxes, the number of rooms bounds the waiting hall's id, and both decide which
 * rooms a merchant may serve. Entries that break a rule are reported through Field::fail at the
 * place where they stand. Reading also places the merchants in the room, while block hardness and
 * the players' merchant lists are applied by separate calls once the configuration exists.
 */
#include "Game/g1023/server/GameConfig.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine_base/Random.h"
#include "engine_base/value/Field.h"
#include "engine_server/util/FileUtil.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"

namespace gamelayer::g1023 {

namespace {

/// The block ids that take the configured hardness.
constexpr int firstBlockId = 1;
constexpr int lastBlockId = 256;
/// The margin, in blocks, by which a room's box reaches beyond its hall on every side.
constexpr double hallMargin = 15;

// Takes x, y and z from the first three numbers of the field, in that order.
Vector3 vectorOf(const Field& field) {
    const std::vector<double> values = field.numbers(3);
    return {values[0], values[1], values[2]};
}

/// The hall with its margin. The hall stands on its point on the first two axes and is centred on it on the third.
common::Area buildHallArea(const Vector3& pos, const Vector3& size) {
    // For example, pos (10, 5, 20) and size (40, 20, 30) give the centre (30, 15, 20) and the
    // halves (35, 25, 30), so the box runs from (-5, -10, -10) to (65, 40, 50). On x that is the
    // hall's 10 to 50 with 15 added at both ends.
    const Vector3 centre{pos.x + size.x / 2, pos.y + size.y / 2, pos.z};
    const Vector3 half{size.x / 2 + hallMargin, size.y / 2 + hallMargin, size.z / 2 + hallMargin};
    return common::Area{{{centre.x - half.x, centre.y - half.y, centre.z - half.z},
                         {centre.x + half.x, centre.y + half.y, centre.z + half.z}}};
}

std::vector<BuildRoom> readRooms(const Field& list, const Vector3& hallSize) {
    std::vector<BuildRoom> rooms;
    for (const Field& entry : list.nonEmptyItems()) {
        // Rooms are found both by id and by place in the list.
        const int id = entry["id"].integer();
        // Ids must run 1, 2, 3 without gaps or repeats, because getTargetPos and the match's check
        // on builders read element id - 1. At the third entry two rooms are stored, so only id 3
        // passes.
        if (id != static_cast<int>(rooms.size()) + 1)
            entry["id"].fail(fmt::format("expected {}, the room's place in the list", rooms.size() + 1));
        const Field offset = entry["offset"];
        // The size is tested before the three elements are indexed below. They are read as counts
        // because getTargetPos draws between -offset and offset, which needs an offset of 0 or
        // more; 0 pins that axis.
        if (offset.size() != 3) offset.fail("expected 3 whole numbers, 0 or more");
        const Vector3 pos = vectorOf(entry["pos"]);
        rooms.push_back({.id = id,
                         .pos = pos,
                         .offset = {offset[0].count(), offset[1].count(), offset[2].count()},
                         .yaw = entry["yaw"].number(),
                         .area = buildHallArea(pos, hallSize)});
    }
    return rooms;
}

// The position in the list is the grade: the first entry is the worth of grade 1, and the length
// of the list sets the highest grade that isGrade accepts.
std::vector<double> readGradeList(const Field& list) {
    std::vector<double> worth;
    for (const Field& grade : list.nonEmptyItems()) worth.push_back(grade["score"].number());
    return worth;
}

// Equal ends are allowed and leave a single topic. The order matters because the match draws
// between the two, and the first also serves as its topic while none is drawn.
std::pair<int, int> readQuestionRange(const Field& range) {
    if (range.size() != 2) range.fail("expected 2 whole numbers, the first and the last topic");
    const int first = range[0].integer(), last = range[1].integer();
    if (first > last) range.fail("expected the first topic to come before the last");
    return {first, last};
}

} // namespace

MerchantConfig MerchantConfig::read(Room& room, const Field& config, int roomCount, int waitingRoomId) {
    MerchantConfig merchants{.coinMapping = config["coinMapping"].required().list(&CoinMapping::read), .merchants = {}};
    const Field store = config["store"].required();
    const Field goods = store["goods"].required();
    int index = 0;
    for (const Field& place : store["initPos"].required().items()) {
        const int roomId = place["sp_room_id"].integer();
        // With 8 rooms and a waiting hall numbered 100, the ids 1 to 8 and 100 pass, while 0, 9
        // and 101 fail.
        if ((roomId < 1 || roomId > roomCount) && roomId != waitingRoomId)
            place["sp_room_id"].fail("expected the id of a room or of the waiting hall");
        // A fourth value, such as a yaw, may stand in the list; it is not read.
        const std::vector<double> pos = place["pos"].numbers(3);
        // Every merchant stands facing the same way, without a name, and shows every goods of the file.
        merchants.merchants.emplace_back(room, Vector3{pos[0], pos[1], pos[2]}, 0, "", roomId, ++index);
        // The call above has already raised index, so the goods go under the number of the
        // merchant just placed, counting from 1.
        common::addCommodities(room, index, goods);
    }
    return merchants;
}

void MerchantConfig::prepareStore(Rakssid rakssid) const {
    for (const common::GameMerchant& merchant : merchants) merchant.syncPlayer(rakssid);
}

// Searches in file order, so the earlier place wins when two merchants serve one room. The result
// is null when none does, and otherwise points into the vector, so it must not be kept across a
// change to that vector.
const common::GameMerchant* MerchantConfig::merchantOf(int roomId) const {
    const auto found = std::ranges::find(merchants, roomId, &common::GameMerchant::roomId);
    return found == merchants.end() ? nullptr : &*found;
}

GameConfig GameConfig::read(Room& room, const Field& config) {
    const FileUtil& files = room.fileUtil();
    const Vector3 initPos = vectorOf(config["initPos"].required());
    common::ShopList shop = common::ShopList::read(files.getConfigFromYml("shop")["shop"]);
    // The rooms come before the merchants, which serve them.
    const Vector3 hallSize = vectorOf(config["buildHallSize"].required());
    std::vector<BuildRoom> rooms = readRooms(config["targetPos"].required(), hallSize);
    const int roomCount = static_cast<int>(rooms.size());
    const int waitingRoomId = config["waitingRoomId"].integer();
    // An id within the rooms' range would make the waiting hall look like a building room, both to
    // the merchants' check and to the match, which takes ids from this one up as outside the
    // rooms.
    if (waitingRoomId <= roomCount)
        config["waitingRoomId"].fail(fmt::format("expected a number above {}, the last room's id", roomCount));
    MerchantConfig merchant = MerchantConfig::read(room, files.getConfigFromYml("merchant"), roomCount, waitingRoomId);
    const int startPlayers = config["startPlayers"].integer();
    if (startPlayers < 1) config["startPlayers"].fail("expected a whole number above 0");
    return {
        .initPos = VectorUtil::newVector3i(initPos.x, initPos.y, initPos.z),
        .shop = std::move(shop),
        .merchant = std::move(merchant),
        .prepareTime = config["prepareTime"].seconds(),
        .readyToStartTime = config["readyToStartTime"].seconds(),
        .buildTime = config["buildTime"].seconds(),
        .buildOverInterval = config["buildOverInterval"].seconds(),
        .gradeTime = config["gradeTime"].seconds(),
        .gradeIntervalTime = config["gradeIntervalTime"].seconds(),
        .gradeOverIntervalTime = config["gradeOverIntervalTime"].seconds(),
        .guessTime = config["guessTime"].seconds(),
        .guessOverIntervalTime = config["guessOverIntervalTime"].seconds(),
        .gameOverTime = config["gameOverTime"].seconds(),
        .startPlayers = startPlayers,
        .targetPos = std::move(rooms),
        .buildHallSize = hallSize,
        .questionRange = readQuestionRange(config["questionRange"].required()),
        .gradeAverage = config["gradeAverage"].number(),
        .gradeList = readGradeList(config["gradeList"].required()),
        .guessRightReward = config["guessRightReward"].number(),
        .gradeFavouriteNum = config["gradeFavouriteNum"].count(),
        .waitingRoomId = waitingRoomId,
        .blockHardness = config["blockHardness"].number(),
    };
}

// With six grades, 1 to 6 pass, while 0, 7 and 2.5 fail; the comparison with the truncated value
// is what rejects fractions. NaN fails the first comparison.
bool GameConfig::isGrade(double grade) const {
    return grade >= 1 && grade <= static_cast<double>(gradeList.size()) && grade == std::trunc(grade);
}

// The test has to come before the cast, since converting a negative or far too large double to an
// unsigned integer is undefined. Grade 1 reads element 0.
double GameConfig::getGradeScore(double grade) const {
    // Grades come from the host unchecked.
    return isGrade(grade) ? gradeList[static_cast<std::size_t>(grade) - 1] : 0;
}

// Each axis gets its own draw, in the order x, y, z, so one generator state gives one point. With
// x at 50 and an offset of 2, the landing x lies from 48 to 52. The yaw is not spread.
std::optional<TargetPos> GameConfig::getTargetPos(int roomId, Random& random) const {
    if (roomId < 1 || roomId > static_cast<int>(targetPos.size())) return std::nullopt;
    const BuildRoom& target = targetPos[static_cast<std::size_t>(roomId) - 1];
    const auto spread = [&random](int offset) { return random.between(-offset, offset); };
    const int dx = spread(target.offset.x), dy = spread(target.offset.y), dz = spread(target.offset.z);
    return TargetPos{.pos = VectorUtil::newVector3i(target.pos.x + dx, target.pos.y + dy, target.pos.z + dz),
                     .yaw = target.yaw};
}

// The last id is included, which makes 256 calls with the same value; ids outside that range keep
// what they had.
void GameConfig::prepareBlockHardness(Room& room) const {
    host::RulesApi& rules = room.host().require<host::RulesApi>();
    for (int blockId = firstBlockId; blockId <= lastBlockId; ++blockId) rules.setBlockAttr(blockId, blockHardness);
}

} // namespace gamelayer::g1023
