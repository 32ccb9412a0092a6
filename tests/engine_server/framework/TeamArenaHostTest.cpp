/*
 * Exercises the parts of the simulated host that team arenas lean on: stacks and chests, throwing,
 * picking up and dropping, breaking blocks, figures, merchants and respawning. The usual pattern
 * is that an Actor does something, the host asks the mode's handler, and the test checks that the
 * world changed only as far as the answer allowed. The trace then shows which events were raised
 * and in what order. The closing test sends forged versions of these events to a mode that
 * listens.
 */
#include "engine_base/define/EntityType.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/framework/Framework.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/ItemApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/Projectiles.h"
#include "host/server/ShopApi.h"
#include "host/server/WorldBlocks.h"
#include "playtest/chaos/HostilePlayers.h"

namespace gamelayer::server::framework {
namespace {

// Two slots, one of them holding 10 snowballs that stack to 16. That leaves 6 + 16 = 22 places, so
// 22 fit and 23 do not. Snowballs with another meta cannot join the stack and have just the empty
// slot, hence 16. Swords take a slot apiece, so two do not fit, and item 0 does not fit either.
TEST(StandInItems, RoomInTheInventoryFollowsItsCapacityAndTheStackLimits) {
    Playtest game{plainMode};
    const Actor ann = game.join();
    standin::Slots& inventory = *ann.body().inventory;
    inventory.capacity = 2;
    ann.body().addItem(ItemID::SNOWBALL, 10, 0, false, 0);

    struct Case {
        int id, meta, num;
        bool fits;
    };
    for (const Case& ask : {Case{ItemID::SNOWBALL, 0, 22, true}, Case{ItemID::SNOWBALL, 0, 23, false},
                            Case{ItemID::SNOWBALL, 1, 16, true}, Case{ItemID::SNOWBALL, 1, 17, false},
                            Case{ItemID::SWORD_IRON, 0, 2, false}, Case{0, 0, 1, false}}) {
        EXPECT_EQ(inventory.isCanAddItem(ask.id, ask.meta, ask.num), ask.fits)
            << ask.id << ":" << ask.meta << " x" << ask.num;
    }

    // 22 of the 30 find room, which fills both slots to 2 x 16 = 32. The other 8 are dropped
    // without an error.
    ann.body().addItem(ItemID::SNOWBALL, 30, 0, false, 0);
    EXPECT_EQ(ann.itemCount(ItemID::SNOWBALL), 32) << "what finds no room is lost";
    EXPECT_FALSE(inventory.isCanAddItem(ItemID::SNOWBALL, 0, 1));
}

// The handler gets the chest by reference, before its contents are shown. The player therefore
// sees what the handler put in, and nothing of the item that was placed in slot 5 beforehand.
TEST(StandInItems, AChestHandedToTheModeIsTheOneThatThePlayerSees) {
    Playtest game{[](Room& room) {
        room.events().registerCallBack<ChestOpenEvent>([](Vector3i, ChestInventory& chest, Rakssid) {
            chest.clearChest();
            chest.addEchantmentItem(0, ItemID::SWORD_IRON, 1, 0, {{16, 2}, {19, 1}});
            chest.initByItem(1, ItemID::SNOWBALL, 8, 0);
        });
    }};
    const Actor ann = game.join();
    game.host.world->chestAt({3, 60, 3}).initByItem(5, 1, 1, 0);

    EXPECT_THAT(ann.openChest({3, 60, 3}),
                ElementsAre(ItemStackInfo{ItemID::SWORD_IRON, 0, 1}, ItemStackInfo{ItemID::SNOWBALL, 0, 8}));
    EXPECT_THAT(game.callTexts({"addEchantmentItem"}),
                ElementsAre("addEchantmentItem([3,60,3], 0, 267, 1, 0, [[16,2],[19,1]])"));
}

// Every deed is tried first with a mode that refuses and then with one that agrees. The handlers
// read allows by reference, so flipping it takes effect in the running game. It is declared before
// game so that it outlives them.
TEST(StandInPlay, ThrowsPickUpsDropsAndTntReachTheModeAndOnlyWhatItAllowsHappens) {
    bool allows = false;
    Playtest game{[&allows](Room& room) {
        host::EventBus& events = room.events();
        events.registerCallBack<PlayerUseThrowableItemEvent>([&allows](int) { return allows; });
        events.registerCallBack<PlayerPickupItemEvent>([&allows](Rakssid, int, int, EntityId) { return allows; });
        events.registerCallBack<PlayerDropItemEvent>([&allows](Rakssid, int, int) { return allows; });
        events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& explosion) {
            explosion.isCanHurt = false;
            return false;
        });
    }};
    const auto [ann, bob] = game.join<2>();
    ann.body().addItem(ItemID::SNOWBALL, 2, 0, false, 0);
    const EntityId potion = game.host.world->spawnItemInWorld(ItemID::POTION, 3, 0, 0, {}, {}, false, false);
    game.trace.clear();

