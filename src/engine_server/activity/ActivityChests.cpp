/*
 * Opens a milestone chest of an activity at a player's request. onOpenChest runs through the
 * checks, then writes the chest into the record, gives its reward group, and tells the client and
 * the reports. The two helpers only read tables and the game mode.
 */
#include "engine_server/activity/ActivityChests.h"

#include <algorithm>
#include <array>

#include "engine_server/BaseMain.h"

namespace gamelayer::server {
namespace {

using GameAndRewardType = std::pair<std::string_view, std::string_view>;

/// The kinds of reward that take a slot of the backpack.
constexpr std::array<GameAndRewardType, 3> NeedBackPackType{{
    {"g1041", "Bird"},
    {"g1048", "Block"},
    {"g1048", "Item"},
}};

} // namespace

void ActivityChests::onOpenChest(const ActivityRequest& request) {
    const auto& [sender, activity, record, isRunning, fields] = request;
    const auto chestId = asInteger(member(fields, "chestId"));
    std::vector<int> opened = record.openedChests();
    if (!isRunning || !chestId || std::ranges::count(opened, *chestId) > 0) return;
    const ActivityChest* chest = findChest(activity, *chestId);
    if (!chest || record.lotteryTimes < chest->times) return;
    const RewardGroup* contents = tables.rewards.getRewardGroupById(chest->rewardGroupId);
    // Room is checked last, because this call sends the player a tip when it refuses, while the
    // refusals above are silent.
    if (!contents || !rewards.checkCanReceiveReward(sender.player, slotsNeededBy(*contents))) return;

    // Recorded before the rewards go out, so a request handled meanwhile finds the chest opened.
    // With "3" on record, opening 7 leaves "3,7".
    opened.push_back(*chestId);
    record.getChest = joinNumbers(opened);
    rewards.receiveRewardByGroupId(sender, chest->rewardGroupId);
    send(sender.player, "CommonActivityOpenChestResult", fields);
    reports.reportRewardChestReceive(sender.player, activity.type, *chestId);
}

const ActivityChest* ActivityChests::findChest(const Activity& activity, int chestId) const {
    const ActivityChestGroup* group = tables.chests.getChestGroupById(activity.chestGroupId);
    if (!group) return nullptr;
    const auto found = std::ranges::find(group->chests, chestId, &ActivityChest::chestId);
    return found != group->chests.end() ? &*found : nullptr;
}

int ActivityChests::slotsNeededBy(const RewardGroup& contents) const {
    // Counts entries, not amounts. In g1048 a Block, an Item and a Bird need 2 slots, since Bird
    // counts only in g1041.
    return static_cast<int>(std::ranges::count_if(contents, [this](const RewardGroupEntry& entry) {
        return std::ranges::count(NeedBackPackType, GameAndRewardType{types.mode, entry.reward.type}) > 0;
    }));
}

} // namespace gamelayer::server
