/*
 * Checks how the client's player objects follow the host's entities, and where the wallet gets its
 * balances. A test starts a game through the rig, makes the host spawn or kill a player, and then
 * looks at the object that the PlayerManager hands out. Object and entity have separate lives: the
 * object stays listed under its user id while entities come and go beneath it. Plug-ins are set
 * before the game starts, because they register the classes and callbacks that its first events
 * use.
 */
#include "engine_client/data/BasePlayer.h"
#include "engine_client/data/BaseProperty.h"
#include "engine_client/data/PlayerWallet.h"
#include "engine_client/listener/BaseListener.h"
#include "engine_client/manager/PlayerManager.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace host::client;
using namespace test;
using namespace testing;

using ClientPlayers = ClientTest;

// The last two numbers come back as getSex() 2 and getTeamId() 3, both different from the values 1
// and 0 that a player without an entity reports.
const standin::client::Identity bob{UserId{2}, "Bob", 2, 3};

TEST_F(ClientPlayers, APlayerOutlivesHisEntities) {
    PlayerManager& players = startGame().playerManager();
    const auto first = rig.host().game().spawnPlayer(bob);
    const auto player = players.getPlayerByEntityId(first->hashCode());
    ASSERT_TRUE(player);
    EXPECT_EQ(std::tuple(player->getName(), player->getSex(), player->getTeamId()), std::tuple("Bob", 2, 3));
    EXPECT_FALSE(player->isLocalPlayer());

    // From here the object has no entity. Clearing the trace drops the calls of the start and the
    // spawn, so the empty list below speaks for the three calls on the player alone.
    rig.host().game().killPlayer(bob.userId);
    trace.clear();
    player->setScale(2);
    player->addCustomEffect("glow", "glow.effect", 5);
    player->doClientAction(1, 2, 3);
    EXPECT_THAT(rig.calls(), IsEmpty());
    // Without an entity the getters give fixed answers, and setScale(2) was not remembered: the
    // scale reads 1.
    EXPECT_EQ(std::tuple(player->getName(), player->getSex(), player->getTeamId()), std::tuple("", 1, 0));
    EXPECT_EQ(std::tuple(player->getEntityId(), player->getScale(), player->getWidth()),
              std::tuple(EntityId{}, 1, 0.6));

    const auto second = rig.host().game().spawnPlayer(bob);
    EXPECT_EQ(players.getPlayerByUserId(bob.userId), player);
    EXPECT_EQ(player->getEntityId(), second->hashCode());
    // The client's own player and bob. A respawn that listed a new object would make three.
    EXPECT_THAT(players.getPlayers(), SizeIs(2));
}

TEST_F(ClientPlayers, ActionsOfTheUpperBodyAskForAnUpdate) {
    const auto player = startGame().playerManager().getClientPlayer();
    trace.clear();
    player->setUpperAction1(4);
    player->setInsertUpperAction1(5, 6, 7);
    player->doClientAction(1, 2, 3);

    // Each of the three actions must be followed by its own update request, so the same call is
    // expected three times, in this order.
    const auto update = Call("setNeedUpdateUpperAction(1)");
    EXPECT_THAT(rig.calls(),
                ElementsAre(Call("setUpperAction1(1, 4)"), update, Call("setInsertUpperAction1(1, 5, 6, 7)"), update,
                            Call("setClientAction(1, 1, 2, 3)"), update));
}

TEST_F(ClientPlayers, APropertyThatIsSetAtTheFirstSpawnIsDropped) {
    struct Eager : BasePlayer {
        using BasePlayer::BasePlayer;
        void onPlayerSpawn() override { setProperty(std::make_shared<BaseProperty>(game)); }
    };
    // The class has to be registered before the client player is made, otherwise he would be a
    // plain BasePlayer and the hook would not run.
    plugin = [](ClientGame& game) { game.playerManager().registerClientPlayerClass<Eager>(); };
    const auto player = startGame().playerManager().getClientPlayer();
    EXPECT_FALSE(player->property);

    // The second spawn runs the same hook again, and this time the property stays.
    rig.host().game().spawnPlayer(rig.host().game().user);
    EXPECT_TRUE(player->property);
}

