/*
 * Loads a map's blind boxes and sale periods in the constructor and afterwards answers lookups
 * from memory. The setting decides first: without it no table is read and the periods keep their
 * defaults. With it, the box table must be there, and a cell that breaks a rule ends the
 * construction with an error. The ids of a period are parsed but not matched against the boxes.
 */
#include "engine_base/config/BlindBoxConfig.h"

#include "engine_base/util/StringUtil.h"

namespace gamelayer {
namespace {

constexpr int defaultTotalTimes = 5;
constexpr int defaultDayTimes = 1;
constexpr std::size_t boxesOnScreen = 3;

BlindBox readBox(const Field& row) {
    return {
        .id = row["id"].integer(),
        .moneyType = row["moneyType"].integer(),
        .price = Cells::amount(row["price"]),
        .totalTimes = Cells::optionalInteger(row["totalTimes"]).value_or(defaultTotalTimes),
        .dayTimes = Cells::optionalInteger(row["dayTimes"]).value_or(defaultDayTimes),
        .worthGroupId = Cells::optionalInteger(row["worthGroupId"]),
        .name = row["name"].textOr(""),
        .image = row["image"].textOr(""),
        .priceRange = row["priceRange"].textOr(""),
    };
}

BlindBoxPeriod readPeriod(const Field& start, const Field& end, const Field& ids) {
    BlindBoxPeriod period;
    // A key that is left out keeps the period's default; the check comes first because Cells::date
    // takes its cell as required.
    if (start.exists()) period.startTime = Cells::date(start, noStartTime);
    if (end.exists()) period.endTime = Cells::date(end, noEndTime);
    for (const std::string& piece : StringUtil::split(ids.hasValue() ? ids.text() : "", ",")) {
        const auto id = asInteger(Value(piece));
        if (!id) ids.fail("expected box ids joined by \",\", found " + toJson(ids.value()));
        period.blindBoxIds.push_back(*id);
    }
    return period;
}

} // namespace

BlindBoxConfig::BlindBoxConfig(const CommonFolder& folder, const LogUtil& log)
    : setting(folder.setting("BlindBoxSetting.json", log)) {
    if (!setting) return;
    for (const Field& row : folder.rows("BlindBox.csv")) boxes[row["id"].text()] = readBox(row);

    const Field& keys = *setting;
    period = readPeriod(keys["startDate"], keys["endDate"], keys["blindBoxIds"]);
    const Field start = keys["nextStartDate"], end = keys["nextEndDate"], ids = keys["nextBlindBoxIds"];
    if (start.exists() && end.exists() && ids.exists()) nextPeriod = readPeriod(start, end, ids);
}

std::vector<const BlindBox*> BlindBoxConfig::getBlindBoxByIds(std::string_view ids) const {
    std::vector<const BlindBox*> found;
    for (const std::string& id : StringUtil::split(ids, ",")) {
        const BlindBox* box = getBlindBoxById(id);
        // An unknown id uses up no place, but a repeated one does: with boxes 1 to 4, "9,1,1,2,3"
        // gives 1, 1 and 2.
        if (box && found.size() < boxesOnScreen) found.push_back(box);
    }
    return found;
}

} // namespace gamelayer
