#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "standin/platform/GameDataService.h"
#include "standin/platform/PayService.h"
#include "support/ActivityMap.h"
#include "support/RewardMode.h"

namespace gamelayer::test {

/// A room on the example's tables, which a test may edit before `start`. Its players send raw common data.
///
/// Activity 1 is the sure-win lottery and 2 the lucky one. The clock starts at 20:00 in UTC+8, so the day of the lucky
/// lottery's chests and of the blind boxes has four hours left.
class ActivityTest : public testing::Test {
protected:
    using Actor = playtest::Actor;
    using OrderState = standin::PayService::OrderState;
    using Texts = std::vector<std::string>;

    static constexpr UnixTime startTime = standin::Scheduler::defaultStart;
    static constexpr std::int64_t wealth = 10'000'000;
    static constexpr std::string_view payRequest = "purchase/game/props";
    static constexpr std::string_view documentRead = "GET /api/v2/game/data";

    /// A new server over the same platform. The one before, if any, is gone without a word.
    void start(playtest::Playtest::SetUp setUp = {}) {
        game.reset();
        game.emplace(mode.scenario(std::move(setUp)),
                     playtest::RigOptions{.map = map.path(), .stage = stage, .prepare = prepare});
    }

    /// He brings more diamonds and golds than he can spend.
    Actor join() {
        if (!game) start();
        const standin::User user = game->newUser();
        pay().balances(user.attr.userId) = {.diamondBlues = wealth, .golds = wealth};
        return game->join(user);
    }

    void withoutBoxes() const { map.remove("BlindBoxSetting.json"); }
    void withoutActivities() const { map.remove("CommonActivitySetting.json"); }

    /// The date cell for so many seconds after `startTime`.
    static std::string dateIn(int seconds) {
        const std::chrono::hh_mm_ss time{std::chrono::hours{20} + std::chrono::seconds{seconds}};
        const auto hours = time.hours().count();
        return fmt::format("2021-6-{}-{}-{}-{}", 16 + hours / 24, hours % 24, time.minutes().count(),
                           time.seconds().count());
    }

    /// Rows of "id type startDate endDate rewardGroupId priceGroupId chestGroupId".
    void setActivities(const Texts& rows) const {
        setTable("CommonActivity.csv", "id type startDate endDate rewardGroupId priceGroupId chestGroupId", rows);
    }
    /// Cells are separated by blanks.
    void setTable(std::string_view file, std::string_view titles, const Texts& rows) const {
        std::string text = fmt::format("-\n-\n{}\n", titles);
        for (const std::string& row : rows) text += row + "\n";
        std::ranges::replace(text, ' ', '\t');
        map.set(file, text);
    }
    /// Rows of "groupId groupSeq rewardId weights isGrandPrize".
    void setRewardGroups(Texts rows) const {
        int id = 0;
        for (std::string& row : rows) row = fmt::format("{} {}", ++id, row);
        setTable("CommonActivityRewardGroup.csv", "id groupId groupSeq rewardId weights isGrandPrize", rows);
    }

    static void removeCells(const Actor& actor, std::string_view seqs = "2,3") {
        actor.send("MustLotteryDelete", fmt::format(R"({{"activityId":1,"deleteSeq":"{}"}})", seqs));
    }
    static void drawSureWin(const Actor& actor) { actor.send("MustLotteryDoLottery", R"({"activityId":1})"); }
    static void drawLucky(const Actor& actor, int type) {
        actor.send("LuckyLottery", fmt::format(R"({{"activityId":2,"type":{}}})", type));
    }
    static void openChest(const Actor& actor, int activityId, int chestId) {
        actor.send("CommonActivityOpenChest", fmt::format(R"({{"activityId":{},"chestId":{}}})", activityId, chestId));
    }
    static void openBox(const Actor& actor, int boxId) {
        actor.send("BlindBoxOpen", fmt::format(R"({{"boxId":{}}})", boxId));
    }

    /// A server whose mode cannot give that item. What `mode` writes down is what was given.
    void startFailingOn(std::string itemId) {
        start([this, itemId](server::Room& room) {
            auto& event = room.gameEvents().CommonReceiveRewardEvent;
            event.registerCallBack([this, itemId](server::BasePlayer&, const auto&, const std::string& id, auto...) {
                if (id != itemId) return;
                mode.granted.pop_back();
                throw std::runtime_error("no such item");
            });
        });
    }

    /// What went to his present connection.
    Texts sent(const Actor& actor, std::string_view key) const { return game->commonData(actor, key); }
    /// Throws if there was none.
    Field last(const Actor& actor, std::string_view key) const {
        const Texts all = sent(actor, key);
        return Field{parseJson(all.at(all.size() - 1)), std::string{key}};
    }
    /// His record as it was sent at his last load.
    Field synced(const Actor& actor, int activityId) const {
        for (const Field& item : last(actor, "SyncCommonActivity").items()) {
            if (item["id"].integer() == activityId) return item;
        }
        throw std::runtime_error("no such activity was sent");
    }

    standin::PayService& pay() const { return stage->platform.service<standin::PayService>(); }
    /// The prices of the orders in that state.
    std::vector<std::int64_t> prices(OrderState state = OrderState::Consumed) const {
        std::vector<std::int64_t> found;
        for (const auto& order : pay().orders()) {
            if (order.state == state) found.push_back(order.price.diamondBlues + order.price.golds);
        }
        return found;
    }
    void holdReplies(std::string_view pattern) const {
        stage->platform.fail(pattern, standin::WebFault::held(), standin::WebPlatform::always);
    }
    void releaseReplies() {
        stage->platform.recover();
        game->settle();
    }

    /// A document of the first user.
    Field stored(std::string subKey = "CommonActivityData") const {
        return Field{store().stored({"g1000", UserId{1001}, subKey}), subKey};
    }
    void preset(std::string_view json, std::string subKey = "CommonActivityData") const {
        store().preset({"g1000", UserId{1001}, std::move(subKey)}, parseJson(json).as_object());
    }

    const std::shared_ptr<playtest::Stage> stage = std::make_shared<playtest::Stage>();
    const ActivityMap map;
    RewardMode mode;
    std::function<void(playtest::Rig&)> prepare;
    std::optional<playtest::Playtest> game;

private:
    standin::GameDataService& store() const { return stage->platform.service<standin::GameDataService>(); }
};

} // namespace gamelayer::test
