/*
 * Reads the royale's area table and models one area that closes in on another. AreaConfig keeps
 * the rows as loaded, with blank cells left blank, while a GameArea copies a row, fills the blanks
 * and moves its own corners step by step. The table therefore stays unchanged while an area
 * shrinks. A separate method prepares the random draw among a list of areas.
 */
#include "Game/g1043/server/config/AreaConfig.h"

#include "Game/common/area/Area.h"
#include "Game/g1043/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::g1043 {
namespace {

/// A low bound steps up toward the safe one and ends on it; one already at or beyond it goes there at once.
double raiseLowBound(double bound, double target, double speed) {
    // The step may overshoot, and the second line pulls it back: from 10 toward 12 at speed 5 it
    // reaches 15 and ends on 12, while toward 20 it stops at 15.
    if (bound < target) bound += speed;
    return bound >= target ? target : bound;
}

/// A high bound likewise, downward.
double lowerHighBound(double bound, double target, double speed) {
    if (bound > target) bound -= speed;
    return bound <= target ? target : bound;
}

// A blank cell stays without a value here, so it can still be told from a written 0.
std::optional<int> areaSeconds(const Field& cell) {
    return cell.hasValue() ? std::optional<int>{cell.seconds()} : std::nullopt;
}

} // namespace

Vector3 readPoint(const Field& cell) {
    const std::vector<std::string> parts = StringUtil::split(cell.text(), "#");
    std::vector<double> numbers;
    for (const std::string& part : parts) {
        const auto number = toNumber(part);
        if (!number) break;
        numbers.push_back(*number);
    }
    // Both counts are needed: "1#2" has too few parts, and "1#x#3" has three parts but stops after
    // one number.
    if (parts.size() != 3 || numbers.size() != 3) cell.fail("expected three numbers joined by \"#\"");
    return {numbers[0], numbers[1], numbers[2]};
}

// Blank times count as 0 seconds and a blank bleed value takes the default given by the caller.
GameArea::GameArea(const AreaRow& area, double defaultBleed)
    : id(area.id),
      startPos(area.startPos),
      endPos(area.endPos),
      bleedValue(area.bleedValue.value_or(defaultBleed)),
      waitCreatTime(area.waitCreatTime.value_or(0)),
      waitShrinkTime(area.waitShrinkTime.value_or(0)),
      shrinkTime(area.shrinkTime.value_or(0)) {}

bool GameArea::inArea(const Vector3& point) const {
    return common::Area{{startPos, endPos}}.inArea(point);
}

Vector3 GameArea::getCenter() const {
    return {(startPos.x + endPos.x) / 2, (startPos.y + endPos.y) / 2, (startPos.z + endPos.z) / 2};
}

// Makes one step of `moveSpeed` on each side, so the caller has to repeat it. The sides move
// independently: at speed 4 a low bound going from 0 to 10 arrives after 3 calls, a high one from
// 100 to 60 after 10. The height is left alone.
void GameArea::onAreaMove(const Vector3& spos, const Vector3& epos) {
    startPos.x = raiseLowBound(startPos.x, spos.x, moveSpeed);
    endPos.x = lowerHighBound(endPos.x, epos.x, moveSpeed);
    startPos.z = raiseLowBound(startPos.z, spos.z, moveSpeed);
    endPos.z = lowerHighBound(endPos.z, epos.z, moveSpeed);
}

void AreaConfig::init(GameMatch& /*match*/, const Field& rows) {
    Areas.clear();
    for (const Field& row : rows.entries()) {
        AreaRow area{
            .id = row.integerKey(),
            .startPos = readPoint(row["startPos"]),
            .endPos = readPoint(row["endPos"]),
            .waitCreatTime = areaSeconds(row["waitCreatTime"]),
            .waitShrinkTime = areaSeconds(row["waitShrinkTime"]),
            .shrinkTime = areaSeconds(row["shrinkTime"]),
            .bleedValue = row["bleedValue"].hasValue() ? std::optional{row["bleedValue"].number()} : std::nullopt,
            .fatherArea = StringUtil::split(row["fatherArea"].textOr("#"), "#")};
        const Vector3& low = area.startPos;
        const Vector3& high = area.endPos;
        // The shrinking steps treat startPos as the low corner and endPos as the high one, so
        // swapped corners are refused at load.
        if (low.x > high.x || low.y > high.y || low.z > high.z)
            row["endPos"].fail("expected the high corner, at or above startPos on every axis");
        Areas.insert_or_assign(area.id, std::move(area));
    }
}

// The pointer leads into the table and is valid until init fills it again; an unknown id gives
// null.
const AreaRow* AreaConfig::getAreaById(int id) const {
    const auto found = Areas.find(id);
    return found == Areas.end() ? nullptr : &found->second;
}

// For ids kept as text, as in `fatherArea`: "3" is looked up as 3, while "3.5" or a word gives
// null.
const AreaRow* AreaConfig::getAreaById(const std::string& id) const {
    const auto number = toNumber(id);
    if (!number || *number != static_cast<int>(*number)) return nullptr;
    return getAreaById(static_cast<int>(*number));
}

// The draw is made over positions counted from 1, not over the ids themselves: for the ids "7" and
// "9" it holds 1 and 2, and a drawn 2 stands for `ids[1]`. It is stored under `remark`, the name
// to draw by.
void AreaConfig::initRandomArea(GameMatch& match, const std::vector<std::string>& ids, const std::string& remark) {
    match.randomUtil.setRandomSeed();
    std::vector<double> positions;
    for (std::size_t position = 1; position <= ids.size(); ++position)
        positions.push_back(static_cast<double>(position));
    match.randomUtil.initRandomSeed(remark, std::move(positions));
}

} // namespace gamelayer::g1043