    EXPECT_FALSE(ann.throwAt(Vector3i{-2, 60, 1}, ItemID::SNOWBALL));
    EXPECT_FALSE(ann.pickUp(potion));
    EXPECT_FALSE(ann.dropItem(ItemID::SNOWBALL));
    // A refusal must cost nothing: both snowballs are still there, the potions stay in the world,
    // and no follow-up event was raised.
    EXPECT_EQ(ann.itemCount(ItemID::SNOWBALL), 2);
    EXPECT_EQ(ann.itemCount(ItemID::POTION), 0);
    EXPECT_THAT(game.callTexts({"EntityHitEvent", "PlayerPickupItemEndEvent"}), IsEmpty());

    allows = true;
    // This throw at a block uses one snowball and raises the EntityHitEvent checked at the end.
    // The next one hits bob for 3, from 20 down to 17, and uses the last. That hit adds no
    // EntityHitEvent to the trace.
    EXPECT_TRUE(ann.throwAt(Vector3i{-2, 60, 1}, ItemID::SNOWBALL));
    EXPECT_TRUE(ann.throwAt(bob, ItemID::SNOWBALL, 3));
    EXPECT_FALSE(ann.throwAt(bob, ItemID::SNOWBALL)) << "he has none left";
    EXPECT_EQ(bob.body().getHealth(), 17);
    EXPECT_TRUE(ann.pickUp(potion));
    EXPECT_FALSE(bob.pickUp(potion)) << "it has left the world";
    EXPECT_EQ(ann.itemCount(ItemID::POTION), 3);
    // Dropping gives up the whole stack of 3 potions, not a single one.
    EXPECT_TRUE(ann.dropItem(ItemID::POTION));
    EXPECT_EQ(ann.itemCount(ItemID::POTION), 0);

    ExplosionAttributes explosion;
    // The handler returns false and also clears isCanHurt. Both must reach the caller: the first
    // as the result, the second through the attributes passed by reference.
    EXPECT_FALSE(ann.igniteTnt({1.5, 60, 1.5}, explosion));
    EXPECT_FALSE(explosion.isCanHurt);
    const std::string body = std::to_string(ann.body().hashCode().value());
    EXPECT_THAT(game.callTexts({"EntityHitEvent", "PlayerPickupItemEndEvent", "BlockTNTExplodeEvent"}),
                ElementsAre("EntityHitEvent(332, [-2,60,1], " + body + ")", "PlayerPickupItemEndEvent(100, 373, 3)",
                            StartsWith("BlockTNTExplodeEvent(" + body + ", [1.5,60,1.5], ")));
}

// The handler permits breaking at x = 0 and refuses at x = 1, so one block goes and the other
// stays. Starting and stopping change nothing in the world.
TEST(StandInPlay, BlowsThatBeginOrStopLeaveTheBlockAndOnlyATrueBreakRemovesIt) {
    Playtest game{[](Room& room) {
        room.events().registerCallBack<BlockStartBreakEvent>([](Rakssid, int, Vector3i) {});
        room.events().registerCallBack<BlockBreakEvent>([](Rakssid, int, Vector3i at) { return at.x == 0; });
    }};
    const Actor ann = game.join();
    game.host.world->build({0, 60, 0}, {1, 60, 0}, {56, 0});

    ann.startBreaking({0, 60, 0});
    ann.abortBreaking({0, 60, 0});
    EXPECT_EQ(game.host.world->getBlockId({0, 60, 0}), 56);
    EXPECT_FALSE(ann.breakBlock({1, 60, 0}));
    EXPECT_TRUE(ann.breakBlock({0, 60, 0}));
    EXPECT_EQ(game.host.world->getBlockId({0, 60, 0}), 0);
    EXPECT_EQ(game.host.world->getBlockId({1, 60, 0}), 56);
    // The abort event is in the trace although the mode registered no handler for it, so the trace
    // records what the host raised and not what was heard.
    EXPECT_THAT(game.callTexts({"BlockStartBreakEvent", "BlockAbortBreakEvent"}),
                ElementsAre("BlockStartBreakEvent(100, 56, [0,60,0])", "BlockAbortBreakEvent(100, 56, [0,60,0])"));
}

