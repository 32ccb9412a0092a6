/*
 * Plays out what happens in a running room: each test starts a Playtest, often with a mode that
 * registers handlers, lets actors act or raises host events, and compares the answers, the bodies
 * and the trace of host calls with what is expected. The earlier groups exercise events, client
 * messages, respawn countdowns and tasks of the layer itself. The StandIn group fixes the
 * behaviour of the fake host, on which such checks rest. Handlers write into local variables, so
 * these are declared before the game that calls them. Time is moved on with run, and settle lets
 * queued events arrive before the results are read.
 */
#include "engine_server/GameEvents.h"
#include "engine_server/framework/Framework.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/player/RespawnHelper.h"
#include "engine_server/task/ITask.h"
#include "host/EventBus.h"
#include "host/server/NetworkApi.h"
#include "host/server/VehicleApi.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::server::framework {
namespace {

TEST(InPlay, WithoutCallbacksAllIsAllowedAndARespawnLeavesHimBoundToHisOldBody) {
    Playtest game{bareMode};
    const auto [ann, bob] = game.join<2>();
    const PlayerPtr player = playerOf(game, bob);
    standin::Body* const nobody = nullptr;
    EXPECT_TRUE(ann.move({1, 2, 3}));
    EXPECT_TRUE(ann.kill(bob));
    EXPECT_TRUE(game.raise<PlayerDieTipEvent>(bob.body(), nobody));

    // The client gets a standing body, yet the player object still reads dead and counts no
    // respawn: without mode callbacks nothing ties it to the new body.
    bob.buyRespawn();
    EXPECT_TRUE(bob.isStanding());
    EXPECT_TRUE(player->isDead());
    EXPECT_EQ(player->respawnTimes, 0);
}

TEST(InPlay, TheModeChangesTheDamageAndCancelsMovesAndDeaths) {
    Playtest game{[](Room& room) {
        // This refusal does not stand once the next handler is registered for the same event,
        // since the hit below still takes health. It shows that the later registration decides.
        on<PlayerAttackedEvent>(room, [](auto&&...) { return false; });
        on<PlayerAttackedEvent>(room, [](PlayerEntity&, PlayerEntity* attacker, std::string_view type, double& damage) {
            // Damage is a reference, so the handler's value is what the body loses. Only damage
            // without an attacker and of this one type becomes 999; everything else grows by half.
            damage = !attacker && type == "outOfWorld" ? 999 : damage * 1.5;
            return true;
        });
        // A false answer cancels the death, so here a player cannot kill, while a death without a
        // killer goes through.
        on<PlayerDieEvent>(room, [](PlayerEntity&, bool byPlayer, PlayerEntity*) { return !byPlayer; });
        on<PlayerMoveEvent>(room, [](PlayerEntity&, const Vector3& to) { return to.y > 0; });
    }};
    const auto [ann, bob] = game.join<2>();
    EXPECT_TRUE(ann.move({0, 1, 0}));
    EXPECT_FALSE(ann.move({0, -1, 0}));
    ann.hit(bob, 3);
    // The hit of 3 becomes 3 * 1.5 = 4.5, and 20 - 4.5 leaves 15.5.
    EXPECT_EQ(bob.body().getHealth(), 15.5);
    ann.kill(bob);
    EXPECT_TRUE(bob.isStanding());
    // With no attacker the 1 is turned into 999, and the die handler lets the death pass because
    // no player caused it.
    ann.suffer(1, "outOfWorld");
    EXPECT_FALSE(ann.isStanding());
}

TEST(InPlay, AFailingCallbackAnswersFalseAndTheRoomGoesOn) {
    Playtest game{[](Room& room) {
        on<PlayerMoveEvent>(room, [](PlayerEntity&, const Vector3& to) {
            // The exception must stop at the event: the move is answered with false, and the text
            // is both reported as a failure and logged with the event's name.
            if (to.y < 0) throw std::runtime_error("too low");
            return true;
        });
    }};
    const Actor ann = game.join();

    EXPECT_FALSE(ann.move({0, -1, 0}));
    EXPECT_THAT(game.takeFailures(), ElementsAre("too low"));
    EXPECT_THAT(game.logLines("too low"), ElementsAre(HasSubstr("PlayerMoveEvent")));
    // The same handler is asked again, so one exception does not unregister it.
    EXPECT_TRUE(ann.move({0, 1, 0}));
}

TEST(InPlay, EventsAboutStrangersAreIgnored) {
    Playtest game{[](Room& room) {
        // The comma makes the lambda return 0 after noting the failure, so one generic lambda fits
        // handlers that return a number as well as those that return nothing.
        const auto never = [](auto&&...) { return ADD_FAILURE() << "a stranger reached the mode", 0; };
        on<PlayerFirstSpawnEvent>(room, never);
        on<PlayerRespawnEvent>(room, never);
        on<PlayerAfterRespawnEvent>(room, never);
        on<PlayerLogoutEvent>(room, never);
        on<GetDataFromDBEvent>(room, never);
    }};
    // He is connected but never joins, so there is a peer for him and no player in the room.
    const Actor stranger = game.connect(game.newUser());
    const ClientPeerPtr peer = stranger.connection().shared_from_this();
    warmUp(game);

    game.raise<PlayerFirstSpawnEvent>(peer);
    game.raise<PlayerRespawnEvent>(peer);
    game.raise<PlayerAfterRespawnEvent>(peer);
    game.raise<PlayerReconnectSuccessEvent>(peer);
    // Nobody with this id has joined this room, so the save request has no player to act on.
    game.raise<SavePlayerDBDataEvent>(annId);
    game.raise<RemoveEntityEvent>(EntityId{999});
    // Both the key and the JSON are bad. The message must be dropped without a host call.
    game.raise<ClientCommonDataEvent>(annId, "NoSuchKey", "{");
    game.raise<ReceiveRoomCommonMsgEvent>("{");
    EXPECT_FALSE(game.raise<PlayerLogoutEvent>(stranger.rakssid()));
    // This event is invoked on the room's own events instead of being raised by the host, and must
    // ignore an unknown user just the same.
    Object document;
    game.room().gameEvents().GetDataFromDBEvent.invoke(annId, "1", document);

    // The trace holds the raised events themselves. An entry of another kind would mean that the
    // layer answered a stranger with a host call.
    EXPECT_THAT(game.trace.entries(),
                Each(testing::Field(&standin::TraceEntry::kind, standin::TraceEntry::Kind::Event)));
}

TEST(InPlay, AnAnnouncedUserWhoIsNotHereAfterNinetySecondsLosesHisPlace) {
    struct Case {
        Platform::Type platform;
        bool hasRoomService;
        Texts expected;
    };
    // Users are sent out only in the first case. The other two each change one condition, the room
    // service or the platform, and then expect no call at all.
    for (const Case& given : {Case{Platform::Type::Linux,
                                   true,
                                   {R"(sendUserOut(1003, "request-1003"))", R"(sendUserOut(1004, "request-1004"))"}},
                              {Platform::Type::Linux, false, {}},
                              {Platform::Type::Window, true, {}}}) {
        Playtest game{plainMode};
        game.host.engineInfo.platform = given.platform;
        game.host.hasRoomService = given.hasRoomService;
        warmUp(game);
        game.follow(game.join());
        // Two users end up absent: this one connects without joining, and the next joins and
        // leaves again. Neither is playing when the time is up.
        game.connect(game.newUser());
        game.join().leave();

        // 89.9 seconds must still be too early. The further 100 ms reach exactly 90 seconds, so
        // the pair of runs pins the limit from both sides.
        game.run(89900ms);
        EXPECT_THAT(game.calls("sendUserOut"), IsEmpty());
        game.run(100ms);
        EXPECT_EQ(game.callTexts({"sendUserOut"}), given.expected);
    }
}

TEST(CommonData, AnUnreadablePayloadEndsOnlyItsOwnMessage) {
    Texts heard;
    Playtest game{[&](Room& room) {
        const auto hear = [&](UserId user, Payload& payload) { heard.push_back(user.text() + " " + payload.text()); };
        // With the Json form the payload is parsed before the handler runs, so a broken one fails
        // without reaching it. The two handlers below get their text as it is.
        room.commonDataEvents().registerCallBack("Buy", hear, PayloadForm::Json);
        room.gameEvents().CloseVideoAdTipEvent.registerCallBack(hear);
        room.gameEvents().RefreshPropsEvent.registerCallBack(hear);
    }};
    const Actor ann = game.join();
    ann.send("Buy", "{broken");
    EXPECT_THAT(game.takeFailures(), SizeIs(1));

    // The same connection and the same key still work after the failure.
    ann.send("Buy", "[1]");
    ann.send("CloseVideoAdTip", "closed");
    // A message sent without a payload arrives as empty text, hence the trailing space in the last
    // expected entry.
    ann.send("RefreshProps");
    EXPECT_THAT(heard, ElementsAre("1001 [1]", "1001 closed", "1001 "));
}

TEST(RespawnCountdown, BringsADeadPlayerBackOnTheStepAfterItsLast) {
    Texts heard;
    Playtest game{[&](Room& room) {
        // The handler notes whether the player already lives when the event comes, then answers
        // 60, which becomes the length of the night vision.
        on<PlayerRespawnEvent>(
            room, [&](BasePlayer& player) { return heard.push_back(player.isDead() ? "dead" : "alive"), 60; });
        on<PlayerAfterRespawnEvent>(room, [&](BasePlayer&) { heard.push_back("after"); });
    }};
    const Actor ann = game.join();
    const PlayerPtr player = playerOf(game, ann);
    RespawnHelper& respawns = game.room().respawnHelper();
    warmUp(game);
    ann.die();

    respawns.sendRespawnCountdown(*player, 2);
    game.run(1500ms);
    // The new countdown replaces the running one. Had the first survived, its 2 seconds would end
    // during the next run and the diary would not be empty.
    respawns.sendRespawnCountdown(*player, 3);
    game.run(3000ms);
    EXPECT_THAT(heard, IsEmpty());
    // The second countdown starts at 1.5 s and lasts until 4.5 s. The player returns one step of
    // 100 ms later, at 4.6 s.
    game.run(100ms);
    EXPECT_THAT(heard, ElementsAre("alive", "after"));
    EXPECT_THAT(game.callTexts({"sendRespawnCountDown", "rebirth", "addNightVisionPotionEffect"}),
                ElementsAre("sendRespawnCountDown(100, 2)", "sendRespawnCountDown(100, 3)", "rebirth(100)",
                            "addNightVisionPotionEffect(100, 60)"));
    // Two countdowns were sent, but he came back once.
    EXPECT_EQ(player->respawnTimes, 1);
}

TEST(RespawnCountdown, OfNoSecondsBringsHimBackOnTheNextStepAndAnAnswerBelowOneGivesNoNightVision) {
    // An answer below one is accepted, and the respawn happens without the night vision call.
    Playtest game{[](Room& room) { on<PlayerRespawnEvent>(room, [](BasePlayer&) { return -1; }); }};
    const Actor ann = game.join();
    const PlayerPtr player = playerOf(game, ann);
    warmUp(game);
    ann.die();
    game.room().respawnHelper().sendRespawnCountdown(*player, 0);
    game.run(200ms);

    EXPECT_FALSE(player->isDead());
    EXPECT_THAT(game.callTexts({"sendRespawnCountDown", "rebirth", "addNightVisionPotionEffect"}),
                ElementsAre("sendRespawnCountDown(100, 0)", "rebirth(100)"));
}

TEST(RespawnCountdown, IsDroppedForOneWhoIsAliveOrGoneAndWhenCancelled) {
    Playtest game{plainMode};
    const auto [alive, gone, cancelled] = game.join<3>();
    RespawnHelper& respawns = game.room().respawnHelper();
    gone.die();
    cancelled.die();
    // The countdown is given to all three, the living one included, to show that being alive when
    // it runs out is enough to drop it.
    for (const Actor& actor : game.actors()) respawns.addRespawnCountdown(*playerOf(game, actor), 1);
    gone.leave();
    // A cancel carries no time of its own; it removes the countdown of one second added above.
    respawns.addRespawnCountdown(*playerOf(game, cancelled), 0, RespawnCountdownType::Cancel);
    game.run(3s);
    // His countdown ran out while he was alive. Dying afterwards must not wake it, which the
    // second run of 3 seconds checks.
    alive.die();
    game.run(3s);

    EXPECT_THAT(game.calls("rebirth"), IsEmpty());
}

// A task that writes its life into a diary shared with other tasks. On its second tick it stops
// itself and hands over to the next task, if there is one.
struct DiaryTask final : ITask {
    DiaryTask(Room& room, std::string taskName, Texts& diary) : ITask(room), name(std::move(taskName)), heard(diary) {}

