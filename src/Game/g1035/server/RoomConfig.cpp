/*
 * Reads the room file into checked ExploreRoom records, then answers where a block lies and what a
 * chest gives. Reading stops at the first bad entry through Field::fail, so the lookups can rely
 * on unique, non-zero room ids. The lookups are const and the loot draws are static, so after
 * reading nothing here changes the configuration, and the randomness comes from the caller.
 */
#include "Game/g1035/server/RoomConfig.h"

#include <algorithm>
#include <set>

#include "engine_base/Random.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1035 {
namespace {

Vector3 position(const Field& field) {
    const std::vector<double> xyz = field.numbers(3);
    return {xyz[0], xyz[1], xyz[2]};
}

/// `[min, max]` of whole numbers, 0 or more, the first not above the second.
std::pair<int, int> range(const Field& field) {
    const int low = field[0].count(), high = field[1].count();
    if (field.size() != 2 || low > high) field.fail("expected [min, max] with min not above max");
    return {low, high};
}

ChestGood readGood(const Field& good) {
    const auto [low, high] = range(good["randomRange"]);
    return {.id = good["id"].integer(), .probability = good["probability"].count(), .numMin = low, .numMax = high};
}

std::vector<Vector3> places(const Field& list) {
    // An absent list reads as empty, so a room needs neither plates nor chests.
    if (!list.exists()) return {};
    return list.list([](const Field& entry) { return position(entry["pos"]); });
}

ExploreRoom readRoom(const Field& room) {
    ExploreRoom read{.id = room["id"].integer(),
                     .startPos = position(room["startPos"]),
                     .size = position(room["size"]),
                     .type = room["type"].integer(),
                     .findblockId = room["findblockId"].integer(),
                     .pressure = places(room["pressure"]),
                     .chest = places(room["chest"])};
    // 0 is what getRoomId answers when no room holds a block, so no real room may use it.
    if (read.id == 0) room["id"].fail("expected a room id other than 0");
    if (room["jumpblock"].exists()) read.jumpblock = position(room["jumpblock"]);
    // Both keys are needed: with just one of them the room has no loot and its chests stay
    // ordinary.
    if (room["range"].exists() && room["items"].exists()) {
        const auto [low, high] = range(room["range"]);
        read.loot = ChestLoot{.numMin = low, .numMax = high, .items = room["items"].list(readGood)};
    }
    return read;
}

bool within(double low, double value, double high) {
    return low <= value && value <= high;
}

} // namespace

// A room that starts at x 10 with size 4 holds 10 to 14, five block positions. Rooms that share a
// face both hold it, and roomAt settles that by file order.
bool ExploreRoom::holds(const Vector3& p) const {
    return within(startPos.x, p.x, startPos.x + size.x) && within(startPos.y, p.y, startPos.y + size.y) &&
           within(startPos.z, p.z, startPos.z + size.z);
}

RoomConfig RoomConfig::read(const Field& file) {
    RoomConfig config;
    config.spaceStart = position(file["spaceStart"]);
    config.spaceEnd = position(file["spaceEnd"]);
    config.rooms = file["roomInfo"].required().list(readRoom);
    config.findblockIdlist = file["findblockIdlist"].required().list(&Field::integer);
    config.boxCount = file["boxCount"].integer();
    std::set<int> ids;
    for (std::size_t i = 0; i < config.rooms.size(); ++i) {
        // The second room with the same id is the one reported. Ids must differ because room finds
        // a room by id alone, and the match remembers discovered rooms by id.
        if (!ids.insert(config.rooms[i].id).second) file["roomInfo"][i]["id"].fail("expected a room id of its own");
    }
    return config;
}

// The pointer leads into the rooms vector, so it must not outlive this configuration.
const ExploreRoom* RoomConfig::roomAt(const Vector3& position) const {
    const auto found = std::ranges::find_if(rooms, [&](const ExploreRoom& room) { return room.holds(position); });
    return found == rooms.end() ? nullptr : &*found;
}

int RoomConfig::getRoomId(const Vector3i& position) const {
    const ExploreRoom* found = roomAt(position);
    return found ? found->id : 0;
}

const ExploreRoom* RoomConfig::room(int id) const {
    const auto found = std::ranges::find(rooms, id, &ExploreRoom::id);
    return found == rooms.end() ? nullptr : &*found;
}

bool RoomConfig::isArea(const Vector3& p) const {
    const Vector3& s = spaceStart;
    const Vector3& e = spaceEnd;
    // With corners at y 0 and y 20, block heights 1 to 21 are inside; with x from 0 to 10, blocks
    // 1 to 9 are.
    return s.x < p.x && p.x < e.x && s.z < p.z && p.z < e.z && s.y < p.y && p.y <= e.y + 1;
}

bool RoomConfig::isFindBlockId(int blockId) const {
    return std::ranges::find(findblockIdlist, blockId) != findblockIdlist.end();
}

int RoomConfig::getRoomFindBlockId(int roomId) const {
    const ExploreRoom* found = room(roomId);
    return found ? found->findblockId : 0;
}

// Draws by weight and discards repeats. The goods lie side by side on a line from 0 to the total,
// each as wide as its weight: weights 2, 0 and 3 give [0, 2), an empty interval and [2, 5). A draw
// of 1 takes the first good and a draw of 3 the third.
std::vector<Gain> RoomConfig::randomItem(Random& random, const std::vector<ChestGood>& items, int numMin, int numMax) {
    const int wanted = random.between(numMin, numMax);
    // A good of weight 0 has an empty interval and can never be drawn. Counting only the others
    // caps the loop, which would otherwise wait forever for a good that cannot come.
    const auto weighted =
        static_cast<int>(std::ranges::count_if(items, [](const ChestGood& good) { return good.probability > 0; }));
    const int total = [&] {
        int sum = 0;
        for (const ChestGood& good : items) sum += good.probability;
        return sum;
    }();
    std::vector<bool> chosen(items.size(), false);
    std::vector<Gain> gained;
    while (static_cast<int>(gained.size()) < std::min(wanted, weighted)) {
        const int drawn = random.between(0, total);
        int start = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int end = start + items[i].probability;
            if (start <= drawn && drawn < end) {
                // A good drawn again adds nothing, and the outer loop draws once more. The same
                // happens when the draw equals the total, which lies in no interval.
                if (!chosen[i]) {
                    chosen[i] = true;
                    gained.push_back({items[i].id, randomItemNum(random, items[i])});
                }
                break;
            }
            start = end;
        }
    }
    return gained;
}

int RoomConfig::randomItemNum(Random& random, const ChestGood& item) {
    // A fixed count takes no number from the random source. Otherwise a range of 3 to 5 adds a
    // draw between 0 and 2 to 3.
    if (item.numMax == item.numMin) return item.numMin;
    return item.numMin + random.between(0, item.numMax - item.numMin);
}

} // namespace gamelayer::g1035