// The set-up function must run between creating a figure and spawning it, so that no player sees
// it half finished. Both the actor and the session figure keep that order.
TEST(StandInPlay, FiguresAreSetUpBeforeTheySpawnAndNoIdComesTwice) {
    Playtest game{plainMode};
    const Actor ann = game.join();
    EngineWorld& world = game.room().engineWorld();
    const auto setUp = EngineWorld::figure([](NpcEntity& npc) {
        npc.setHeadName("Jewel");
        npc.setBodyId("2");
        npc.setCanCollided(false);
    });
    const EntityId jewel = world.addActorNpc({1, 60, 1}, 0, "jewel", setUp);
    // Removed before the others are created, to give the host a chance to hand its id out again.
    // Four different ids show that it does not, so an id kept by a mode cannot come to mean
    // another entity.
    world.removeEntity(jewel);
    const EntityId statue = world.addSessionNpc({2, 60, 2}, 90, 7, "statue", setUp);
    const EntityId merchant = world.addMerchantNpc({3, 60, 3}, 0);

    EXPECT_THAT((std::set{jewel, statue, merchant, ann.body().hashCode()}), SizeIs(4));
    const std::string first = std::to_string(jewel.value());
    EXPECT_THAT(game.callTexts({"addActorNpc", "setHeadName", "setBodyId", "setCanCollided", "spawnEntityInWorld"}),
                ElementsAre("addActorNpc([1,60,1], 0, \"jewel\")", "setHeadName(" + first + ", \"Jewel\")",
                            "setBodyId(" + first + ", \"2\")", "setCanCollided(" + first + ", false)",
                            "spawnEntityInWorld(" + first + ")",
                            "setHeadName(" + std::to_string(statue.value()) + ", \"Jewel\")",
                            "setBodyId(" + std::to_string(statue.value()) + ", \"2\")",
                            "setCanCollided(" + std::to_string(statue.value()) + ", false)",
                            "spawnEntityInWorld(" + std::to_string(statue.value()) + ")"));
}

// The host checks the listing and the funds before it asks the mode, and takes the price after the
// answer. fundsSeen grows by one for each sale that gets as far as the handler, so its length also
// shows which attempts were stopped earlier.
TEST(StandInPlay, AMerchantSellsOnlyToOneWhoHasThePriceAndTakesItOnlyAfterTheModeAllowedTheSale) {
    constexpr int emerald = 388;
    bool allows = false;
    std::vector<double> fundsSeen;
    // Filled in after the join, because the handler is registered before any Actor exists. No sale
    // may be tried until then.
    const Actor* buyer = nullptr;
    Playtest game{[&](Room& room) {
        room.events().registerCallBack<PlayerBuyCommodityEvent>(
            [&](Rakssid, int, const CommodityInfo&, CommodityAttributes& attr, PurchaseMessage&) {
                fundsSeen.push_back(buyer->body().getCurrency());
                // Holds the goods back at the second sale that is heard, which is the first one
                // allowed. The buyer then pays 4 - 2.5 = 1.5 short of nothing received.
                attr.isAddGoods = fundsSeen.size() != 2;
                return allows;
            });
    }};
    const Actor ann = game.join();
    buyer = &ann;
    ShopApi& shop = game.room().host().shop();
    // Coin 4 is paid with emeralds from the inventory, while coin 3 is paid from the currency and
    // needs no mapping here.
    shop.addCoinMapping(4, emerald);
    shop.addCommodity(1, 2, {.itemId = ItemID::POTION, .itemNum = 2, .coinId = 3, .price = 2.5});
    shop.addCommodity(1, 2, {.itemId = ItemID::SNOWBALL, .itemNum = 4, .coinId = 4, .price = 3});
    ann.body().setCurrency(4);
    ann.body().addItem(emerald, 2, 0, false, 0);

    EXPECT_FALSE(ann.buyFromMerchant(2, ItemID::SNOWBALL).isAllowed) << "two emeralds are not three";
    EXPECT_FALSE(ann.buyFromMerchant(3, ItemID::POTION).isAllowed) << "no merchant lists it under that type";
    EXPECT_FALSE(ann.buyFromMerchant(2, ItemID::POTION).isAllowed);
    EXPECT_EQ(ann.body().getCurrency(), 4) << "a refused sale costs nothing";
    allows = true;
    EXPECT_FALSE(ann.buyFromMerchant(2, ItemID::POTION).isAddGoods);
    EXPECT_FALSE(ann.buyFromMerchant(2, ItemID::POTION).isAllowed) << "1.5 is short of 2.5";
    EXPECT_THAT(fundsSeen, ElementsAre(4, 4)) << "the price is taken after the answer";
    EXPECT_EQ(ann.body().getCurrency(), 1.5);
    EXPECT_EQ(ann.itemCount(ItemID::POTION), 0) << "the mode kept the goods back";

    // The third emerald makes up the price of 3. The sale takes them all and hands over 4
    // snowballs, and it is the third one the handler hears.
    ann.body().addItem(emerald, 1, 0, false, 0);
    EXPECT_TRUE(ann.buyFromMerchant(2, ItemID::SNOWBALL).isAllowed);
    EXPECT_EQ(ann.itemCount(emerald), 0);
    EXPECT_EQ(ann.itemCount(ItemID::SNOWBALL), 4);
    EXPECT_THAT(fundsSeen, SizeIs(3));
}

