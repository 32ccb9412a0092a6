/*
 * Turns the map's YAML files into the typed settings of a match and works out the aircraft's line
 * from them. GameConfig::read is the way in: it reads the main file's fields itself and hands each
 * further file to the reader of its part. The readers refuse values that would break the match
 * later, so the code that runs the match can use them without testing again. The points of the
 * flight are drawn afterwards, in the order start, centre, end, since the end follows from the
 * other two.
 */
#include "Game/g1016/server/GameConfig.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_base/value/Field.h"
#include "engine_server/Room.h"
#include "engine_server/util/FileUtil.h"
#include "host/server/HostApi.h"
#include "host/server/ItemApi.h"

namespace gamelayer::g1016 {

namespace {

/// How far a candidate end point may lie outside the start box by rounding.
constexpr double endPointTolerance = 1e-6;

common::Area readBox(const Field& points) {
    return common::Area{points.nonEmptyList(&Field::vector3)};
}

bool isEven(int number) {
    return number % 2 == 0;
}

/// Refuses a loot row that names an item which the host does not know, since a draw of it would give nothing.
void checkItems(const Field& inventory, const host::ItemApi& items) {
    for (const Field& table : inventory.required().entries()) {
        for (const Field& row : table["items"].items()) {
            const Field id = row["id"];
            // A missing or zero stack limit is what marks an item as unknown. The id field itself
            // fails, so the message belongs to the row at fault.
            if (!items.getItemStackLimit(id.integer())) id.fail(fmt::format("no item {} is known", id.integer()));
        }
    }
}

std::vector<Field> rowsOf(const Field& list) {
    std::vector<Field> rows = list.required().items();
    // More rows than phases are accepted, and MapConfig reads just the first five; with four rows
    // it would index past the end of the list.
    if (rows.size() < phaseCount)
        list.fail(fmt::format("expected at least {} rows, found {}", phaseCount, rows.size()));
    return rows;
}

} // namespace

double drawWithin(Random& random, double low, double high) {
    // Rounding inwards keeps the draw between the bounds: 1.2 to 3.7 gives 2 or 3. For 0.2 to 0.8
    // the first whole number, 1, lies above the last, 0, so the answer is 0.2.
    const double first = std::ceil(low), last = std::floor(high);
    if (first > last) return low;
    return static_cast<double>(random.between(static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)));
}

AirplaneConfig AirplaneConfig::read(const Field& airplane) {
    const Field area = airplane["area"];
    AirplaneConfig read{
        .startBox = readBox(area["startPoint"]),
        .centerBox = readBox(area["centerPoint"]),
        .landingBox = readBox(area["landingPoint"]),
        .speeds = {},
    };
    // A centre outside the start box's rectangle may give a line that leaves the box nowhere else.
    const common::Area& start = read.startBox;
    const common::Area& centre = read.centerBox;
    // Only x and z are compared, because getEndPoint takes its height from the top of the start
    // box and does not use the centre's y. A centre box that touches the rim is still accepted.
    if (centre.min.x < start.min.x || centre.max.x > start.max.x || centre.min.z < start.min.z ||
        centre.max.z > start.max.z)
        area["centerPoint"].fail("reaches outside the x-z rectangle of the start box");
    for (const Field& row : airplane["airplane"].required().items())
        read.speeds.insert_or_assign(row["id"].integer(), row["speed"].number());
    // The start of the match looks up speed 1 with at(), which would throw if the id were absent.
    if (!read.speeds.contains(1)) airplane["airplane"].fail("has no aircraft of id 1, which the match flies");
    return read;
}

Vector3 AirplaneConfig::randomStartPoint(Random& random) const {
    const common::Area& box = startBox;
    // Half of the numbers from 1 to 100 are even, so each test is a coin toss. The first chooses
    // between the sides of fixed z and those of fixed x, the second between the lower and the
    // upper side. A start on a lower side takes the box's lowest y, one on an upper side its
    // highest.
    if (isEven(random.between(1, 100))) {
        const double x = drawWithin(random, box.min.x, box.max.x);
        return isEven(random.between(1, 100)) ? Vector3{x, box.min.y, box.min.z} : Vector3{x, box.max.y, box.max.z};
    }
    const double z = drawWithin(random, box.min.z, box.max.z);
    return isEven(random.between(1, 100)) ? Vector3{box.min.x, box.min.y, z} : Vector3{box.max.x, box.max.y, z};
}

