#include <array>

#include <fmt/core.h>

#include "Game/Bazaar/playtest/Bazaar.h"
#include "engine_server/ScriptMain.h"
#include "playtest/Rig.h"
#include "playtest/chaos/Witness.h"
#include "standin/platform/ExchangeService.h"
#include "standin/platform/PayService.h"

namespace gamelayer::g9000 {
namespace {

using namespace playtest;

/// Keys, and payloads that fit the map's activities.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> activityRequests{{
    {"MustLotteryDelete", R"({"activityId":1,"deleteSeq":"7,8"})"},
    {"MustLotteryDoLottery", R"({"activityId":1})"},
    {"MustLotteryDoLottery", R"({"activityId":1})"},
    {"LuckyLottery", R"({"activityId":2,"type":1})"},
    {"LuckyLottery", R"({"activityId":2,"type":2})"},
    {"CommonActivityOpenChest", R"({"activityId":1,"chestId":1})"},
    {"CommonActivityOpenChest", R"({"activityId":2,"chestId":3})"},
    {"BlindBoxOpen", R"({"boxId":1})"},
    {"BlindBoxOpen", R"({"boxId":2})"},
    {"SumRechargeReceive", ""},
    {"GetRecord", "key=board&endIndex=3&requestId=1"},
}};

/// They work, shop and try their luck. Now and then one goes to another game, and whoever is away comes back after a
/// while.
class Shoppers final : public Script {
public:
    explicit Shoppers(Rig& playedRig) : rig(playedRig), random(rig.random) {}

    void describe(standin::User& user, int /*index*/) override {
        auto& pay = rig.platform.service<standin::PayService>();
        pay.balances(user.attr.userId) = {2000, 3000, 3000};
        pay.rechargeTotal(user.attr.userId) = 300;
        rig.platform.service<standin::ExchangeService>().stock(user.attr.userId, "Item:264");
    }

    void onSecond(int second) override {
        if (rig.actors().empty() || rig.phase() != "Open") return;
        const Actor actor = random.pick(rig.actors());
        // Someone who is away must first be picked and then win the even chance, so an absence has
        // no fixed length.
        if (!actor.isConnected()) {
            if (random.chance(0.5)) actor.reconnect();
        } else if (second % 40 == 0) {
            // At second 40, 80 and so on the picked actor leaves if he is connected; if he is
            // away, nobody travels in that second.
            ask(actor, "Travel", "g1000");
        } else if (random.chance(0.4)) {
            // In the other seconds a connected actor sends one of these in 40% of the cases, works
            // in 0.6 * 0.5 = 30% and buys in the remaining 30%. An entry that stands twice in the
            // list has two places in the draw.
            const auto& [key, payload] = random.pick(activityRequests);
            ask(actor, key, payload);
        } else if (random.chance(0.5)) {
            // Drawn in a statement of its own, because the arguments of one call have no fixed
            // order of evaluation, and two draws there could swap between compilers.
            const int hours = random.between(1, 12);
            ask(actor, "Work", fmt::format("hours={}&saveNow={}", hours, random.chance(0.3)));
        } else {
            ask(actor, "Buy", toJson(Object{{"goodsId", random.between(1, 4)}}));
        }
    }

private:
    void ask(const Actor& actor, std::string_view key, std::string_view payload) {
        rig.narrate(fmt::format("{}: {} {}", actor.name(), key, payload));
        actor.send(key, payload);
    }

    Rig& rig;
    Random& random;
};

} // namespace

// The witness is added while the world is built, as Belongings requires it from the host in its
// constructor.
Scenario scenario() {
    return {.mode = server::ScriptMain<Bazaar>::entry("g9000", "The test mode: documents, purchases and activities"),
            .folder = "Bazaar",
            .players = 3,
            .maxPlayers = 8,
            .buildWorld = [](Rig& rig) { rig.host.add<Witness, Witness>(); },
            .makeScript = makeScript<Shoppers>,
            .playsRounds = true};
}

} // namespace gamelayer::g9000
