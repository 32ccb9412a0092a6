/*
 * Places guns in the world wave by wave, for each weapon area by its own totals, type ranges and
 * quality quotas. The load must run as qualities, areas, positions: the positions are attached to
 * areas already read, and the last step checks the qualities and places wave 1. A later wave comes
 * through randomSupply, which draws the guns, lays them on free positions and clears the blocks
 * there. Each area's pool of free positions shrinks over the waves, so no position is used twice
 * after a load. Much of the checking at load is there because the draws repeat until they fit and
 * would otherwise not end.
 */
#include "Game/g1043/server/config/WeaponSupplyConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numeric>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/config/GunConfig.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/World.h"

namespace gamelayer::g1043 {
namespace {

/// One entry per wave joined by "#".
std::vector<int> readWaves(const Field& cell, std::size_t waves) {
    std::vector<int> entries;
    for (const std::string& part : StringUtil::split(cell.required().text(), "#")) {
        const auto number = toNumber(part);
        if (!number || *number < 0 || *number != std::trunc(*number) || *number > 1e6)
            cell.fail("expected whole numbers of 0 or more joined by \"#\"");
        entries.push_back(static_cast<int>(*number));
    }
    // More entries than waves are accepted. With two times in the match's list there are three
    // waves, so "10#8#6" is enough and "10#8" fails.
    if (entries.size() < waves)
        cell.fail("expected an entry for each of the " + std::to_string(waves) +
                  " waves: one and one more for each time of \"creatSupplyTime\"");
    return entries;
}

/// "#" counts as 0.
int readCount(const Field& cell) {
    return cell.hasValue() ? cell.count() : 0;
}

/// The entry of a wave counted from 1; none beyond the list.
std::optional<int> waveEntry(const std::vector<int>& entries, int wave) {
    if (wave < 1 || static_cast<std::size_t>(wave) > entries.size()) return {};
    return entries[static_cast<std::size_t>(wave) - 1];
}

/// Its block is taken by truncating toward zero.
double coordinate(const Field& cell) {
    const double read = cell.required().number();
    // The bound also keeps the later casts to int in removeBlock within range.
    if (std::abs(read) > 1e9) cell.fail("expected a coordinate within the world");
    return read;
}

int qualityOf(const GunRow& gun) {
    // A gun without a quality counts as General, both for the quotas and for the check of the
    // quality table.
    return gun.quality.value_or(Quality::General);
}

} // namespace

void WeaponSupplyConfig::initQuality(GameMatch&, const Field& rows) {
    // Kept so that checkQualities, which runs only after the positions are read, can still report
    // its failure on this table.
    qualityRows = rows;
    Qualitys.clear();
    for (const Field& row : rows.entries()) {
        WeaponQualityRow read{.id = row["id"].required().integer(),
                              .effect = row["effect"].hasValue() ? row["effect"].text() : std::string{},
                              .image = row["image"].hasValue() ? row["image"].text() : std::string{}};
        if (!Qualitys.emplace(read.id, read).second) row["id"].fail("another row has this quality");
    }
}

void WeaponSupplyConfig::initArea(GameMatch& match, const Field& rows) {
    Areas.clear();
    Pool.clear();
    // Wave 1 is placed at load, and each time in the list brings one more.
    const std::size_t waves = match.config.randomWeaponTime.size() + 1;
    // The order must match WeaponArea::lyingTypes, since the same index picks the name here and
    // the gun type in the draws.
    static constexpr std::array<std::string_view, 4> typeNames{"rifle", "pistol", "snipe", "bazooka"};
    for (const Field& row : rows.entries()) {
        WeaponArea area{.id = row["id"].required().integer(),
                        .totalNum = readWaves(row["totalNum"], waves),
                        .epicNum = readWaves(row["epicNum"], waves),
                        .legendNum = readWaves(row["legendNum"], waves)};
        for (std::size_t type = 0; type < typeNames.size(); ++type) {
            const std::string name{typeNames[type]};
            area.ranges[type] = {readCount(row[name + "Min"]), readCount(row[name + "Max"])};
            if (area.ranges[type].min > area.ranges[type].max) row[name + "Max"].fail("is below the minimum");
        }
        const int mins = std::accumulate(area.ranges.begin(), area.ranges.end(), 0,
                                         [](int sum, const WeaponArea::Range& range) { return sum + range.min; });
        const int maxes = std::accumulate(area.ranges.begin(), area.ranges.end(), 0,
                                          [](int sum, const WeaponArea::Range& range) { return sum + range.max; });
        // Every entry is checked, even one beyond the waves in use. With ranges 2-4, 1-3, 0-1 and
        // 0-1 a total must lie between 3 and 9; outside that, the loop in randomGunType would
        // never reach it. A missing epic or legendary entry cannot occur for a needed wave and
        // counts as 0 for a surplus one.
        for (std::size_t wave = 0; wave < area.totalNum.size(); ++wave) {
            const int total = area.totalNum[wave];
            const std::string which = "wave " + std::to_string(wave + 1);
            const int epic = waveEntry(area.epicNum, static_cast<int>(wave) + 1).value_or(0);
            const int legend = waveEntry(area.legendNum, static_cast<int>(wave) + 1).value_or(0);
            if (epic + legend > total)
                row["epicNum"].fail(which + ": the epic and legendary guns are more than the total");
            if (total < mins || total > maxes)
                row["totalNum"].fail(which + ": the ranges of the gun types cannot add up to the total");
        }
        if (std::ranges::any_of(Areas, [&](const WeaponArea& known) { return known.id == area.id; }))
            row["id"].fail("another row has this weapon area");
        // Creates the area's empty pool, which initPosition then fills.
        Pool[area.id];
        Areas.push_back(std::move(area));
    }
}

void WeaponSupplyConfig::initPosition(GameMatch& match, const Field& rows) {
    for (const Field& row : rows.entries()) {
        const Field areaId = row["areaId"].required();
        const auto area = std::ranges::find(Areas, areaId.integer(), &WeaponArea::id);
        if (area == Areas.end()) areaId.fail("names no weapon area of \"WeaponAreaConfig.csv\"");
        const WeaponPosition position{.id = row["id"].required().integer(),
                                      .point = {coordinate(row["x"]), coordinate(row["y"]), coordinate(row["z"])}};
        // The area keeps the full list for the stream and for clearing blocks, while the copy in
        // the pool is used up as guns are laid.
        area->positions.push_back(position);
        Pool[area->id].push_back(position);
    }
    for (const WeaponArea& area : Areas) {
        if (area.positions.empty()) rows.fail("weapon area " + std::to_string(area.id) + " has no marker position");
        match.randomUtil.setRandomSeed();
        // One weight of 1 per position, so the stream covers the whole list as it stands at load
        // and knows nothing of positions taken later.
        match.randomUtil.initRandomSeed(streamName(area.id), std::vector<double>(area.positions.size(), 1));
    }
    checkQualities(match);
    randomSupply(match, 1);
}

void WeaponSupplyConfig::checkQualities(const GameMatch& match) const {
    for (const GunRow* gun : match.config.guns.all()) {
        const auto type = std::ranges::find(WeaponArea::lyingTypes, gun->gunType.value_or(0));
        // A gun without weight or of a type that does not lie in the world needs no quality row.
        if (gun->weight <= 0 || type == WeaponArea::lyingTypes.end()) continue;
        const auto index = static_cast<std::size_t>(type - WeaponArea::lyingTypes.begin());
        // The type's place in lyingTypes is also its place in the ranges. A type whose maximum is
        // 0 in every area is never drawn.
        const bool canLie =
            std::ranges::any_of(Areas, [&](const WeaponArea& area) { return area.ranges[index].max > 0; });
        const int quality = qualityOf(*gun);
        if (canLie && !Qualitys.contains(quality))
            qualityRows.fail("no row for quality " + std::to_string(quality) + ", in which gun " +
                             std::to_string(gun->itemId) + " can lie in the world");
    }
}

void WeaponSupplyConfig::randomSupply(GameMatch& match, int times) {
    // Set before the areas are handled, because randomGun, randomGunType and randomPositions all
    // read the wave number from here.
    RandomTimes = times;
    for (const WeaponArea& area : Areas) {
        randomPositions(match, area, randomGun(match, area));
        removeBlock(match, area.positions);
    }
}

int WeaponSupplyConfig::getRandomTimes() const {
    return RandomTimes;
}

std::array<int, 4> WeaponSupplyConfig::randomGunType(GameMatch& match, const WeaponArea& area) const {
    std::array<int, 4> counts{};
    const auto total = waveEntry(area.totalNum, RandomTimes);
    if (!total) return counts;
    // Once before the draws: a reseed inside the loop would repeat the same draw while the clock stands still. The
    // load refuses ranges that cannot reach the total.
    match.random.reseed(static_cast<std::uint64_t>(match.room.clock().milliseconds()) * 1000);
    // All four counts are drawn afresh until they add up. For a total of 6 with ranges 2-4, 1-3,
    // 0-1 and 0-1, a draw of 4, 3, 0, 1 makes 8 and is thrown away, while 3, 2, 1, 0 is kept.
    do {
        for (std::size_t type = 0; type < counts.size(); ++type)
            counts[type] = match.random.between(area.ranges[type].min, area.ranges[type].max);
    } while (std::accumulate(counts.begin(), counts.end(), 0) != *total);
    return counts;
}

std::vector<int> WeaponSupplyConfig::randomGun(GameMatch& match, const WeaponArea& area) const {
    std::vector<int> guns;
    const auto total = waveEntry(area.totalNum, RandomTimes);
    if (!total) return guns;
    Quotas quotas{.epic = waveEntry(area.epicNum, RandomTimes).value_or(0),
                  .legend = waveEntry(area.legendNum, RandomTimes).value_or(0)};
    // With a total of 10, 2 epic and 1 legendary, 7 are left for the other qualities. The load has
    // made sure that this is not negative.
    quotas.rest = *total - quotas.epic - quotas.legend;
    const std::array<int, 4> counts = randomGunType(match, area);
    for (std::size_t index = 0; index < counts.size(); ++index) {
        const int type = WeaponArea::lyingTypes[index];
        std::vector<const GunRow*> pool;
        std::ranges::copy_if(match.config.guns.all(), std::back_inserter(pool),
                             [&](const GunRow* row) { return row->gunType == type; });
        for (int gun = 0; gun < counts[index]; ++gun) {
            // Without a gun that the draw can give and whose quota is left, the draw would never end.
            if (std::ranges::none_of(pool, [&](const GunRow* row) {
                    // Skipped guns are not made up by another type, so the list can be shorter
                    // than the wave's total.
                    return match.config.guns.canDraw(*row) && !checkQualityNum(quotas, qualityOf(*row));
                }))
                continue;
            const GunRow* drawn = nullptr;
            // A gun whose quota is used up is thrown back and the draw repeated, so the weights
            // still decide among the guns that remain allowed.
            while (!drawn || checkQualityNum(quotas, qualityOf(*drawn)))
                drawn = match.config.guns.getRandomGun(match, type);
            subQualityNum(quotas, qualityOf(*drawn));
            guns.push_back(drawn->itemId);
        }
    }
    return guns;
}

void WeaponSupplyConfig::randomPositions(GameMatch& match, const WeaponArea& area, const std::vector<int>& guns) {
    // A reference into the pool, so that what is erased here stays gone for the later waves.
    std::vector<WeaponPosition>& free = Pool[area.id];
    if (free.empty()) return;
    // For a wave beyond the totals the 1 has no effect, since randomGun then returns no guns.
    const auto n = std::min(static_cast<std::size_t>(waveEntry(area.totalNum, RandomTimes).value_or(1)), free.size());
    const std::string stream = streamName(area.id);
    for (std::size_t placed = 0; placed < n && placed < guns.size(); ++placed) {
        // The stream spans the positions at load; a number beyond those still free is drawn again.
        std::optional<int> number;
        // Numbers count from 1. Of 10 positions with 6 still free, 7 to 10 are drawn again, and 3
        // takes the free position at index 2.
        while (!number || *number < 1 || static_cast<std::size_t>(*number) > free.size())
            number = match.randomUtil.get(stream);
        const auto taken = free.begin() + (*number - 1);
        // Copied first, because erasing invalidates the iterator.
        const WeaponPosition position = *taken;
        free.erase(taken);
        match.supplies.addLyingGun(position.id, position.point, guns[placed], waveBullets);
    }
}

// Gets every position of the area, not just those that received a gun in this wave. The casts cut
// toward zero: 12.7 becomes 12 and -3.5 becomes -3.
void WeaponSupplyConfig::removeBlock(GameMatch& match, const std::vector<WeaponPosition>& positions) {
    const auto& world = match.room.engineWorld().getWorld();
    if (!world) return;
    for (const WeaponPosition& position : positions)
        world->destroyBlock({static_cast<int>(position.point.x), static_cast<int>(position.point.y),
                             static_cast<int>(position.point.z)},
                            false);
}

bool WeaponSupplyConfig::checkQualityNum(const Quotas& quotas, int gunQuality) {
    if (gunQuality == Quality::Epic) return quotas.epic <= 0;
    if (gunQuality == Quality::Legend) return quotas.legend <= 0;
    return quotas.rest <= 0;
}

// Goes below 0 without complaint, so checkQualityNum must have said no for this quality before.
void WeaponSupplyConfig::subQualityNum(Quotas& quotas, int gunQuality) {
    if (gunQuality == Quality::Epic)
        --quotas.epic;
    else if (gunQuality == Quality::Legend)
        --quotas.legend;
    else
        --quotas.rest;
}

// The view points into the stored row and is valid only until the qualities are loaded again.
std::string_view WeaponSupplyConfig::getEffectByQuality(int quality) const {
    const auto found = Qualitys.find(quality);
    return found == Qualitys.end() ? std::string_view{} : found->second.effect;
}

std::string_view WeaponSupplyConfig::getImageByQuality(int quality) const {
    const auto found = Qualitys.find(quality);
    return found == Qualitys.end() ? std::string_view{} : found->second.image;
}

const std::vector<WeaponPosition>& WeaponSupplyConfig::pool(int areaId) const {
    // Static, so that the reference returned for an unknown area stays valid.
    static const std::vector<WeaponPosition> none;
    const auto found = Pool.find(areaId);
    return found == Pool.end() ? none : found->second;
}

// Set-up and draw must use the same name. The id keeps the areas apart: area 3 draws from
// "weapon_supply3".
std::string WeaponSupplyConfig::streamName(int areaId) {
    return "weapon_supply" + std::to_string(areaId);
}

} // namespace gamelayer::g1043