Vector3 AirplaneConfig::randomCenterPoint(Random& random) const {
    const double x = drawWithin(random, centerBox.min.x, centerBox.max.x);
    const double y = drawWithin(random, centerBox.min.y, centerBox.max.y);
    const double z = drawWithin(random, centerBox.min.z, centerBox.max.z);
    return {x, y, z};
}

// Works in the x-z plane, on the line z = k * x + b. The start must lie on the rim with exactly
// the box's own bound as its coordinate, as randomStartPoint gives it, because the sides are told
// apart by exact comparison.
Vector3 AirplaneConfig::getEndPoint(const Vector3& start, const Vector3& centre) const {
    const common::Area& box = startBox;
    const auto roundUp = [](const Vector3& point) {
        return Vector3{std::ceil(point.x), std::ceil(point.y), std::ceil(point.z)};
    };
    // A line along the x axis has slope 0, and the division by k below would fail, so its end is
    // simply the opposite side. With x from 0 to 100, a start at x 0 and both z at 40, it ends at
    // x 100, z 40. A centre equal to the start also ends up here.
    if (centre.z == start.z) return roundUp({start.x == box.max.x ? box.min.x : box.max.x, box.max.y, centre.z});
    // A line along the z axis would divide by zero when k is formed.
    if (centre.x == start.x) return roundUp({centre.x, box.max.y, start.z == box.max.z ? box.min.z : box.max.z});

    // Take a box from 0 to 100 both ways, a start at (0, 20) and a centre at (50, 45): k is 0.5
    // and b is 20. At x 100 the line has z 70, which lies within the box; at z 0 and z 100 it has
    // x -40 and 160, which do not. So the end is (100, 70).
    const double k = (centre.z - start.z) / (centre.x - start.x);
    const double b = centre.z - k * centre.x;
    // The candidates in their order; a later one that qualifies replaces an earlier. A line that leaves through a
    // corner may miss every side by rounding: then they are tried again with a tolerance, and the end kept in the box.
    const auto endWithin = [&](double tolerance) -> std::optional<Vector3> {
        const auto within = [tolerance](double value, double low, double high) {
            return low - tolerance <= value && value <= high + tolerance;
        };
        std::optional<Vector3> end;
        for (const double x : {box.min.x, box.max.x}) {
            const double z = k * x + b;
            // The start's own side is left out, or the line could end where it began.
            if (x != start.x && within(z, box.min.z, box.max.z)) end = Vector3{x, box.max.y, z};
        }
        for (const double z : {box.min.z, box.max.z}) {
            const double x = (z - b) / k;
            if (z != start.z && within(x, box.min.x, box.max.x)) end = Vector3{x, box.max.y, z};
        }
        return end;
    };
    // The exact test goes first, so the tolerance matters only when no side qualifies.
    if (const auto end = endWithin(0)) return roundUp(*end);
    const Vector3 end = endWithin(endPointTolerance).value_or(centre);
    // The clamp must come before the rounding: an end at z 100.0000001 in a box up to 100 would
    // otherwise be rounded up to 101. If even the tolerance finds no side, the centre stands in
    // for the end.
    return roundUp({std::clamp(end.x, box.min.x, box.max.x), box.max.y, std::clamp(end.z, box.min.z, box.max.z)});
}

MapConfig MapConfig::read(const Field& map) {
    MapConfig read{
        .poisonArea = {}, .safeSize = {}, .mapSize = map["mapSize"].number(), .mapArea = readBox(map["mapArea"])};
    const std::vector<Field> poison = rowsOf(map["poisonArea"]);
    const std::vector<Field> safe = rowsOf(map["safeArea"]);
    // Each square is measured against the one before, and the first against the map's side. With a
    // map of 500, the sides 300, 200, 200 pass, but 250 after 200 is refused. Equal sides and 0
    // are allowed, though after a 0 only further zeros can follow.
    double before = read.mapSize;
    for (std::size_t phase = 0; phase < phaseCount; ++phase) {
        const Field& row = poison[phase];
        // Read, though the place of a row decides its phase.
        (void)row["id"].number();
        read.poisonArea[phase] = {.damage = row["damage"].number(),
                                  .damageOnTime = row["damageOnTime"].number(),
                                  .moveSpeed = row["moveSpeed"].number()};
        (void)safe[phase]["id"].number();
        const Field size = safe[phase]["size"];
        read.safeSize[phase] = size.number();
        if (read.safeSize[phase] < 0 || read.safeSize[phase] > before)
            size.fail(fmt::format("must lie between 0 and the side of the square before it, {}", before));
        before = read.safeSize[phase];
    }
    return read;
}

