/*
 * Draws a chain of zones once at load and then walks along it step by step. `init` reads the
 * trees, checks that each can be drawn to its end, picks one and fills `AreaTree` with ids and
 * `Areas` with zone objects, index for index. `CurLevel` counts the steps made; `creatSafeArea`
 * advances it and the waits and current zone are read from it. After the last zone comes one more
 * step, onto that zone's centre, which leaves `CurLevel` one past the tree.
 */
#include "Game/g1043/server/config/SafeAreaConfig.h"

#include <algorithm>
#include <set>

#include "Game/g1043/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::g1043 {
namespace {

/// The tree that a draw falls back to.
constexpr int fallbackTree = 1;
/// A zone whose parents are this alone may stand under any zone.
constexpr std::string_view anyParent = "0";

std::string levelColumn(int level) {
    return "area" + std::to_string(level);
}

} // namespace

void SafeAreaConfig::init(GameMatch& match, const Field& rows) {
    // This pointer into the match's configuration is kept for later steps, so the zone table must
    // stay where it is and be filled before this call.
    areas = &match.config.areas;
    SafeAreas.clear();
    AreaTree.clear();
    Areas.clear();
    CurLevel = 0;
    for (const Field& row : rows.entries()) {
        SafeTreeRow tree{.id = row.integerKey(), .area1 = row["area1"].integer()};
        if (tree.id < 1) row.fail("expected a tree id of 1 or more");
        for (int level = 2; level <= maxLevel; ++level) {
            // Level 2 is stored at index 0 and level 6 at index 4. A cell without text is read
            // like one that holds just "#".
            tree.candidates[level - 2] = StringUtil::split(row[levelColumn(level)].textOr("#"), "#");
        }
        SafeAreas.insert_or_assign(tree.id, std::move(tree));
    }
    if (!SafeAreas.contains(fallbackTree)) rows.fail("expected the tree of id 1, which a draw falls back to");
    // The check has to pass before the draw: the code below dereferences the zone of `area1`
    // unchecked, and `setSafeTree` repeats its draws until a candidate fits.
    checkTrees(*areas, rows);

    // Every id is 1 or more, and weights that are all 1 or more make a uniform draw.
    match.randomUtil.setRandomSeed();
    std::vector<double> ids;
    for (const auto& [id, tree] : SafeAreas) ids.push_back(id);
    match.randomUtil.initRandomSeed("area1", std::move(ids));
    const SafeTreeRow& tree = randomSafeArea(match);
    AreaTree.push_back(tree.area1);
    Areas.emplace_back(*areas->getAreaById(tree.area1), match.config.initBleedValue);
    setSafeTree(match, tree);
}

void SafeAreaConfig::checkTrees(const AreaConfig& zones, const Field& rows) const {
    // Each zone that a level can draw needs a fitting candidate at the next level, or the draw would never end.
    for (const Field& row : rows.entries()) {
        const SafeTreeRow& tree = SafeAreas.at(row.integerKey());
        if (!zones.getAreaById(tree.area1)) row["area1"].fail("names no zone of \"AreaConfig.csv\"");
        // `drawable` holds the zones that a draw could have reached at the level before. If it is
        // zone 3 and both 5 and 6 may stand under 3, the next round demands a fitting candidate
        // for 5 and another for 6, though one zone may serve both.
        std::set<int> drawable{tree.area1};
        for (int level = 2; level <= maxLevel; ++level) {
            const std::vector<std::string>& candidates = tree.candidates[level - 2];
            // The first empty level ends the tree, as in `setSafeTree`; columns filled after it
            // are ignored.
            if (candidates.empty()) break;
            std::set<int> next;
            for (const int parent : drawable) {
                bool fits = false;
                for (const std::string& candidate : candidates) {
                    const AreaRow* area = zones.getAreaById(candidate);
                    if (!area || !isInArea(*area, parent)) continue;
                    fits = true;
                    next.insert(area->id);
                }
                if (!fits) {
                    row[levelColumn(level)].fail("holds no zone that may stand under zone " + std::to_string(parent) +
                                                 " of the level before");
                }
            }
            drawable = std::move(next);
        }
    }
}

const SafeTreeRow& SafeAreaConfig::randomSafeArea(GameMatch& match) {
    const auto drawn = match.randomUtil.get("area1");
    // No draw, or a number that is no tree id, leads to tree 1, whose presence `init` has checked.
    const auto found = drawn ? SafeAreas.find(*drawn) : SafeAreas.end();
    return found == SafeAreas.end() ? SafeAreas.at(fallbackTree) : found->second;
}

