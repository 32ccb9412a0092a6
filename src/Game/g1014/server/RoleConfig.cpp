/*
 * Reads the settings of the two sides and finds the level that belongs to an amount of merit or
 * threat. Each side's reader takes the common part first, then its own rows, and sorts the rows by
 * threshold before it returns the object. The look-ups rely on that order and on a list with at
 * least one row, so both are settled while reading.
 */
#include "Game/g1014/server/RoleConfig.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine_base/Random.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1014 {

namespace {

// `threshold` names the column to read, "merit" or "threat". The money fields stay 0 until the
// reader of the side fills in its own.
Tier readTier(const Field& row, std::string_view threshold) {
    return {.lv = row["lv"].integer(),
            .name = row["name"].text(),
            // The role screen shows "" for a level without one.
            .nameKey = row["nameKey"].textOr(""),
            .threshold = row[threshold].number()};
}

void sortByThreshold(std::vector<Tier>& tiers) {
    // Stable, so rows with equal thresholds keep their order and `getDataByValue` picks the last
    // of them.
    std::ranges::stable_sort(tiers, std::less<>{}, &Tier::threshold);
}

} // namespace

void SideConfig::readCommon(const Field& file) {
    initPos = file["initPos"].nonEmptyList(&Field::vector3);
    inventory = file["inventory"].required().list(
        [](const Field& entry) { return KitEntry{.id = entry["id"].integer(), .num = entry["num"].count()}; });
    actor = file["actor"].required().list([](const Field& piece) {
        return ActorPiece{.first = piece["first"].text(), .second = piece["second"].integer()};
    });
}

const Tier& SideConfig::getDataByValue(double value) const {
    const Tier* found = &data.front();
    for (const Tier& tier : data) {
        // No early exit is needed, as the last match in ascending order is the highest. With
        // thresholds 0, 100 and 300, a value of 150 ends on the second tier, 300 on the third, and
        // -5 stays on the first.
        if (tier.threshold <= value) found = &tier;
    }
    return *found;
}

const Tier& SideConfig::getDataByLevel(int level) const {
    const auto tier = std::ranges::find(data, level, &Tier::lv);
    return tier != data.end() ? *tier : data.front();
}

Vector3 SideConfig::randomInitPos(Random& random) const {
    return random.pick(initPos);
}

PoliceConfig PoliceConfig::read(const Field& file) {
    PoliceConfig config;
    config.readCommon(file);
    config.confineRoomPos = file["confineRoomPos"].nonEmptyList(&Field::vector3);
    config.data = file["data"].nonEmptyList([](const Field& row) {
        Tier tier = readTier(row, "merit");
        tier.wage = row["wage"].number();
        tier.maxWage = row["maxWage"].number();
        return tier;
    });
    sortByThreshold(config.data);
    config.meritMultiple = file["meritMultiple"].number();
    config.meritValue = file["meritValue"].number();
    config.subMeritValue = file["subMeritValue"].number();
    config.subMeritMultiple = file["subMeritMultiple"].number();
    // It divides the clock.
    config.wageTime = file["wageTime"].seconds();
    if (config.wageTime == 0) file["wageTime"].fail("expected a number of seconds above 0");
    return config;
}

Vector3 PoliceConfig::randomConfineRoomPos(Random& random) const {
    return random.pick(confineRoomPos);
}

CriminalConfig CriminalConfig::read(const Field& file) {
    CriminalConfig config;
    config.readCommon(file);
    // A later tier of the same level replaces an earlier one.
    std::map<int, Tier> byLevel;
    for (const Field& row : file["data"].nonEmptyItems()) {
        Tier tier = readTier(row, "threat");
        tier.arrest = row["arrest"].number();
        tier.kill = row["kill"].number();
        byLevel.insert_or_assign(tier.lv, std::move(tier));
    }
    int expected = 1;
    for (auto& [level, tier] : byLevel) {
        // The map runs through the levels in ascending order, so one counter finds a gap: levels
        // 1, 2, 4 fail at 4, where 3 is expected. A file that starts at level 2 fails at once.
        if (level != expected++) file["data"].fail(fmt::format("expected the levels 1, 2, 3 ... without a gap"));
        config.data.push_back(std::move(tier));
    }
    // Until here the list is in order of level; afterwards it is in order of threat, so a level
    // must be looked up and not used as an index.
    sortByThreshold(config.data);
    config.threatMultiple = file["threatMultiple"].number();
    config.killPoliceThreat = file["killPoliceThreat"].number();
    return config;
}

} // namespace gamelayer::g1014
