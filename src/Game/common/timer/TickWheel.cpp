/*
 * Runs timers from two maps that must agree: `dueTicks` gives the due tick of an id, and
 * `schedule` holds the entries of each tick by id. A tick copies out its slot, runs the actions
 * through the guard, and re-arms or ends each by its answer. Closes asked for meanwhile are held
 * in `closing` and applied last, so that they also catch timers that have just re-armed.
 */
#include "Game/common/timer/TickWheel.h"

#include <algorithm>
#include <cmath>

#include "engine_base/Errors.h"
#include "engine_base/Guard.h"

namespace gamelayer::common {

namespace {

std::int64_t roundUp(double ticks) {
    return static_cast<std::int64_t>(std::ceil(ticks));
}

// Infinity is refused too, because `roundUp` casts to an integer and that cast is undefined for
// it. A time above 0 rounds up to at least 1, which keeps every due tick after the current one.
void requirePositive(double time) {
    // Also refuses NaN, which no comparison lets through.
    if (!(time > 0) || !std::isfinite(time)) throw UsageError("a timer's time must be a number above 0");
}

} // namespace

TimerResult TimerResult::after(double ticks) {
    if (!std::isfinite(ticks)) throw UsageError("a timer's next time must be a finite number");
    return TimerResult{ticks};
}

void TickWheel::init(Room& room) {
    lastId = 0;
    currentTick = 0;
    dueTicks.clear();
    schedule.clear();
    working = false;
    closing.clear();
    // The beat is built on the first call only and started again on later ones.
    if (!drive) drive = std::make_unique<GameTimeTask>(room, [this](Ticks) { onTick(); });
    drive->start();
}

TickWheel::TimerId TickWheel::registerTimer(double time, Action action) {
    requirePositive(time);
    if (!action) throw UsageError("a timer needs an action");
    // Taken after the checks, so a refused call uses up no id.
    const TimerId id = ++lastId;
    const std::int64_t due = currentTick + roundUp(time);
    dueTicks[id] = due;
    schedule[due].emplace(id, Entry{time, std::make_shared<Action>(std::move(action))});
    return id;
}

void TickWheel::close(std::optional<TimerId> id) {
    if (!id) return;
    if (working) {
        closing.push_back(*id);
        return;
    }
    closeNow(*id);
}

// An id may reach this twice, for instance when an action closes itself and answers `done()`; the
// second time finds nothing. Empty slots are dropped with their last entry.
void TickWheel::closeNow(TimerId id) {
    const auto due = dueTicks.find(id);
    if (due == dueTicks.end()) return;
    if (const auto slot = schedule.find(due->second); slot != schedule.end()) {
        slot->second.erase(id);
        if (slot->second.empty()) schedule.erase(slot);
    }
    dueTicks.erase(due);
}

bool TickWheel::modify(TimerId id, double time) {
    requirePositive(time);
    // An action still to run in this tick would run from the copied list and re-arm, leaving the
    // moved entry behind in `schedule` as a second one.
    if (working) throw UsageError("a timer cannot be moved while the wheel runs a tick");
    const auto due = dueTicks.find(id);
    if (due == dueTicks.end()) return false;
    const std::int64_t next = currentTick + roundUp(time);
    if (next == due->second) return true;
    auto slot = schedule.find(due->second);
    // Takes the map node out whole, so the interval and the action move unchanged and outlive the
    // erased slot.
    auto entry = slot->second.extract(id);
    if (slot->second.empty()) schedule.erase(slot);
    schedule[next].insert(std::move(entry));
    due->second = next;
    return true;
}

std::int64_t TickWheel::remain(TimerId id) const {
    const auto due = dueTicks.find(id);
    if (due == dueTicks.end() || std::ranges::find(closing, id) != closing.end()) return never;
    return due->second - currentTick;
}

double TickWheel::totle(TimerId id) const {
    const auto due = dueTicks.find(id);
    if (due == dueTicks.end()) return static_cast<double>(never);
    // The running slot stays in `schedule` until all its actions have run, so this lookup also
    // holds during a tick.
    return schedule.at(due->second).at(id).interval;
}

// The ticks become the new interval: `after(2.2)` in tick 1 gives due tick 4 and interval 3, which
// a later `repeat()` uses.
void TickWheel::rearm(TimerId id, std::int64_t ticks, std::shared_ptr<Action> action) {
    const std::int64_t due = currentTick + ticks;
    dueTicks[id] = due;
    schedule[due].insert_or_assign(id, Entry{static_cast<double>(ticks), std::move(action)});
}

void TickWheel::onTick() {
    ++currentTick;
    working = true;
    // A copy, because re-arming and actions that register change `schedule` during the loop.
    std::vector<std::pair<TimerId, Entry>> due;
    if (const auto slot = schedule.find(currentTick); slot != schedule.end())
        due.assign(slot->second.begin(), slot->second.end());
    for (auto& [id, entry] : due) {
        std::optional<double> next;
        // `next` is set only when the action returns, so it stays empty both for `repeat()` and
        // for a failure; either way the interval counts again.
        guard.run("TickWheel", [&] { next = (*entry.action)().ticks(); });
        if (!next)
            rearm(id, roundUp(entry.interval), entry.action);
        else if (*next > 0)
            rearm(id, roundUp(*next), entry.action);
        else
            closing.push_back(id);
    }
    schedule.erase(currentTick);
    // An action that ran in this tick and was not re-armed is over.
    for (const auto& [id, entry] : due)
        if (const auto at = dueTicks.find(id); at != dueTicks.end() && at->second == currentTick) dueTicks.erase(at);
    working = false;
    for (const TimerId id : std::exchange(closing, {})) closeNow(id);
}

} // namespace gamelayer::common