// An attack names its target by id alone, so the host has to look it up. The removed box and an id
// that was never given out both raise no event, and one hit remains.
TEST(StandInPlay, AFigureIsHitOnlyWhileItIsInTheWorld) {
    std::vector<EntityId> hits;
    Playtest game{[&hits](Room& room) {
        room.events().registerCallBack<PlayerAttackActorNpcEvent>(
            [&hits](Rakssid, EntityId npc) { hits.push_back(npc); });
    }};
    const Actor ann = game.join();
    EngineWorld& world = game.room().engineWorld();
    const EntityId box = world.addActorNpc({1, 60, 1}, 0, "box", EngineWorld::figure([](NpcEntity&) {}));
    ann.attackActorNpc(box);
    world.removeEntity(box);
    ann.attackActorNpc(box);
    ann.attackActorNpc(EntityId{box.value() + 100});
    EXPECT_THAT(hits, ElementsAre(box));
}

// Bob is alive, so comeBack does nothing for him. The single respawn event belongs to ann,
// connection 100.
TEST(StandInPlay, TheHostMayBringADeadPlayerBackByItselfButNotALivingOne) {
    Playtest game{plainMode};
    const auto [ann, bob] = game.join<2>();
    bob.comeBack();
    ann.die();
    ann.comeBack();
    EXPECT_TRUE(ann.isStanding());
    EXPECT_THAT(game.callTexts({"PlayerRespawnEvent"}), ElementsAre("PlayerRespawnEvent(100)"));
}

TEST(HostilePlay, ForgesTheEventsOfTeamArenasForAModeThatHearsThem) {
    std::set<std::string> heard;
    Playtest game{[&heard](Room& room) {
        plainMode(room);
        host::EventBus& events = room.events();
        // Captures heard by reference and is itself copied into the handlers, which are called
        // after this set-up function has returned.
        const auto note = [&heard](std::string name) { heard.insert(std::move(name)); };
        events.registerCallBack<BlockStartBreakEvent>([note](Rakssid, int, Vector3i) { note("start"); });
        events.registerCallBack<BlockAbortBreakEvent>([note](Rakssid, int, Vector3i) { note("abort"); });
        events.registerCallBack<PlayerAttackActorNpcEvent>([note](Rakssid, EntityId) { note("actor"); });
        events.registerCallBack<PlayerAttackSessionNpcEvent>([note](Rakssid, EntityId) { note("session"); });
        events.registerCallBack<PlayerBuyEnchantmentPropEvent>(
            [note](Rakssid, std::string_view, PurchaseMessage&) { note("enchantment"); });
        events.registerCallBack<PlayerUseCommonItemEvent>([note](Rakssid, int) { note("common"); });
        // This handler and the one for TNT must return an answer as well as take a note, hence the
        // comma expressions: drops are allowed, explosions refused.
        events.registerCallBack<PlayerDropItemEvent>([note](Rakssid, int, int) { return note("drop"), true; });
        events.registerCallBack<EntityHitEvent>([note](int, const Vector3&, EntityId) { note("hit"); });
        events.registerCallBack<BlockTNTExplodeEvent>(
            [note](EntityId, const Vector3&, ExplosionAttributes&) { return note("tnt"), false; });
    }};
    game.join<2>();
    // The same seed gives the same deeds on each run, 3000 of them over 300 seconds of play.
    HostilePlayers hostile{game, Scenario{}, Random{7}};
    for (int deed = 0; deed < 3000; ++deed) {
        hostile.act();
        game.run(100ms);
    }
    // "hit" is noted when it happens but is not demanded here.
    EXPECT_THAT(heard, IsSupersetOf({"start", "abort", "actor", "session", "enchantment", "common", "drop", "tnt"}));
}

} // namespace
} // namespace gamelayer::server::framework