TEST_F(ClientPlayers, TheDeadClientPlayerGetsHisEntityBackButNotItsId) {
    PlayerManager& players = startGame().playerManager();
    rig.host().game().killPlayer(rig.userId());
    // This lookup has to come before getClientPlayer(), which gives the object its entity back.
    EXPECT_FALSE(players.getPlayerByUserId(rig.userId())->Player);

    const auto player = players.getClientPlayer();
    EXPECT_TRUE(player->Player);
    EXPECT_EQ(player->entityId, EntityId{});
    EXPECT_TRUE(player->isLocalPlayer());
}

TEST_F(ClientPlayers, TheClientPlayerIsMadeByWhicheverEventComesFirstAndListedOnce) {
    std::vector<UserId> reborn;
    plugin = [&](ClientGame& game) {
        game.baseListener().registerCallBack<PlayerRebirthEvent>(
            [&](BasePlayer& who) { reborn.push_back(who.userId); });
    };
    rig.initGame(gameType);
    // Raised before the map is loaded and without an entity, so the callback sees a player whose
    // user id is still UserId{}. The second rebirth carries the real id.
    rig.raise<PlayerRebirthEvent>(std::shared_ptr<LocalPlayer>{});
    rig.loadMap();
    rig.raise<LuaLoadWorldEndEvent>();
    rig.host().game().spawnPlayer(rig.host().game().user);

    EXPECT_THAT(reborn, ElementsAre(UserId{}, rig.userId()));
    EXPECT_THAT(rig.game().playerManager().getPlayers(), SizeIs(1));
}

TEST_F(ClientPlayers, AnUnknownServerIdDoesNotFindADeadPlayer) {
    PlayerManager& players = startGame().playerManager();
    rig.host().network().clientIds[EntityId{500}] = rig.host().game().spawnPlayer(bob)->hashCode();
    // A dead player's entity id is EntityId{}. If the unknown server id 501 were turned into that
    // id, the lookup would find him.
    rig.host().game().killPlayer(rig.userId());

    EXPECT_EQ(players.getPlayerByServerId(EntityId{500}), players.getPlayerByUserId(bob.userId));
    EXPECT_FALSE(players.getPlayerByServerId(EntityId{501}));
}

TEST_F(ClientPlayers, TheWalletAsksTheHostForPlatformCoinsAndForgetsAModesOwn) {
    standin::client::Wallet& held = rig.host().game().belongings->wallet;
    held.golds = 5'000'000'000;
    held.diamondsBlues = 3;
    held.diamondsGolds = 4;
    rig.initGame(gameType);
    PlayerWallet& wallet = rig.game().playerWallet();
    // The host already holds 5'000'000'000, but before the map is loaded coin 2 reads 0.
    EXPECT_EQ(wallet.getMoneyByCoinId(2), 0);

    rig.loadMap();
    // Coin 2 belongs to the host, so this has no effect on the 5e9 read below, an amount too large
    // for 32 bits. Coin 4 is the mode's own and keeps the 10.
    wallet.setMoneyCount(2, 1);
    wallet.setMoneyCount(4, 10);
    EXPECT_EQ(wallet.getMoneyByCoinId(2), 5e9);
    EXPECT_EQ(std::tuple(wallet.getDiamondsBlues(), wallet.getDiamondsGolds()), std::tuple(3, 4));
    EXPECT_EQ(wallet.getMoneyByCoinId(4), 10);

    rig.destroyGame();
    // The 10 went with the old game; a coin 4 that nobody has set reads 9999999999.
    EXPECT_EQ(startGame().playerWallet().getMoneyByCoinId(4), 9999999999.0);
}

} // namespace
} // namespace gamelayer::client
