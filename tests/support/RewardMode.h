#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine_base/util/NumberUtil.h"
#include "engine_server/GameEvents.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/BasePlayer.h"
#include "support/Playtest.h"

namespace gamelayer::test {

/// The least that a mode must be for the activities: it lets players become ready and subscribes to the reward events.
/// It gives nothing and writes down what it was told to give. It must outlive its rooms.
///
///     RewardMode mode;
///     Playtest game{mode.scenario(), {.map = map.path()}};
class RewardMode {
public:
    /// By `CommonReceiveRewardEvent`: "1001 Item:276 x1", and "1001 Privilege:3 x1 for 600s" for what runs out.
    std::vector<std::string> granted;
    /// By `ReceiveSumRechargeEvent`: "1001 Item:267 x1 meta 0".
    std::vector<std::string> rechargeRewards;
    /// By `ReceiveSumRechargeEndEvent`: the tier ids.
    std::vector<std::string> claimedTiers;
    /// How many rewards a player has room for at a time. Only the players of `scenario` heed it.
    int freeSlots = 100;

    /// The mode on its own, "g1000" unless `setUp`, which runs last when the room is made, says otherwise.
    playtest::Scenario scenario(playtest::Playtest::SetUp setUp = {}) {
        return playtest::Playtest::scenarioOf([this, setUp = std::move(setUp)](server::Room& room) {
            server::BaseListener& listener = room.baseListener();
            listener.registerCallBack<host::PlayerLoginEvent>([this, &room](const host::ClientPeerPtr& peer) {
                return server::LoginAnswer{.player = server::makePlayer<Player>(room, peer, freeSlots)};
            });
            listener.registerCallBack<host::PlayerReadyEvent>([](server::BasePlayer&) { return 0; });
            subscribe(room);
            if (setUp) setUp(room);
        });
    }

    /// Listens in the room of any other mode.
    void subscribe(server::Room& room) {
        using server::BasePlayer;
        using Text = const std::string&;
        server::GameEvents& events = room.gameEvents();
        events.CommonReceiveRewardEvent.registerCallBack(
            [this](BasePlayer& player, Text type, Text id, double count, std::int64_t seconds) {
                granted.push_back(fmt::format("{} {}:{} x{}", player.userId.text(), type, id, toText(count)));
                if (seconds != 0) granted.back() += fmt::format(" for {}s", seconds);
            });
        events.ReceiveSumRechargeEvent.registerCallBack([this](BasePlayer& player, Text type, Text id, Text count,
                                                               int meta) {
            rechargeRewards.push_back(fmt::format("{} {}:{} x{} meta {}", player.userId.text(), type, id, count, meta));
        });
        events.ReceiveSumRechargeEndEvent.registerCallBack(
            [this](BasePlayer&, Text tierId) { claimedTiers.push_back(tierId); });
    }

private:
    struct Player : server::BasePlayer {
        Player(server::Room& playerRoom, const host::ClientPeerPtr& peer, const int& slots)
            : BasePlayer(playerRoom, peer), freeSlots(slots) {}
        bool checkCanReceiveCommonReward(int rewardNum) override { return rewardNum <= freeSlots; }

        const int& freeSlots;
    };
};

} // namespace gamelayer::test
