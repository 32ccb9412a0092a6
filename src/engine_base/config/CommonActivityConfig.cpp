/*
 * Loads the activities in file order, if the setting is there, and finds them by id. Each row
 * becomes one record, in which most optional columns have a default or stay unset. With the
 * setting in place, the activity table must exist. The list is filled only in the constructor, and
 * lookups return pointers into it, so these must not outlive the config object.
 */
#include "engine_base/config/CommonActivityConfig.h"

#include <algorithm>

#include "engine_base/data/ICommonActivity.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer {
namespace {

// Applies only where the row gives no panel of its own.
std::string_view defaultPanel(int type) {
    switch (type) {
        case CommonActivityType::MustLottery: return "MustLotteryPanel.json";
        case CommonActivityType::LuckyLottery: return "LuckyTurntablePanel.json";
        default: return "CommonActivityPanel.json";
    }
}

Activity readActivity(const Field& row) {
    // Tests for a value before text() is called, so a title or description without one becomes an
    // empty text.
    const auto textOrEmpty = [](const Field& cell) { return cell.hasValue() ? cell.text() : ""; };
    // Read ahead of the record because both the type field and the default panel need it.
    const int type = Cells::optionalInteger(row["type"]).value_or(0);
    return {
        .id = row["id"].integer(),
        .type = type,
        .startTime = Cells::date(row["startDate"], noStartTime),
        .endTime = Cells::date(row["endDate"], noEndTime),
        .mainRewardId = Cells::optionalInteger(row["mainRewardId"]),
        .rewardGroupId = Cells::optionalInteger(row["rewardGroupId"]),
        .priceGroupId = Cells::optionalInteger(row["priceGroupId"]),
        .chestGroupId = Cells::optionalInteger(row["chestGroupId"]),
        .tabLang = row["tabLang"].textOr(""),
        .titleLang = textOrEmpty(row["titleLang"]),
        .descLang = textOrEmpty(row["descLang"]),
        .tabUIJson = row["tabUIJson"].textOr("CommonActivityTab.json"),
        .panelUIJson = row["panelUIJson"].textOr(defaultPanel(type)),
        .background = row["background"].textOr(""),
        .mainRewardImage = row["mainRewardImage"].textOr(""),
        .imageBox = row["imageBox"].textOr(""),
        .actor = row["actor"].textOr(""),
        .actorBody = StringUtil::split(row["actorBody"].textOr(""), "#"),
        .actorBodyId = StringUtil::split(row["actorBodyId"].textOr(""), "#"),
        .actorScale = row["actorScale"].optionalNumber(),
        .actorRotate = row["actorRotate"].optionalNumber(),
        .actorXOffset = row["actorXOffset"].optionalNumber(),
        .actorYOffset = row["actorYOffset"].optionalNumber(),
    };
}

} // namespace

CommonActivityConfig::CommonActivityConfig(const CommonFolder& folder, const LogUtil& log)
    : setting(folder.setting("CommonActivitySetting.json", log)) {
    if (!setting) return;
    for (const Field& row : folder.rows("CommonActivity.csv")) activities.push_back(readActivity(row));
}

const Activity* CommonActivityConfig::getActivityById(int id) const {
    // If two rows share an id, the one that comes first in the file is found, though the list
    // keeps both.
    const auto found = std::ranges::find(activities, id, &Activity::id);
    return found != activities.end() ? &*found : nullptr;
}

} // namespace gamelayer
