/*
 * Runs the sale of blind boxes, period by period, with limits on openings in total and per day.
 * Entering a period sets timers for its start, its end and its days; opening or closing the sale
 * resets the counts of all loaded players, while a new day clears only the day counts. An opening
 * is checked on request, then paid for, and open gives the contents once the payment is through.
 * Both steps work on the counts in the buyer's document.
 */
#include "engine_server/activity/BlindBoxSale.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/Guard.h"
#include "engine_base/LogUtil.h"
#include "engine_base/util/DateUtil.h"
#include "engine_server/activity/ActivityTime.h"

namespace gamelayer::server {
namespace {

using ActivityTime::until;

constexpr UnixTime day = DateUtil::getDaySeconds();

} // namespace

// Periods and days.

void BlindBoxSale::initBlindBox() {
    enterPeriod(tables.blindBoxes.getPeriod());
}

void BlindBoxSale::enterPeriod(const BlindBoxPeriod& entered) {
    const UnixTime now = clock.now();
    period = entered;
    // Called for a closed period too, so that clients learn the state at once and not only when
    // the start timer fires.
    setEnabled(ActivityTime::isInTimeRange(period, now));
    if (period.startTime > now) timer.schedule([this] { setEnabled(true); }, until(period.startTime, now));
    startDayTimer();
}

/// Everybody's counts begin anew.
void BlindBoxSale::setEnabled(bool isOpen) {
    // Set before the broadcast, since stateOf reads it.
    enable = isOpen;
    const BlindBoxData fresh = freshData();
    for (const auto& [user, document] : documents.all()) document->blindBoxData = fresh;
    broadcast("BlindBoxInit", stateOf(fresh));
    // A closed period gets no end timer. Otherwise one that is over and has no successor would be
    // entered again and again.
    if (!enable) return;

    if (period.endTime != noEndTime) {
        // A period that is entered again after its end stays closed.
        timer.schedule([this] { enterPeriod(tables.blindBoxes.getNextPeriod().value_or(period)); },
                       until(period.endTime, clock.now()) + 1s);
    }
    documents.loadMissing();
}

void BlindBoxSale::startDayTimer() {
    const UnixTime now = clock.now();
    // Days are counted from the period's start, not from midnight. With a start at 1000, days of
    // 86400 seconds and the time at 90000, 2600 seconds of the day have passed, so it ends at
    // 173800.
    UnixTime end = ActivityTime::cycleEnd(period, day, now);
    // Days of the new period may end at another time, and a timer left from the old one would go
    // on setting its own day ends.
    timer.cancel(dayTimer);
    // Each firing adds a day to the captured end instead of asking the clock, which would still
    // yield the old end if the timer fired slightly early.
    dayTimer =
        timer.schedule([this, end]() mutable { beginDay(end += day); }, until(end, now), std::chrono::seconds{day});
}

/// Nothing is sent, since clients count the day down themselves.
void BlindBoxSale::beginDay(UnixTime newDayEnd) {
    for (const auto& [user, document] : documents.all()) {
        BlindBoxData& data = document->blindBoxData;
        // Whoever came between the day's end and this timer counts the new day already.
        if (std::exchange(data.dayEndTime, newDayEnd) == newDayEnd) continue;
        // The total counts stay, as they are held against totalTimes and not against the day's
        // limit.
        for (BoxEntry& entry : data.blindBoxList) entry.dayOpenTimes = 0;
    }
}

BlindBoxData BlindBoxSale::freshData() const {
    BlindBoxData data{.dayEndTime = ActivityTime::cycleEnd(period, day, clock.now())};
    // The list also decides what can be bought: a box without an entry is refused, both on request
    // and on delivery.
    for (const int boxId : period.blindBoxIds) data.blindBoxList.push_back({.boxId = boxId});
    return data;
}

Object BlindBoxSale::stateOf(const BlindBoxData& data) const {
    const UnixTime now = clock.now();
    return {{"enable", enable},
            {"lastTime", ActivityTime::lastTime(period, now)},
            {"dayLastTime", ActivityTime::cycleEnd(period, day, now) - now},
            {"blindBoxList", data.listToArray()}};
}

void BlindBoxSale::onDocumentLoaded(const Participant& participant) {
    if (!enable) return;
    BlindBoxData& data = participant.document.blindBoxData;
    // Even today's list may be that of other boxes, or missing: servers whose sale is over count the days too.
    BlindBoxData present = freshData();
    if (data.dayEndTime == present.dayEndTime) {
        // Only boxes now on sale are kept. If those are 1 and 2 and the stored list has 2 and 3,
        // box 2 keeps its counts, 1 starts at 0 and 3 is dropped.
        for (BoxEntry& entry : present.blindBoxList) {
            if (const BoxEntry* counted = data.findEntry(entry.boxId)) entry = *counted;
        }
    }
    data = std::move(present);

    Object state = stateOf(data);
    state["blindBoxIds"] = Array(period.blindBoxIds.begin(), period.blindBoxIds.end());
    send(participant.player, "BlindBoxInit", state);
}

// Openings.

void BlindBoxSale::onBlindBoxOpen(const Participant& sender, const Object& request) {
    const auto boxId = wholeNumberIn(request, "boxId");
    if (!enable || !boxId) return;
    const BlindBox* box = tables.blindBoxes.getBlindBoxById(boxId);
    const BoxEntry* entry = sender.document.blindBoxData.findEntry(*boxId);
    if (!box || !entry || entry->openTimes >= box->totalTimes || entry->dayOpenTimes >= box->dayTimes) return;
    const RewardList* contents = tables.blindBoxRewards.getRewardListByBlindBoxId(boxId);
    if (!contents) return;

    int rewardNum = 0;
    // Room is asked for one reward per draw, so rows of 2 and 3 draws need room for 5.
    for (const BlindBoxReward& row : *contents) rewardNum += row.lotteryCount;
    if (!rewards.checkCanReceiveReward(sender.player, rewardNum)) return;
    // Tested before the payment, so that nobody is charged for a box in which no draw could give
    // him anything.
    if (!canGive(sender.document, *contents)) {
        return log.log(fmt::format("[CommonActivity] [BlindBox] The box gives nothing, BoxId:{}", box->id),
                       LogLevel::Error);
    }
    // The request is captured by value because delivery may come after this call has returned. The
    // box and its contents are captured as pointers into the tables, which therefore have to stay
    // in place until then.
    payments.payMoney(
        sender.player, box->id, box->moneyType, box->price,
        [this, box, contents, request](const Participant& buyer) { return open(buyer, box->id, *contents, request); });
}

bool BlindBoxSale::canGive(const ActivityDocument& document, const RewardList& contents) const {
    return std::ranges::any_of(contents, [&](const BlindBoxReward& row) {
        return row.lotteryCount > 0 && rewards.canGive(document, row.groupId);
    });
}

bool BlindBoxSale::open(const Participant& buyer, int boxId, const RewardList& contents, Object answer) {
    // Looked up anew, since a new period or a load may have replaced the list since the request.
    BoxEntry* entry = buyer.document.blindBoxData.findEntry(boxId);
    if (!entry) return false;

    Array results;
    bool hasModeFailed = false;
    for (const BlindBoxReward& row : contents) {
        for (int draw = 0; draw < row.lotteryCount; ++draw) {
            // Each draw is guarded on its own, so a failure does not stop the next ones. The |=
            // remembers it and still runs every draw.
            hasModeFailed |= !guard.run("CommonReceiveRewardEvent", [&] {
                const auto prize = rewards.onOpenCommonRewardPool(buyer, row.groupId);
                if (prize) results.push_back(prize->toObject());
            });
        }
    }
    // False has the order rolled back, which is allowed only while nothing has been given. If one
    // of three draws gave something and two failed, the opening stands.
    if (hasModeFailed && results.empty()) return false;

    answer["results"] = std::move(results);
    // Counted only after the last way out with false, so an opening that is rolled back uses up
    // neither limit.
    answer["openTimes"] = ++entry->openTimes;
    answer["dayOpenTimes"] = ++entry->dayOpenTimes;
    send(buyer.player, "BlindBoxOpenResult", answer);
    reports.reportBlindBoxBuy(buyer.player, boxId);
    reports.reportBlindBoxBuyTime(buyer.player, boxId, entry->openTimes);
    return true;
}

} // namespace gamelayer::server