void SafeAreaConfig::setSafeTree(GameMatch& match, const SafeTreeRow& tree) {
    int levels = 1;
    // The streams of all levels are set up before the first draw. `levels` ends as the last level
    // with candidates, so it stays 1 when level 2 is empty and the tree keeps its single zone.
    for (int level = 2; level <= maxLevel && !tree.candidates[level - 2].empty(); ++level) {
        AreaConfig::initRandomArea(match, tree.candidates[level - 2], levelColumn(level));
        levels = level;
    }
    for (int level = 2; level <= levels; ++level) {
        const std::vector<std::string>& candidates = tree.candidates[level - 2];
        const AreaRow* area = nullptr;
        // The check at load leaves a fitting candidate for whichever zone was drawn before.
        while (!area) {
            const auto position = match.randomUtil.get(levelColumn(level));
            // `continue` leaves `area` null, so the loop draws again. The same happens for an id
            // without a zone and for a zone that may not stand under the one before. Positions
            // count from 1: 2 picks `candidates[1]`.
            if (!position || *position < 1 || *position > static_cast<int>(candidates.size())) continue;
            area = areas->getAreaById(candidates[static_cast<std::size_t>(*position - 1)]);
            if (area && !isInArea(*area, AreaTree.back())) area = nullptr;
        }
        // Appending here makes this zone the parent that the next level is tested against through
        // `AreaTree.back()`.
        AreaTree.push_back(area->id);
        Areas.emplace_back(*area, match.config.initBleedValue);
    }
}

bool SafeAreaConfig::isInArea(const AreaRow& area, int lastArea) const {
    // The wildcard counts only when it stands alone. Parents "0" and "4" together are compared as
    // plain numbers and admit zones 0 and 4.
    if (area.fatherArea.size() == 1 && area.fatherArea.front() == anyParent) return true;
    return std::ranges::any_of(area.fatherArea, [&](const std::string& parent) {
        const auto number = toNumber(parent);
        return number && *number == lastArea;
    });
}

const AreaRow* SafeAreaConfig::areaOfLevel(int level) const {
    if (level < 1 || level > static_cast<int>(AreaTree.size())) return nullptr;
    return areas->getAreaById(AreaTree[static_cast<std::size_t>(level - 1)]);
}

std::pair<SafeBox, GameArea*> SafeAreaConfig::creatSafeArea() {
    // With two drawn zones, step one gives zone 1 and no poison, step two gives zone 2 with zone 1
    // as poison, and step three gives the centre of zone 2 with zone 2 as poison. That is the last
    // step a caller may ask for, as `Areas` has no third entry. The pointer stays valid until the
    // next `init`, because `Areas` is changed nowhere else.
    GameArea* poison = CurLevel > 0 ? &Areas[static_cast<std::size_t>(CurLevel - 1)] : nullptr;
    SafeBox safe;
    if (isLastArea()) {
        // The centre is read before the counter moves. Both corners are the same point, so the new
        // box has no extent.
        const Vector3 center = getCurArea().getCenter();
        safe = {center, center};
        ++CurLevel;
    } else {
        ++CurLevel;
        const AreaRow& area = *areaOfLevel(CurLevel);
        safe = {area.startPos, area.endPos};
    }
    return {safe, poison};
}

int SafeAreaConfig::getWaitCreatTime() const {
    // This wait belongs to the zone to come, whereas `getWaitShrinkTime` reads the one already
    // reached.
    const AreaRow* area = areaOfLevel(CurLevel + 1);
    return area ? area->waitCreatTime.value_or(0) : 0;
}

int SafeAreaConfig::getWaitShrinkTime() const {
    const AreaRow* area = areaOfLevel(CurLevel);
    return area ? area->waitShrinkTime.value_or(0) : 0;
}

bool SafeAreaConfig::isLastArea() const {
    return !areaOfLevel(CurLevel + 1);
}

bool SafeAreaConfig::isLastPoison() const {
    return !areaOfLevel(CurLevel);
}

const GameArea& SafeAreaConfig::getCurArea() const {
    // Level 0 reads as 1, and the level past the end, after the step to the centre, still reads as
    // the last zone.
    const int level = std::clamp(CurLevel, 1, static_cast<int>(Areas.size()));
    return Areas[static_cast<std::size_t>(level - 1)];
}

int SafeAreaConfig::getCurAreaId() const {
    return getCurArea().id;
}

double SafeAreaConfig::getSpeed(const SafeBox& area1, const GameArea& area2, int time) {
    // The widest of the six distances between matching sides counts. If `area1` spans x 10 to 70
    // inside an `area2` of 0 to 100 and the other axes coincide, the gaps are 10 and 30; with a
    // time of 6 the speed is 30 / 6 = 5.
    const double gap = std::max({area1.startPos.x - area2.startPos.x, area1.startPos.y - area2.startPos.y,
                                 area1.startPos.z - area2.startPos.z, area2.endPos.x - area1.endPos.x,
                                 area2.endPos.y - area1.endPos.y, area2.endPos.z - area1.endPos.z});
    // A zone without shrink time closes in one step.
    return time > 0 ? gap / time : gap;
}

} // namespace gamelayer::g1043
