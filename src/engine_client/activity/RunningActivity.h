#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine_base/config/CommonActivityChestConfig.h"
#include "engine_base/config/CommonActivityConfig.h"
#include "engine_base/data/ICommonActivity.h"

namespace gamelayer::client {

enum class ChestState { Locked, Openable, Opened };

/// An activity that the server has announced, with the player's progress in it. There is one object per activity,
/// which the registry, the panel and its chests all read and change.
struct RunningActivity {
    explicit RunningActivity(const Activity& row) : config(row), record(initDataByType(row.type)) {}

    /// Takes over what an announcement holds.
    void merge(const Value& item) {
        record.merge(item);
        if (const auto seconds = asInteger<std::int64_t>(member(item, "lastTime"))) lastTime = seconds;
    }
    /// Whether a message of the server is about this activity.
    bool isNamedIn(const Value& message) const { return asInteger(member(message, "activityId")) == config.id; }
    bool hasEnded() const { return lastTime == 0; }

    ChestState stateOf(const ActivityChest& chest) const {
        if (record.lotteryTimes < chest.times) return ChestState::Locked;
        return std::ranges::count(record.openedChests(), chest.chestId) > 0 ? ChestState::Opened : ChestState::Openable;
    }

    const Activity& config;
    ActivityRecord record;
    /// Seconds until it ends; -1 if it never does.
    std::optional<std::int64_t> lastTime;
    /// Seconds until a lucky lottery's discount is back; none until the server has told.
    std::optional<std::int64_t> discountCd;
    /// How often the chests have begun anew in this game.
    int chestCycle = 0;
};

} // namespace gamelayer::client
