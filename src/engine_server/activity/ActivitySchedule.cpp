#include "engine_server/activity/ActivitySchedule.h"

#include <algorithm>

#include "engine_base/value/TableUtil.h"
#include "engine_server/activity/ActivityTime.h"
#include "engine_server/player/PlayerManager.h"

namespace gamelayer::server {
namespace {

using ActivityTime::until;

constexpr int announcedDiscount = 1;

/// A record that counts this cycle already keeps its draws: the timer and the wall clock never agree exactly.
void enterCycle(ActivityRecord& record, UnixTime cycleEnd) {
    if (std::exchange(record.chestEndTime, cycleEnd) == cycleEnd) return;
    record.lotteryTimes = 0;
    record.getChest.clear();
}

} // namespace

void ActivitySchedule::init() {
    const UnixTime now = clock.now();
    for (const Activity& activity : tables.activities.getConfigList()) {
        if (ActivityTime::isInTimeRange(activity, now)) {
            addActivity(activity);
        } else if (activity.startTime > now) {
            timer.schedule([this, &activity] { addActivity(activity); }, until(activity.startTime, now) + 1s);
        }
    }
}

bool ActivitySchedule::isRunning(const Activity& activity) const {
    return std::ranges::find(running, &activity) != running.end();
}

void ActivitySchedule::addActivity(const Activity& activity) {
    running.push_back(&activity);
    if (activity.endTime != noEndTime) {
        timer.schedule([this, &activity] { removeActivity(activity); }, until(activity.endTime, clock.now()));
    }
    startChestTimer(activity);
    if (players.getReadyPlayerCount() == 0) return;
    announce(activity);
    // Last, so that the fresh record of the announcement does not overwrite what a load tells the client.
    documents.loadMissing();
}

void ActivitySchedule::announce(const Activity& activity) {
    ActivityRecord fresh = initDataByType(activity.type);
    enterPresentCycle(activity, fresh);
    for (const auto& [user, document] : documents.all()) document->setRecord(activity, fresh);
    broadcast("AddCommonActivity", itemOf(activity, fresh));

    if (activity.type != CommonActivityType::LuckyLottery) return;
    const LuckyLotteryPrice* single = tables.luckyLotteryPrices.getPriceConfig(activity.priceGroupId, 1);
    // A fresh record may buy the discount at once, and a client that has not been told so shows the full price.
    if (single && (single->discountType == announcedDiscount || single->hasDiscount())) {
        broadcast("LuckyLotteryDiscountCd", 0);
    }
}

void ActivitySchedule::removeActivity(const Activity& activity) {
    timer.cancel(chestTimers[activity.id]);
    chestTimers.erase(activity.id);
    std::erase(running, &activity);
    broadcast("RemoveCommonActivity", Object{{"activityId", activity.id}});
}

void ActivitySchedule::onDocumentLoaded(const Participant& participant) {
    ActivityDocument& document = participant.document;
    document.removeRecordsExcept(running);
    Array items;
    for (const Activity* activity : running) {
        ActivityRecord* record = document.findRecord(*activity);
        if (!record) record = &document.setRecord(*activity, initDataByType(activity->type));
        enterPresentCycle(*activity, *record);
        items.push_back(itemOf(*activity, *record));
    }
    if (!items.empty()) send(participant.player, "SyncCommonActivity", items);
}

Object ActivitySchedule::itemOf(const Activity& activity, const ActivityRecord& record) const {
    Object item{{"id", activity.id}, {"lastTime", ActivityTime::lastTime(activity, clock.now())}};
    TableUtil::mergeTable(item, record.toObject());
    return item;
}

// Chest cycles.

std::optional<UnixTime> ActivitySchedule::chestCycleLength(const Activity& activity) const {
    const ActivityChestGroup* group = tables.chests.getChestGroupById(activity.chestGroupId);
    return group && group->hasCycle() ? std::optional<UnixTime>{group->refreshTime} : std::nullopt;
}

void ActivitySchedule::enterPresentCycle(const Activity& activity, ActivityRecord& record) const {
    if (const auto length = chestCycleLength(activity)) {
        enterCycle(record, ActivityTime::cycleEnd(activity, *length, clock.now()));
    }
}

void ActivitySchedule::startChestTimer(const Activity& activity) {
    const auto length = chestCycleLength(activity);
    if (!length) return;
    const UnixTime now = clock.now();
    UnixTime end = ActivityTime::cycleEnd(activity, *length, now);
    chestTimers[activity.id] =
        timer.schedule([this, &activity, end, length]() mutable { refreshChests(activity, end += *length); },
                       until(end, now), std::chrono::seconds{*length});
}

void ActivitySchedule::refreshChests(const Activity& activity, UnixTime newCycleEnd) {
    // A copy, since the walk calls out to the host.
    const auto walked = documents.all();
    for (const auto& [user, document] : walked) {
        ActivityRecord* record = document->findRecord(activity);
        if (!record) continue;
        enterCycle(*record, newCycleEnd);
        const PlayerPtr player = players.getPlayerByUserId(user);
        if (!player) continue;
        // Each is told his own counts: a record that entered the new cycle at its load has kept what it did since.
        send(*player, "CommonActivityRefreshChest",
             Object{
                 {"activityId", activity.id}, {"lotteryTimes", record->lotteryTimes}, {"getChest", record->getChest}});
    }
}

} // namespace gamelayer::server