    void onCreate() override { heard.push_back(name + " begins"); }
    void onTick(Ticks ticks) override {
        heard.push_back(name + std::to_string(ticks));
        if (ticks != 2) return;
        // Stopping from inside the tick must not cut the tick short, and the entry below proves
        // that it runs to its end.
        stop();
        heard.push_back(name + " goes on");
    }
    void stop() override {
        // Its own timer is ended first, then the next task is started. A null next ends the chain.
        pureStop();
        if (next) next->start();
    }

    std::string name;
    // Diary and next task are borrowed: the diary must outlive the task, and next must exist
    // whenever stop is called.
    Texts& heard;
    ITask* next = nullptr;
};

TEST(Tasks, HandOverInsideTheirTickGoOnWithItAreCreatedOnceAndTakeTheirTimersWithThem) {
    Playtest game{bareMode};
    Texts heard;
    DiaryTask first{game.room(), "a", heard};
    auto second = std::make_unique<DiaryTask>(game.room(), "b", heard);
    first.next = second.get();
    first.start();
    // Starting alone writes nothing: onCreate waits for the first tick.
    EXPECT_THAT(heard, IsEmpty());

    game.run(3s);
    // Destroying the task must take its timer along. It has ticked once, so a surviving timer
    // would soon write "b2".
    second.reset();
    // A second start goes on with the count, giving "a3", and does not call onCreate again.
    first.start();
    game.run(1s);
    // pureStop is used because stop would start the next task, which no longer exists. The second
    // call shows that stopping twice does no harm.
    first.pureStop();
    first.pureStop();
    game.run(5s);
    EXPECT_THAT(heard, ElementsAre("a begins", "a1", "a2", "a goes on", "b begins", "b1", "a3"));
}

TEST(StandIn, ALossOfHealthKillsOnceWithoutAHitAndARespawnGivesANewEmptyBody) {
    for (const bool nestsEvents : {true, false}) {
        Playtest game{plainMode};
        // With nesting, an event raised inside a host call is delivered at once; without it, the
        // event waits for settle. The outcome must be the same both ways.
        game.host.link->nestsEvents = nestsEvents;
        const Actor ann = game.join();
        const PlayerPtr player = playerOf(game, ann);
        const EntityId firstBody = player->getEntityId();
        // The shared pointer keeps the old body alive past the respawn, so that it can still be
        // acted on below.
        const std::shared_ptr<PlayerEntity> oldBody = ann.body().shared_from_this();
        player->addItem(3, 10);
        ann.body().enderChest->put(0, {4, 0, 1});
        ann.body().addOwnVehicle(7);

        player->setCurrency(2.5);
        player->subHealth(20);
        // Checked before settle: nested events have both arrived by now, queued ones have not.
        EXPECT_THAT(game.callTexts({"PlayerCurrencyChangeEvent", "PlayerDieEvent"}), SizeIs(nestsEvents ? 2 : 0));
        // He is dead already. Neither a further loss nor healing may raise a second death or
        // revive him.
        player->subHealth(1);
        player->addHealth(5);
        game.settle();
        EXPECT_THAT(game.callTexts({"PlayerCurrencyChangeEvent", "PlayerAttackedEvent", "PlayerDieEvent"}),
                    ElementsAre("PlayerCurrencyChangeEvent(100, 2.5)", "PlayerDieEvent(100, false, null)"));
        EXPECT_TRUE(player->isDead());

        ann.buyRespawn();
        EXPECT_NE(player->getEntityId(), firstBody);
        EXPECT_EQ(player->getItemNumById(3), 0);
        EXPECT_THAT(ann.body().enderChest->contents(), IsEmpty());
        EXPECT_THAT(ann.body().state.ownVehicles, IsEmpty());

        // The old body takes whatever the layer still does to it, and raises nothing.
        game.trace.clear();
        oldBody->heal(-30);
        oldBody->setEntityHealth(0);
        oldBody->addItem(3, 1, 0, false, 0);
        game.settle();
        EXPECT_THAT(game.callTexts({"PlayerDieEvent", "PlayerAttackedEvent"}), IsEmpty());
        EXPECT_FALSE(ann.body().isDead());
        // The item went to the old body, while the player object reads the new one.
        EXPECT_EQ(player->getItemNumById(3), 0);
    }
}

TEST(StandIn, TheDieCallbackSeesWhatTheBodyCarriedAndTheDeadBodyCarriesNothingAfterIt) {
    for (const bool nestsEvents : {true, false}) {
        std::vector<int> heldAtDeath;
        Playtest game{[&heldAtDeath](Room& room) {
            // Attacks are refused, so the deaths below can only pass because a plain change of
            // health does not ask this event.
            on<PlayerAttackedEvent>(room, [](auto&&...) { return false; });
            on<PlayerDieEvent>(room, [&heldAtDeath](PlayerEntity& dead, bool, PlayerEntity*) {
                heldAtDeath.push_back(dead.getInventory()->getItemNum(3, Inventory::anyMeta));
                return true;
            });
        }};
        game.host.link->nestsEvents = nestsEvents;
        const auto [ann, bob] = game.join<2>();
        ann.body().addItem(3, 10, 0, false, 0);
        bob.body().addItem(3, 4, 0, false, 0);

        // Two ways to lose all health: setting it to zero, and healing by -25 from 20.
        ann.body().setEntityHealth(0);
        bob.body().heal(-25);
        game.settle();
        // Without nesting the callback runs later, and must still see the full counts. The body is
        // therefore emptied after the callback, not when its health runs out.
        EXPECT_THAT(heldAtDeath, ElementsAre(10, 4));
        EXPECT_THAT(game.calls("PlayerAttackedEvent"), IsEmpty());
        EXPECT_EQ(ann.itemCount(3), 0);
        EXPECT_EQ(bob.itemCount(3), 0);

        ann.body().heal(5);
        EXPECT_TRUE(ann.body().isDead()) << "healing does not revive";
    }
}

TEST(StandIn, AMoveToTheOriginIsATurnAndABreakMustPassBothBreakEvents) {
    Playtest game{[](Room& room) {
        room.events().registerCallBack<BlockBreakWithMetaEvent>(
            [](Rakssid, int, int meta, Vector3i, int itemId, int slot) {
                // Block meta, held item and slot must all be 0, so each refused break below fails
                // on a single one of them.
                return meta == 0 && itemId == 0 && slot == 0;
            });
    }};
    const Actor ann = game.join();
    game.host.world->build({0, 60, 0}, {1, 60, 0}, {1, 0});
    game.host.world->build({2, 60, 0}, {2, 60, 0}, {1, 5});

    EXPECT_TRUE(ann.move({4, 61, 4}));
    EXPECT_TRUE(ann.move({0, 0, 0}));
    // The move to the origin was answered with true, but he stands where the move before it put
    // him.
    EXPECT_EQ(ann.position(), (Vector3{4, 61, 4}));

    EXPECT_TRUE(ann.breakBlock({0, 60, 0}));
    EXPECT_FALSE(ann.breakBlock({2, 60, 0}));
    // Item 257 goes into slot 0, the one he holds, so the break fails on the item although the
    // block's meta is 0.
    ann.body().addItemByIndex(257, 1, 0, 0);
    EXPECT_FALSE(ann.breakBlock({1, 60, 0}));
    EXPECT_EQ(game.host.world->getBlockId({0, 60, 0}), 0);
    EXPECT_EQ(game.host.world->getBlockId({1, 60, 0}), 1);
    EXPECT_EQ(game.host.world->getBlockId({2, 60, 0}), 1);
    EXPECT_THAT(game.callTexts({"BlockBreakWithMetaEvent"}),
                ElementsAre("BlockBreakWithMetaEvent(100, 1, 0, [0,60,0], 0, 0)",
                            "BlockBreakWithMetaEvent(100, 1, 5, [2,60,0], 0, 0)",
                            "BlockBreakWithMetaEvent(100, 1, 0, [1,60,0], 257, 0)"));
}

TEST(StandIn, AVehicleHasARiderWhileALivingPlayerSitsInIt) {
    Playtest game{plainMode};
    const auto [ann, bob] = game.join<2>();
    host::VehicleApi& vehicles = game.host.require<host::VehicleApi>();
    const EntityId car = game.host.world->addVehicle({1, 2, 3}, 5, 90);
    const EntityId merchant = game.host.world->addMerchant({0, 0, 0}, 0, "shop");
    EXPECT_FALSE(vehicles.hasPlayerByVehicle(car));

    vehicles.tryAskVehicle(ann.rakssid(), merchant, true, true);
    // A merchant is an entity but no vehicle, so asking for it seats nobody.
    EXPECT_FALSE(vehicles.hasPlayerByVehicle(merchant));
    vehicles.tryAskVehicle(ann.rakssid(), car, true, true);
    vehicles.tryAskVehicle(bob.rakssid(), car, true, true);
    EXPECT_TRUE(vehicles.hasPlayerByVehicle(car));
    // The car already has a rider, so the second request is dropped.
    EXPECT_EQ(bob.body().state.vehicle, std::nullopt);

    vehicles.resetVehiclePosition(car, {7, 8, 9});
    EXPECT_EQ(game.host.world->getEntity(car)->getPosition(), (Vector3{7, 8, 9}));
    ann.body().getOffVehicle();
    EXPECT_FALSE(vehicles.hasPlayerByVehicle(car));

    vehicles.tryAskVehicle(bob.rakssid(), car, true, false);
    // Death must free the seat, just as leaving the game does further down.
    ann.kill(bob);
    EXPECT_FALSE(vehicles.hasPlayerByVehicle(car));
    vehicles.tryAskVehicle(ann.rakssid(), car, true, false);
    ann.leave();
    EXPECT_FALSE(vehicles.hasPlayerByVehicle(car));
}

TEST(StandIn, ACancelledDeathKeepsTheHealthThatTheHandlerGaveAndIsNotRaisedAgain) {
    for (const bool nestsEvents : {true, false}) {
        Playtest game{[](Room& room) {
            on<PlayerDieEvent>(room, [](PlayerEntity& dead, bool isKilledByPlayer, PlayerEntity*) {
                // Only a kill by a player raises the health, so the two ways to die show both
                // outcomes of a cancelled death.
                if (isKilledByPlayer) dead.changeMaxHealth(40, false);
                return false;
            });
        }};
        game.host.link->nestsEvents = nestsEvents;
        const auto [ann, bob] = game.join<2>();
        const PlayerPtr player = playerOf(game, bob);

        ann.kill(bob);
        EXPECT_EQ(player->getHealth(), 40);
        player->subHealth(40);
        game.settle();
        // This time the handler gives nothing, so the cancelled death leaves 1 health instead of
        // 0.
        EXPECT_EQ(player->getHealth(), 1);
        EXPECT_FALSE(player->isDead());
        // One event for each of the two deaths: cancelling does not make the host raise it again.
        EXPECT_THAT(game.calls("PlayerDieEvent"), SizeIs(2));
        player->setEntityHealth(0);
        game.settle();
        // Falling from 1 to 0 is a new death and raises a third event.
        EXPECT_THAT(game.calls("PlayerDieEvent"), SizeIs(3));
    }
}

} // namespace
} // namespace gamelayer::server::framework
