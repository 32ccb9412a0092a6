/*
 * Plays three players at random for 400 simulated seconds while the game-data service delays,
 * refuses or loses requests. Two rules are checked as things happen: whatever the store takes must
 * be a state that the player really had, and an order may be consumed only once its goods are
 * stored. To make the first check possible, each state is noted before it is saved. At the end the
 * service recovers, and the last state of each player must be the stored one. The seed decides all
 * the rolls.
 */
#include <algorithm>

#include "engine_server/pay/PayHelper.h"
#include "standin/platform/PayService.h"
#include "support/DocumentGame.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace testing;
using standin::PayService;
using standin::WebFault;

/// Players change their documents, buy, leave and come back at random, while the game-data service misbehaves.
class UnreliableService : public TestWithParam<int> {
protected:
    UnreliableService() {
        // Runs ahead of the server's own saves, such as the periodic one, so that changes made in
        // place, like bought goods, are known before the store reports them.
        game.beforeSave = [this](BasePlayer& player) { noteState(player.userId); };
        game.store().onStored([this](const DocumentGame::Store::Key& key, const Object& stored) {
            const auto isStored = [&](const Value& state) { return deepEqual(state, stored); };
            EXPECT_TRUE(std::ranges::any_of(states[key.userId], isStored)) << toJson(stored);
        });
        game.platform.setFaultPlan([this](const standin::WebRequest& request) { return faultOf(request); });
        game.trace.observe([this](const standin::TraceEntry& entry) {
            // The third argument says whether the order is consumed and the second names it. A
            // call with false makes no claim about the goods and is passed over.
            if (entry.name == "platformOrderDispose" && entry[3].boolean()) expectGoodsStored(entry[2].text());
        });
    }

    // Counts from zero. All rolls share one generator, so an added or moved roll changes
    // everything that follows for a seed.
    int roll(int sides) { return dice.between(0, sides - 1); }

    std::optional<WebFault> faultOf(const standin::WebRequest& request) {
        const Rig::Duration delay{roll(4000)};
        // Other services are merely slow; refusals and lost replies are kept to the game data.
        if (request.path != "/api/v2/game/data") return WebFault::delayed(delay);
        WebFault fault = isDown ? WebFault::text("") : WebFault{.isApplied = true};
        // Of eight rolls one refuses and one loses the reply, and either replaces the outage as
        // well. The delay then falls on the request, so that the store changes late, or on the
        // reply, so that the server learns late of a change already made.
        const int mishap = roll(8);
        if (mishap == 0) fault = WebFault::code(3);
        if (mishap == 1) fault = WebFault::lostReply();
        (roll(2) == 0 ? fault.requestDelay : fault.replyDelay) = delay;
        return fault;
    }

    void noteState(UserId user) {
        if (!game.held[user].contains("1")) return;
        // A copy, since the held document goes on changing in place. The mark __first is removed
        // because it is never stored and would spoil the comparison.
        Object state = game.held[user]["1"];
        state.erase("__first");
        states[user].emplace_back(std::move(state));
    }

    void expectGoodsStored(const std::string& orderId) {
        // The order must be among those of the pay service, as the result of the search is used
        // without a check.
        const auto& order = *std::ranges::find(pay.orders(), orderId, &PayService::Order::orderId);
        const Value stored = game.store().stored({"g1000", order.userId, "1"});
        EXPECT_FALSE(member(member(stored, "goods"), std::to_string(order.goodsId)).is_null()) << orderId;
    }

    void buy(UserId user) {
        // A fresh number for each purchase, so that the goods in the document can be traced to
        // exactly one order.
        const int goodsId = ++goodsSold;
        const auto give = [this, goodsId](BasePlayer& buyer) {
            objectAt(game.held[buyer.userId]["1"], "goods")[std::to_string(goodsId)] = true;
        };
        game.room().payHelper().payGolds(user, goodsId, 1, give, {}, 1);
    }

    void act(const Actor& actor) {
        // Of 40 rolls, 0 reconnects, 1 leaves, 2 kicks, 3 to 5 buy and 6 to 20 change the
        // document; the rest do nothing. Someone disconnected comes back on 0 to 9, so on average
        // after about four seconds.
        const int deed = roll(40);
        if (deed == 0 || (deed < 10 && !actor.isConnected())) return actor.reconnect();
        if (deed == 1) return actor.leave();
        if (deed == 2) return actor.kick();
        if (deed > 20 || !actor.isStanding() || !game.held[actor.userId()].contains("1")) return;
        if (deed < 6) return buy(actor.userId());

        Object& document = game.document(actor);
        Object& level = roll(2) == 0 ? document : objectAt(document, "bag");
        // Just four names, so that values are often replaced or removed again by the null. Three
        // of the long texts together exceed the 4096 at which a queue is flushed.
        const std::string name = std::to_string(roll(4));
        const std::array<Value, 4> values{nullptr, roll(9), Array{roll(9), 1}, Value(std::string(1500, 'x'))};
        level[name] = dice.pick(values);
        // Must come before the save, or the store could report a state that is not yet on the
        // list.
        noteState(actor.userId());
        game.db().savePlayerData(actor.userId(), 1, document, deed < 10);
    }

    Random dice{static_cast<std::uint64_t>(GetParam())};
    std::map<UserId, std::vector<Value>> states;
    int goodsSold = 0;
    bool isDown = false;
    // Declared after the dice, the states and the outage flag because its callbacks use them: it
    // is built later and destroyed earlier. The pay service below is taken from it and so has to
    // follow.
    DocumentGame game;
    PayService& pay = game.platform.service<PayService>();
};

TEST_P(UnreliableService, StoresOnlyStatesThatWereHadAndConsumesOnlyOrdersWhoseGoodsAreStored) {
    for (int index = 0; index < 3; ++index) {
        const standin::User user = game.newUser();
        pay.balances(user.attr.userId).golds = 1000;
        game.join(user);
    }
    const std::vector<Actor> actors = game.actors();
    for (int second = 0; second < 400; ++second) {
        if (roll(60) == 0) isDown = !isDown;
        for (const Actor& actor : actors) act(actor);
        game.run(1s);
    }

    game.platform.recover();
    // Gives what was queued or awaiting a retry time to arrive before everyone logs in again.
    game.run(2 * game.flushWait);
    for (const Actor& actor : actors) actor.reconnect();
    game.run(5s);
    for (const Actor& actor : actors) {
        ASSERT_TRUE(actor.isStanding());
        // Set in place, so the logout has to save it. That save also notes the state, which makes
        // the last entry of the list the one the store must hold.
        game.document(actor)["last"] = true;
        actor.leave();
    }
    game.run(2 * game.flushWait);

    for (const Actor& actor : actors) EXPECT_TRUE(deepEqual(game.stored(actor), states[actor.userId()].back()));
    EXPECT_THAT(pay.orders(), Each(testing::Field(&PayService::Order::state, Ne(PayService::OrderState::Open))));
}

INSTANTIATE_TEST_SUITE_P(Seeds, UnreliableService, Range(1, 5));

} // namespace
} // namespace gamelayer::server