ChestConfig ChestConfig::read(const Field& file, const host::ItemApi& items) {
    checkItems(file["inventory"], items);
    return {
        .loot = common::TypedLoot::read(file["inventory"], common::TypedLoot::Extras::Placed),
        .chest = file["chest"].required().list([](const Field& row) {
            // The four numbers are x, y, z and the yaw, whose fraction is cut off.
            const std::vector<double> at = row["initPos"].numbers(4);
            return ConfiguredChest{.pos = VectorUtil::newVector3i(at[0], at[1], at[2]),
                                   .yaw = static_cast<int>(at[3]),
                                   .types = common::TypedLoot::readTypes(row["type"]),
                                   .itemId = row["itemId"].integerOr(BlockID::CHEST)};
        }),
    };
}

AirSupportConfig AirSupportConfig::read(const Field& file, const host::ItemApi& items) {
    checkItems(file["inventory"], items);
    const Field airSupport = file["airSupport"];
    const Field height = airSupport["height"].required();
    // The file may give the two heights in either order: 60, 90 and 90, 60 both search from 90
    // down to 60.
    const int first = height[0].integer(), second = height[1].integer();
    return {
        .loot = common::TypedLoot::read(file["inventory"], common::TypedLoot::Extras::Placed),
        .heightHigh = std::max(first, second),
        .heightLow = std::min(first, second),
        .types = common::TypedLoot::readTypes(airSupport["type"]),
    };
}

// The numbered keys poisonAreaTime1 to poisonAreaTime5 fill the indexes 0 to 4, so phase index k
// uses key k + 1. Of the further files, only those for chests and air drops are checked against
// the host's items.
GameConfig GameConfig::read(Room& room, const Field& config) {
    FileUtil& files = room.fileUtil();
    const host::ItemApi& items = room.host().items();
    return {
        .startPlayers = config["startPlayers"].count(),
        .waitingPlayerTime = config["waitingPlayerTime"].seconds(),
        .gameTime = config["gameTime"].seconds(),
        .gameOverTime = config["gameOverTime"].seconds(),
        .safeAreaTime = config["safeAreaTime"].seconds(),
        .poisonAreaTime = {config["poisonAreaTime1"].seconds(), config["poisonAreaTime2"].seconds(),
                           config["poisonAreaTime3"].seconds(), config["poisonAreaTime4"].seconds(),
                           config["poisonAreaTime5"].seconds()},
        .airSupportTime = config["airSupportTime"].seconds(),
        .horizontalSpeed = config["horizontalSpeed"].number(),
        .verticalSpeed = config["verticalSpeed"].number(),
        .initPosArea = config["initPosArea"].nonEmptyList(
            [](const Field& row) { return SpawnArea{.id = row["id"].integer(), .area = readBox(row["area"])}; }),
        .initPos = config["initPos"].vector3(),
        .medicinePack = config["medicinePack"].number(),
        .medicinePotion = config["medicinePotion"].number(),
        .chest = ChestConfig::read(files.getConfigFromYml("chest"), items),
        .vehicle = common::WorldVehicles::read(files.getConfigFromYml("vehicle")["vehicle"]),
        .airplane = AirplaneConfig::read(files.getConfigFromYml("airplane")),
        .airSupport = AirSupportConfig::read(files.getConfigFromYml("airsupport"), items),
        .map = MapConfig::read(files.getConfigFromYml("map")),
        .weapon =
            common::GunSettings::read(files.getConfigFromYml("weapon")["weapon"], common::GunSettings::defaultBulletId),
    };
}

} // namespace gamelayer::g1016
