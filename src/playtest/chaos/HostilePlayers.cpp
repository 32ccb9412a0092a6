/*
 * Plays the part of random and often ill-timed users against a hosted game. The constructor draws
 * a weighted list of member function pointers, and act() picks an actor and an entry from that
 * list and calls it. The deeds work in two ways: through the methods of Actor, as a real client
 * would, or by raising events directly with ids and numbers that need not fit the state of the
 * game. Some of their effects are put off through later() and run from the rig's scheduler, when
 * the actor may have left or come back. All choices come from the one member random, so an added,
 * removed or reordered draw shifts the choices that follow it.
 */
#include "playtest/chaos/HostilePlayers.h"

#include <array>

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_base/define/ItemID.h"
#include "host/server/AircraftApi.h"
#include "host/server/ClientPeer.h"
#include "host/server/DialogApi.h"
#include "host/server/DroppedItems.h"
#include "host/server/HathrelPanelApi.h"
#include "host/server/ItemApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/MatchApi.h"
#include "host/server/MonsterApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/PaidPickupApi.h"
#include "host/server/PlatformApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerVitals.h"
#include "host/server/Projectiles.h"
#include "host/server/RespawnShopApi.h"
#include "host/server/RoleChoiceApi.h"
#include "host/server/ShopApi.h"
#include "host/server/SkillApi.h"
#include "host/server/TolvrinPanelApi.h"
#include "host/server/VehicleApi.h"
#include "host/server/World.h"
#include "standin/platform/PayService.h"

namespace gamelayer::playtest {

using namespace host;

// The initialisers read the member rig, not the parameter, which works because rig is declared
// first in the class and members are initialised in the order of declaration. The positions in
// mapBlocks are taken once, here, so blocks built during the run do not join them.
HostilePlayers::HostilePlayers(Rig& playedRig, const Scenario& scenario, Random generator)
    : rig(playedRig),
      random(generator),
      advertTypes(scenario.advertTypes),
      mapBlocks(rig.host.world->builtPositions()) {
    // Type 0 is added to whatever the scenario lists, so there is a type to pick even when the
    // scenario names no adverts.
    advertTypes.push_back(0);
    using Self = HostilePlayers;
    // How many times a deed enters the list. One value in five is 0, which leaves the deed out of
    // this run, and 6 makes it six times as likely as a deed that drew 1.
    constexpr std::array favours{0, 1, 1, 2, 6};
    // A deed that is named twice here draws twice and the counts add up: hit with draws of 1 and 6
    // stands in the list seven times, and it is missing only if both draws are 0.
    for (const Deed deed :
         {&Self::bringStranger, &Self::bringFollower, &Self::leave, &Self::reconnect, &Self::reconnect,
          &Self::changeRole, &Self::getKicked, &Self::hit, &Self::hit, &Self::die, &Self::answerOffer,
          &Self::finishAdvert, &Self::roam, &Self::touchBlocks, &Self::shoot, &Self::pickUp, &Self::echo}) {
        // A count of 0 inserts nothing, but the draw is still made, so the number of draws in this
        // loop is the same for every run.
        deeds.insert(deeds.end(), static_cast<std::size_t>(random.pick(favours)), deed);
    }
    // Added without a draw, so the list has at least one entry even if all the favours came out as
    // 0, and act() can pick from it.
    deeds.push_back(&Self::reconnect);
    // Drawn only where the layer listens, so that the runs of other modes stay as they were.
    const standin::Link& link = *rig.host.link;
    // One event of the group that is heard is enough to let the whole deed in, so trade may also
    // raise events that nobody listens to. The same holds for the groups below.
    if (link.hears<PlayerBuyCommodityEvent>() || link.hears<PlayerBuyGoodsEvent>() ||
        link.hears<PlayerChangeItemInHandEvent>() || link.hears<PlayerSkillTypeEvent>() ||
        link.hears<PlayerExchangeItemEvent>()) {
        // The count starts at 1, not 0, so unlike the deeds above, one that depends on the mode is
        // present whenever its events are heard.
        deeds.insert(deeds.end(), static_cast<std::size_t>(random.between(1, 6)), &Self::trade);
    }
    if (link.hears<PlayerSelectRoleEvent>() || link.hears<PlayerBuyVehicleSuccessEvent>() ||
        link.hears<PlayerOpenDoorEvent>() || link.hears<PlayerCloseContainerEvent>() ||
        link.hears<FurnaceOpenEvent>() || link.hears<PotionConvertGlassBottleEvent>() ||
        link.hears<AircraftMoveEvent>()) {
        deeds.insert(deeds.end(), static_cast<std::size_t>(random.between(1, 6)), &Self::explore);
    }
    if (link.hears<PlayerAttackCreatureEvent>() || link.hears<CreatureAttackPlayerEvent>() ||
        link.hears<PlayerBuySwitchablePropEvent>() || link.hears<HathrelGradeEvent>() ||
        link.hears<TolvrinerExBeginEvent>() || link.hears<TolvrinerExTaskFinishEvent>() ||
        link.hears<BlockSwitchEvent>() || link.hears<PlayerUnlockCommodityEvent>() ||
        link.hears<PlayerPickupItemEndEvent>() || link.hears<ChangeCurrentItemInfoEvent>() ||
        link.hears<PlayerBuyGoodsAddItemEvent>() || link.hears<HathrelGuessSucEvent>()) {
        deeds.insert(deeds.end(), static_cast<std::size_t>(random.between(1, 6)), &Self::playHallGame);
    }
    if (link.hears<BlockStartBreakEvent>() || link.hears<BlockAbortBreakEvent>() ||
        link.hears<PlayerAttackActorNpcEvent>() || link.hears<PlayerAttackSessionNpcEvent>() ||
        link.hears<PlayerBuyEnchantmentPropEvent>() || link.hears<PlayerUseCommonItemEvent>()) {
        deeds.insert(deeds.end(), static_cast<std::size_t>(random.between(1, 6)), &Self::battle);
    }
    if (link.hears<ItemSkillAttackEvent>() || link.hears<CustomTipMsgEvent>() || link.hears<ConsumeTipMsgEvent>() ||
        link.hears<PlayerBuySuperPropEvent>()) {
        deeds.insert(deeds.end(), static_cast<std::size_t>(random.between(1, 6)), &Self::playClass);
    }
    if (link.hears<PlayerBuyCustomPropEvent>() || link.hears<PlayerReviewPlayerEvent>() ||
        link.hears<PlayerBackHallEvent>() || link.hears<PlayerBuyBulletEvent>()) {
        deeds.insert(deeds.end(), static_cast<std::size_t>(random.between(1, 6)), &Self::playGunMatch);
    }
    if (link.hears<PlayerOpenGlideEvent>() || link.hears<BlockBreakWithGunEvent>() ||
        link.hears<SchemeticPlaceBlockBeginEvent>() || link.hears<SchemeticPlaceBlockEvent>() ||
        link.hears<SchemeticPlaceBlockFinishEvent>() || link.hears<SchemeticPlaceCoverEvent>()) {
        deeds.insert(deeds.end(), static_cast<std::size_t>(random.between(1, 6)), &Self::playGunGame);
    }
    if (link.hears<PlayerPotionEffectFinishedEvent>()) {
        deeds.insert(deeds.end(), static_cast<std::size_t>(random.between(1, 6)), &Self::outlast);
    }
}

// Carries out one step of the run. The actor and the deed are chosen independently, so a deed may
// meet an actor for whom it makes no sense; the deeds that need a connected actor check that
// themselves and do nothing otherwise.
void HostilePlayers::act() {
    // With no actors there is nobody to choose, and somebody() needs a filled list, so the first
    // step brings in a user instead.
    if (rig.actors().empty()) return admit(stranger(), "comes uninvited");
    const Actor actor = chooseActor();
    const Deed deed = random.pick(deeds);
    // One time in ten the same deed runs twice in a row on the same actor. The second call makes
    // its own draws, so the numbers it sends may differ from those of the first.
    for (int times = random.chance(0.1) ? 2 : 1; times > 0; --times) (this->*deed)(actor);
}

Actor HostilePlayers::chooseActor() {
    // std::exchange stores the present time and gives back the time of the previous call, so the
    // comparison is true only if the clock has not moved between the two. lastActed starts at
    // zero, so a first call at time zero also counts as the same instant; the test of lastActor
    // below covers that case.
    const bool isSameInstant = std::exchange(lastActed, rig.scheduler.elapsed()) == rig.scheduler.elapsed();
    // At an unchanged instant the last actor is kept seven times in ten, which lets several deeds
    // of one user pile up before time moves on. somebody() may still draw the same actor again.
    if (!lastActor || !isSameInstant || random.chance(0.3)) lastActor = somebody();
    return *lastActor;
}

/// Those who are here come first, but those who have left are not forgotten.
Actor HostilePlayers::somebody() {
    // Picks once and then up to twice more while the pick is not connected. If half of the actors
    // are connected, a connected one results with a chance of 1 - 0.5 * 0.5 * 0.5 = 0.875. The
    // last pick is returned whatever its state, so callers must not take a connection for granted.
    // The list of actors must not be empty.
    Actor actor = random.pick(rig.actors());
    for (int tries = 2; tries > 0 && !actor.isConnected(); --tries) actor = random.pick(rig.actors());
    return actor;
}

// Makes up a user without connecting him. The caller may still change the attributes, as
// bringFollower does, before it hands the user to admit().
standin::User HostilePlayers::stranger() {
    standin::User user = rig.newUser();
    constexpr int mostTeams = 8;
    // The check for an empty list comes first because somebody() on the next line has nothing to
    // pick from when the first user of a run is made.
    const bool joinsFriend = !rig.actors().empty() && random.chance(0.7);
    // Seven in ten newcomers copy the team of an actor who is already known, which fills teams
    // faster than an even draw from 0 to 8 would.
    user.attr.team = joinsFriend ? somebody().connection().user.attr.team : random.between(0, mostTeams);
    user.isAnnounced = random.chance(0.9);
    user.isVisitor = random.chance(0.1);
    if (random.chance(0.2)) user.gameTimeToday = random.between(0, 60);
    // Client infos that are empty, not an object, cut off in the middle, or hold a version code of
    // an unusual type, such as {} where a number might stand.
    constexpr std::array oddInfos{"", "[1]", "{", R"({"version_code":1})", R"({"version_code":{},"platform":7})"};
    if (random.chance(0.2)) user.clientInfo = random.pick(oddInfos);
    constexpr std::array<std::int64_t, 3> fortunes{0, 100, 5000};
    // The three balances are drawn independently and written while the user is still outside, so
    // they are in place when admit() connects him.
    rig.platform.service<standin::PayService>().balances(user.attr.userId) = {
        random.pick(fortunes), random.pick(fortunes), random.pick(fortunes)};
    return user;
}

// The steps have a fixed order: connect() yields the actor, holdUp() may mark his connection as
// loading, and only then does login() run, so that the login already meets a client that is still
// loading.
void HostilePlayers::admit(const standin::User& user, std::string_view how) {
    const Actor actor = rig.connect(user);
    tell(actor, how);
    holdUp(actor);
    actor.connection().login();
}

/// Some clients are slow to load the world.
void HostilePlayers::holdUp(const Actor& actor) {
    // Seven in ten clients are not held up, and their connection stays as it is.
    if (!random.chance(0.3)) return;
    actor.connection().isLoading = true;
    // The work holds a shared pointer to this very connection, not the actor. It therefore stays
    // valid until the work has run, and it finishes the loading of the connection that was marked,
    // even if the actor has another one by then.
    later([connection = actor.connection().shared_from_this()] { connection->finishLoading(); });
}

// One reach is drawn for the whole point, so the offsets on all three axes have the same scale:
// beside the actor, a few blocks off, some way off or far outside any normal map.
Vector3 HostilePlayers::somewhereNear(const Actor& actor) {
    constexpr std::array reaches{1.0, 3.0, 40.0, 1e6};
    const double reach = random.pick(reaches);
    // Maps a fraction from 0 to 1 onto the range from -reach to reach. With a fraction of 0.75 and
    // a reach of 40 the step is (1.5 - 1) * 40 = 20.
    const auto step = [&] { return (2 * random.fraction() - 1) * reach; };
    // The braces make the three calls run from left to right, so the draws go to x, y and z in
    // this order. As plain function arguments their order would be left to the compiler.
    return VectorUtil::add3(actor.position(), {step(), step(), step()});
}

Vector3i HostilePlayers::blockNear(const Actor& actor) {
    // Six times in ten a block of the built map is taken, at any distance from the actor despite
    // the method's name. Random points alone would seldom hit a built block. If the map is empty,
    // no draw is made for the chance.
    if (!mapBlocks.empty() && random.chance(0.6)) return random.pick(mapBlocks);
    const auto [x, y, z] = somewhereNear(actor);
    return VectorUtil::toBlockVector3(x, y, z);
}

// Draws the limit first and then a delay below it, so short waits are more common than an even
// draw up to 8000 ms would make them: a third of the picks stay within 100 ms. The work runs after
// the calling deed has returned, so it must own what it captures and not refer to locals.
void HostilePlayers::later(standin::Scheduler::Work work) {
    constexpr std::array limits{100, 1'500, 8'000};
    rig.scheduler.after(std::chrono::milliseconds{random.between(0, random.pick(limits))}, std::move(work));
}

void HostilePlayers::tell(const Actor& actor, std::string_view what) {
    rig.narrate(fmt::format("* {} {}", actor.name(), what));
}

// The deeds.

void HostilePlayers::bringStranger(const Actor& /*actor*/) {
    // The chosen actor plays no part here; the parameter is there because every entry of the list
    // has the same signature.
    admit(stranger(), "comes uninvited");
}

// The newcomer is made like any other stranger and then pointed at the actor, who may have left
// already, as his connection is not checked.
void HostilePlayers::bringFollower(const Actor& actor) {
    standin::User user = stranger();
    const bool watches = random.chance(0.7);
    user.attr.followEnterType = watches ? FollowEnterType::Watch : FollowEnterType::Play;
    user.attr.targetUserId = actor.userId();
    // Joining the text with the name makes a temporary string that lives until admit() has
    // returned. That is long enough because admit() only narrates it at once and keeps no view of
    // it.
    admit(user, (watches ? "comes to watch " : "comes to play with ") + actor.name());
}

void HostilePlayers::leave(const Actor& actor) {
    // Somebody who has left cannot drop out again, so the deed then ends without a word.
    if (!actor.isConnected()) return;
    tell(actor, "drops out");
    actor.leave();
    // Two in five leavers are booked to come back. The work holds this as well as a copy of the
    // actor, so this object must still exist when the scheduler runs it.
    if (random.chance(0.4)) later([this, actor] { reconnect(actor); });
}

void HostilePlayers::reconnect(const Actor& actor) {
    // leave() schedules this method too, so the call can come after the rig has stopped; then
    // nobody is brought back.
    if (rig.hasStopped()) return;
    // The text depends on the state before the reconnect, so it has to be chosen and told first.
    // An actor who is still connected is not turned away: that is how a second login comes about.
    tell(actor, actor.isConnected() ? "logs in a second time" : "comes back");
    actor.reconnect();
    // The connection is asked for after reconnect() has returned, so the delay falls on the one
    // the actor has from then on.
    holdUp(actor);
}

/// A player comes back as a watcher, or a watcher as a player.
void HostilePlayers::changeRole(const Actor& actor) {
    // Works on a copy of the user, so the present connection keeps its own attributes until the
    // reconnect passes on the changed ones.
    standin::User user = actor.connection().user;
    user.attr.followEnterType = actor.isWatcher() ? FollowEnterType::None : FollowEnterType::Watch;
    // A target is set in both directions, also for one who comes back to play. It may be the actor
    // himself, since somebody() does not leave him out.
    user.attr.targetUserId = somebody().userId();
    tell(actor, actor.isWatcher() ? "comes back to play" : "comes back to watch");
    actor.reconnect(user);
}

void HostilePlayers::getKicked(const Actor& actor) {
    if (!actor.isConnected()) return;
    tell(actor, "is kicked");
    // Half of the kicks go the direct way. The other half below raise the save event first and
    // close the connection up to eight seconds later, so other deeds can change the player between
    // the save and the close.
    if (random.chance(0.5)) return actor.kick();
    rig.host.link->raise<SavePlayerDBDataEvent>(actor.userId());
    // Closes the connection he had when he was kicked. The shared pointer keeps it alive until
    // then.
    later([connection = actor.connection().shared_from_this()] { connection->close(); });
}

void HostilePlayers::hit(const Actor& actor) {
    // Runs from no damage at all to far more than any health, with 20 listed twice to double its
    // odds. The type "player" is doubled below in the same way, so it is drawn two times in five.
    constexpr std::array damages{0.0, 0.5, 4.0, 20.0, 20.0, 1e9};
    constexpr std::array<std::string_view, 5> damageTypes{"player", "player", DamageType::thrown, DamageType::explosion,
                                                          DamageType::explosionByPlayer};
    // The victim is drawn from all actors, so a player may hit himself, a watcher or somebody who
    // has left.
    const Actor victim = somebody();
    const double damage = random.pick(damages);
    actor.hit(victim, damage, random.pick(damageTypes));
}

void HostilePlayers::die(const Actor& actor) {
    if (!actor.isConnected()) return;
    // Four ways to the same end, each taking another path through the host: the direct call, a
    // fall out of the world, damage as large as the health that is left, and health set to 0
    // without any blow.
    switch (random.between(1, 4)) {
        case 1: return actor.die();
        case 2: return void(actor.fallOutOfWorld());
        case 3: return void(actor.suffer(actor.body().getHealth(), "fall"));
        default: return actor.body().setEntityHealth(0);
    }
}

void HostilePlayers::answerOffer(const Actor& actor) {
    // The plain 2 joins the two named results, so that the layer also gets a number written here
    // without a name.
    constexpr std::array codes{PlayerBuyRespawnResultEvent::declined, PlayerBuyRespawnResultEvent::bought, 2};
    const int code = random.pick(codes);
    // One who has left cannot answer through his client, so the bare event is raised for him, and
    // without narration.
    if (!actor.isConnected()) return actor.raise<PlayerBuyRespawnResultEvent>(code);
    tell(actor, fmt::format("answers an offer with {}", code));
    actor.answerRespawnOffer(code);
}

// No advert need have been started: the type is drawn from the known ones and the event is raised
// in any case, also for somebody who has left. Only the narration depends on the connection. Here
// the text is empty; outlast() raises the same event with filled texts.
void HostilePlayers::finishAdvert(const Actor& actor) {
    const int advertType = random.pick(advertTypes);
    const int code = random.chance(0.7) ? 1 : 0;
    if (actor.isConnected()) tell(actor, fmt::format("ends advert {} with {}", advertType, code));
    actor.raise<WatchAdvertFinishedEvent>(advertType, std::string_view{}, code);
}

void HostilePlayers::roam(const Actor& actor) {
    // Moves from the corner of a block to the middle of its top face: block (3, 64, -2) gives
    // (3.5, 65, -1.5). It is worked out before the choice below, so its draws are made even when
    // the other target is taken.
    const Vector3 onABlock = VectorUtil::add3(VectorUtil::toVector3(blockNear(actor)), {0.5, 1, 0.5});
    actor.move(random.chance(0.5) ? onABlock : somewhereNear(actor));
}

void HostilePlayers::touchBlocks(const Actor& actor) {
    // The block is drawn before the kind of touch, so breaking, placing and opening all meet the
    // same mix of map blocks and random positions. Opening a chest may thus name a block that is
    // none.
    const Vector3i block = blockNear(actor);
    switch (random.between(1, 3)) {
        case 1: return void(actor.breakBlock(block));
        case 2: return void(actor.placeBlock(block, BlockID::COBBLESTONE));
        default: return void(actor.openChest(block));
    }
}

/// What he threw may land after he has left, and whether or not he was allowed to throw it.
void HostilePlayers::shoot(const Actor& actor) {
    const int itemId = random.chance(0.5) ? ItemID::ARROW : ItemID::SNOWBALL;
    const Vector3 target = VectorUtil::toVector3(blockNear(actor));
    // The result of the throw is not looked at; the hit follows directly, at the same instant. The
    // throw names no thrower, while the hit carries the id of the actor's body.
    rig.raise<PlayerUseThrowableItemEvent>(itemId);
    rig.raise<EntityHitEvent>(itemId, target, actor.body().hashCode());
    // One throw in five goes on to an explosion at the same target and a spawned item marked as
    // coming from a broken block.
    if (!random.chance(0.2)) return;
    ExplosionAttributes explosion;
    rig.raise<BlockTNTExplodeEvent>(actor.body().hashCode(), target, explosion);
    rig.raise<EntityItemSpawnEvent>(itemId, 0, EntityItemSpawnEvent::brokenBlock);
}

/// He touches an item, and accepts it some time later, whether or not it was offered or is still there.
void HostilePlayers::pickUp(const Actor& actor) {
    const auto items = rig.host.world->things(EntityType::Item);
    if (items.empty() || !actor.isConnected()) return;
    const standin::Thing& item = *random.pick(items);
    // The id of the item and of its entity are copied before any event is raised, because item
    // refers into the world and the despawn below may end it, while both values are needed
    // afterwards.
    const int itemId = item.stack.id;
    const EntityId entity = item.hashCode();
    tell(actor, fmt::format("reaches for item {}", itemId));
    // The item leaves the world only if the event returns true. The purchase below is booked
    // either way, so after a successful pickup it names an entity that has already been despawned.
    if (actor.raise<PlayerPickupItemEvent>(itemId, item.stack.num, entity)) rig.host.world->despawn(entity);
    later([actor, itemId, entity] { actor.raise<PlayerBuyPickupItemEvent>(itemId, entity); });
}

/// Events that a host may raise for no reason that the layer can see.
void HostilePlayers::echo(const Actor& actor) {
    constexpr std::array statuses{RoomGameStatus::RUNNING, RoomGameStatus::PREPARING, RoomGameStatus::STARTED};
    // Three in ten calls change the status for the whole game. Of the other seven, three in ten
    // bring a recharge result, which is 0.7 * 0.3 = 0.21 of all calls, and the remaining 0.49 go
    // on to the connection events.
    if (random.chance(0.3)) return rig.raise<GameStatusChangeEvent>(random.pick(statuses));
    if (random.chance(0.3))
        return actor.raise<RechargeResultEvent>(RechargeResultEvent::premiumCurrency, random.between(0, 1));
    if (actor.isConnected()) {
        // A connected player is reported as reconnected although his connection has not changed.
        rig.raise<PlayerReconnectSuccessEvent>(ClientPeerPtr{actor.connection().shared_from_this()});
    } else {
        // For one who has left, a ready event and then a logout arrive, so the layer sees a short
        // visit without a login before it.
        actor.raise<PlayerReadyEvent>();
        actor.raise<PlayerLogoutEvent>();
    }
}

/// He buys, swaps and uses skills with whatever numbers a forged client sends, whether or not he is still here.
void HostilePlayers::trade(const Actor& actor) {
    // Negative, zero, small and very large numbers, picked anew for each argument. 1 << 30 still
    // fits into a 32-bit int, but twice that is 2^31 and does not, so a price or count that is
    // multiplied or added up is driven past the limit.
    constexpr std::array numbers{-1, 0, 1, 2, 3, 10000, 1 << 30};
    const auto any = [&] { return random.pick(numbers); };
    switch (random.between(1, 5)) {
        case 1: {
            tell(actor, "buys from a merchant");
            CommodityAttributes attr;
            PurchaseMessage message;
            return void(actor.raise<PlayerBuyCommodityEvent>(any(), CommodityInfo{any(), any()}, attr, message));
        }
        case 2: {
            tell(actor, "buys from the shop");
            PurchaseMessage message;
            return void(actor.raise<PlayerBuyGoodsEvent>(any(), any(), message, random.chance(0.5)));
        }
        case 3:
            // Seven times in ten he switches to one of the slots 0 to 8 through his client;
            // otherwise the event comes with two unrelated numbers.
            if (random.chance(0.7)) return actor.holdItem(random.between(0, 8));
            return actor.raise<PlayerChangeItemInHandEvent>(any(), any());
        case 4: return actor.raise<PlayerSkillTypeEvent>(any(), random.chance(0.5));
        default: actor.raise<PlayerExchangeItemEvent>(any(), any(), any(), any(), any(), blockNear(actor));
    }
}

/// He chooses roles, buys vehicles and opens what the open world holds with the numbers of a forged client, rides
/// what he finds, and the aircraft flies anywhere.
void HostilePlayers::explore(const Actor& actor) {
    constexpr std::array numbers{-1, 0, 1, 2, 3, 5, 10000, 1 << 30};
    const auto any = [&] { return random.pick(numbers); };
    switch (random.between(1, 8)) {
        case 1: tell(actor, "chooses a role"); return actor.chooseRole(any());
        case 2: tell(actor, "buys a vehicle"); return actor.buyVehicle(any());
        case 3:
            // The usual pattern of the deeds from here on: mostly the actor's own method, now and
            // then the bare event with an invented id.
            if (random.chance(0.8)) return actor.openDoor(blockNear(actor));
            return rig.raise<PlayerOpenDoorEvent>(EntityId{any()}, blockNear(actor));
        case 4: return void(actor.closeContainer(blockNear(actor)));
        case 5: return void(actor.openFurnace());
        case 6: return void(actor.drinkPotion(random.chance(0.7) ? random.between(483, 484) : any()));
        case 7: {
            const auto vehicles = rig.host.world->things(EntityType::Vehicle);
            // Without a vehicle there is nothing to board, and the pick below needs a filled list,
            // so the deed ends here.
            if (vehicles.empty()) return;
            tell(actor, "gets into a vehicle");
            return void(actor.board(random.pick(vehicles)->hashCode()));
        }
        default: {
            const auto aircraft = rig.host.world->things(EntityType::Aircraft);
            // If no aircraft exists, the event is still raised, with an invented id, so the layer
            // also hears of an aircraft that is not in the world.
            const EntityId flying = aircraft.empty() ? EntityId{any()} : random.pick(aircraft)->hashCode();
            const Vector3i near = blockNear(actor);
            // 100 blocks above the chosen block: (10, 64, 5) gives (10, 164, 5). One move in five
            // ignores this and goes to a point far outside the map.
            const Vector3 at{static_cast<double>(near.x), static_cast<double>(near.y) + 100,
                             static_cast<double>(near.z)};
            return rig.raise<AircraftMoveEvent>(flying, random.chance(0.8) ? at : Vector3{1e9, -1e9, 0});
        }
    }
}

/// He fights creatures, buys from panels, grades, guesses, hands in and steps on plates with the numbers of a forged
/// client; creatures attack whom they like, and the world asks its questions about blocks at any time.
void HostilePlayers::playHallGame(const Actor& actor) {
    constexpr std::array numbers{-1, 0, 1, 2, 3, 5, 10000, 1 << 30};
    const auto any = [&] { return random.pick(numbers); };
    // Yields a living creature nine times in ten if the world has any, and an invented id
    // otherwise. It looks the creatures up at each call, so two calls in one deed may name
    // different ones.
    const auto creature = [&] {
        const auto creatures = rig.host.world->things(EntityType::CreatureAI);
        return creatures.empty() || random.chance(0.1) ? EntityId{any()} : random.pick(creatures)->hashCode();
    };
    switch (random.between(1, 12)) {
        case 1: return void(actor.attackCreature(creature(), random.chance(0.8) ? 1 : any()));
        case 2:
            if (random.chance(0.7)) return actor.beAttackedBy(creature());
            return rig.raise<CreatureAttackCreatureEvent>(creature(), creature());
        case 3:
            if (random.chance(0.5)) return void(actor.buySwitchableProp(any()));
            return void(actor.buyUpgradeProp(any()));
        case 4: return actor.handIn(random.chance(0.5) ? actor.body().getHeldItemId() : any(), any());
        case 5:
            // Six events share one of the twelve outer cases, so each of them comes up in about 1
            // of 72 calls.
            switch (random.between(1, 6)) {
                case 1: return actor.raise<HathrelGradeEvent>(any());
                case 2: return actor.raise<HathrelGuessSucEvent>(any());
                case 3:
                    return actor.raise<HathrelGuessVisitEvent>(random.chance(0.7) ? somebody().userId()
                                                                                  : UserId{any()});
                case 4: return actor.raise<HathrelOpenShopEvent>();
                case 5: return actor.raise<HathrelOpenGuessResultEvent>();
                default: return actor.raise<HathrelShowResultEvent>();
            }
        case 6: return actor.raise<TolvrinerExBeginEvent>();
        case 7: return void(actor.pressPlate(blockNear(actor), random.chance(0.7)));
        case 8:
            // The chances are nested: 40 in 100 unlock a commodity, half of the remaining 60
            // update the rank, and the last 30 watch the respawn.
            if (random.chance(0.4)) return actor.raise<PlayerUnlockCommodityEvent>(any(), any());
            if (random.chance(0.5)) return actor.raise<PlayerUpdateRealTimeRankEvent>();
            return actor.raise<PlayerWatchRespawnEvent>();
        case 9:
            if (random.chance(0.3)) return void(actor.raise<PlayerDropItemEvent>(any(), any()));
            // The number 0 gets extra weight: it comes from the fallback in 30 of 100 cases and
            // from one of the eight numbers in another 70 / 8, together about 39 in 100.
            if (random.chance(0.5)) return actor.raise<ChangeCurrentItemInfoEvent>(random.chance(0.7) ? any() : 0);
            return actor.raise<PlayerPickupItemEndEvent>(any(), any());
        case 10: return rig.raise<UseItemTeleportEvent>(actor.body().hashCode(), any());
        case 11: return void(actor.raise<PlayerBuyGoodsAddItemEvent>(any(), any(), any()));
        default: {
            const Vector3i block = blockNear(actor);
            // These six events are raised in a row, without waiting and without regard to what
            // they return. They share no creature: the hit and the death each draw their own, so a
            // creature may be reported dead that was not the one hit.
            rig.raise<BlockTNTExplodeBreakBlockEvent>(block, any());
            rig.raise<BlockOreDroppedEvent>(any());
            rig.raise<ItemPickaxeCanHarvestEvent>(any());
            rig.raise<PlacingConsumeBlockEvent>(any(), any());
            rig.raise<HitEntityWithCurrentItem>(any(), any(), creature(), actor.body().hashCode());
            rig.raise<EntityDeathDropItemEvent>(creature(), DamageType::thrown);
        }
    }
}

/// A forged client may name any figure, also one that never was or has gone.
template <class Event>
void HostilePlayers::hitFigure(const Actor& actor, EntityId figure) {
    // Attacks come only from a connected player; for others the id drawn by the caller goes
    // unused. The template is defined in this source file, ahead of battle(), so it can be
    // instantiated here for an event that takes a figure's id.
    if (actor.isConnected()) actor.raise<Event>(figure);
}

/// He wears blocks down and gives up on them, hits figures, buys enchanted goods, throws, drops and uses items and
/// lights TNT, with the numbers and ids of a forged client, whether or not he is still here.
void HostilePlayers::battle(const Actor& actor) {
    constexpr std::array numbers{-1, 0, 1, 2, 3, 5, 332, 373, 469, 10000, 1 << 30};
    const auto any = [&] { return random.pick(numbers); };
    // Same scheme as the creatures of playHallGame(), but for an entity type given by the caller,
    // so both kinds of NPC can share it.
    const auto figure = [&](int entityType) {
        const auto figures = rig.host.world->things(entityType);
        return figures.empty() || random.chance(0.1) ? EntityId{any()} : random.pick(figures)->hashCode();
    };
    switch (random.between(1, 8)) {
        case 1:
            if (random.chance(0.7)) return actor.startBreaking(blockNear(actor));
            return actor.raise<BlockStartBreakEvent>(any(), blockNear(actor));
        case 2:
            if (random.chance(0.7)) return actor.abortBreaking(blockNear(actor));
            return actor.raise<BlockAbortBreakEvent>(any(), blockNear(actor));
        case 3:
            if (random.chance(0.5)) return hitFigure<PlayerAttackActorNpcEvent>(actor, figure(EntityType::ActorNpc));
            return hitFigure<PlayerAttackSessionNpcEvent>(actor, figure(EntityType::SessionNpc));
        case 4: {
            // Ids as text: empty, small, negative, not a number, a fraction, and twenty nines,
            // which is above the largest unsigned 64-bit value of 18446744073709551615 and so
            // fails any conversion to a built-in integer of that width.
            constexpr std::array<std::string_view, 7> ids{"", "1", "2", "-1", "x", "1.5", "99999999999999999999"};
            tell(actor, "buys enchanted goods");
            return void(actor.buyEnchantmentProp(random.pick(ids)));
        }
        case 5: return actor.useCommonItem(any());
        case 6: {
            const auto held = actor.body().inventory->contents();
            // An empty inventory leaves no stack to pick, so the bare event with unrelated numbers
            // stands in. With a filled one it still comes three times in ten, and may then name an
            // item he does not hold.
            if (held.empty() || random.chance(0.3)) return void(actor.raise<PlayerDropItemEvent>(any(), any()));
            // The stack is copied, and so is the list it comes from, so dropping the item can
            // change the inventory without touching the values used here.
            const ItemStackInfo stack = random.pick(held);
            return void(actor.dropItem(stack.id, stack.meta));
        }
        case 7: {
            const int itemId = random.chance(0.8) ? ItemID::SNOWBALL : any();
            // Throws at a block or at an actor, who may be the thrower himself. Four in five
            // throws use the snowball; the rest take any of the numbers as an item id.
            if (random.chance(0.5)) return void(actor.throwAt(blockNear(actor), itemId));
            return void(actor.throwAt(somebody(), itemId, random.chance(0.8) ? 1 : any()));
        }
        default: {
            ExplosionAttributes explosion;
            if (random.chance(0.8)) return void(actor.igniteTnt(VectorUtil::toVector3(blockNear(actor)), explosion));
            return void(rig.raise<BlockTNTExplodeEvent>(EntityId{any()}, somewhereNear(actor), explosion));
        }
    }
}

// He casts skills, answers the two kinds of tip dialog and buys a class. Each branch mixes his
// client's own way with bare events, and the extra texts of the dialogs are partly built from ids
// that exist in the world, so that a forged answer can also get past a check whether the figure is
// there.
void HostilePlayers::playClass(const Actor& actor) {
    constexpr std::array numbers{-1, 0, 1, 2, 3, 5, 262, 10000, 1 << 30};
    const auto any = [&] { return random.pick(numbers); };
    // Extra texts as the dialogs carry them, and forgeries of them.
    constexpr std::array<std::string_view, 10> extras{"",
                                                      "=",
                                                      "Occupation=",
                                                      "Occupation=1",
                                                      "Occupation=x",
                                                      "Occupation=99999999999999999999",
                                                      "Ruins.ReBuild=",
                                                      "Ruins.ReBuild=-1",
                                                      "Ruins.ReBuild=1=2",
                                                      "Other=1"};
    // Every return gives a std::string, since a lambda without a stated return type must deduce
    // the same one from each. With both NPCs and creatures about, 30 in 100 texts name an NPC, 21
    // a creature, and 49 come from the fixed list.
    const auto forgedExtra = [&] {
        const auto npcs = rig.host.world->things(EntityType::ActorNpc);
        const auto creatures = rig.host.world->things(EntityType::CreatureAI);
        if (!npcs.empty() && random.chance(0.3)) return "Occupation=" + random.pick(npcs)->hashCode().text();
        if (!creatures.empty() && random.chance(0.3))
            return "Ruins.ReBuild=" + random.pick(creatures)->hashCode().text();
        return std::string{random.pick(extras)};
    };
    switch (random.between(1, 4)) {
        case 1: {
            const int itemId = random.chance(0.7) ? actor.body().getHeldItemId() : any();
            if (random.chance(0.8)) return void(actor.castSkill(itemId, somewhereNear(actor)));
            return void(rig.raise<ItemSkillAttackEvent>(
                random.chance(0.5) ? EntityId{any()} : somebody().body().hashCode(), itemId, somewhereNear(actor)));
        }
        case 2:
            // Tries to answer a dialog first. If that returns false, or in three cases of ten
            // without trying, the event below is raised with a forged text, so one arrives even
            // when there was no dialog to answer.
            if (random.chance(0.7) && actor.answerCustomTip(random.chance(0.8))) return;
            // The view points into a temporary string that lasts only until this statement ends,
            // so whatever handles the event must copy the text if it wants to keep it.
            return actor.raise<CustomTipMsgEvent>(std::string_view{forgedExtra()}, random.chance(0.7));
        case 3:
            if (random.chance(0.7) && actor.answerConsumeTip(random.chance(0.8))) return;
            return actor.raise<ConsumeTipMsgEvent>(std::string_view{forgedExtra()}, random.chance(0.7));
        default: {
            constexpr std::array<std::string_view, 7> ids{"", "1", "2", "-1", "x", "1.5", "99999999999999999999"};
            tell(actor, "buys a class");
            return void(actor.buySuperProp(random.pick(ids)));
        }
    }
}

/// He buys on his custom-props panel, presses the buttons of a gun match and looks at others, as his client may, with
/// forged prop ids and connections.
void HostilePlayers::playGunMatch(const Actor& actor) {
    constexpr std::array numbers{-1, 0, 1, 2, 99, 100, 101, 10000, 1 << 30};
    const auto anyConnection = [&] { return Rakssid{random.pick(numbers)}; };
    switch (random.between(1, 4)) {
        case 1: {
            constexpr std::array<std::string_view, 8> forged{"",  "0",   "1",   "-1",
                                                             "x", "1.5", "1#2", "99999999999999999999"};
            const std::vector<std::string> ids = actor.customPropIds();
            // Takes an id from the panel if there is one, seven times in ten, and else a forged
            // one. Both arms are made std::string so that id owns its text and does not depend on
            // where it came from.
            const std::string id =
                !ids.empty() && random.chance(0.7) ? random.pick(ids) : std::string{random.pick(forged)};
            if (actor.isConnected()) tell(actor, fmt::format("buys custom prop \"{}\"", id));
            // The purchase is tried for a player who has left as well; only the narration above
            // needs the connection.
            return void(actor.buyCustomProp(id));
        }
        case 2:
            if (random.chance(0.8)) return actor.pressBuyBullet();
            return rig.raise<PlayerBuyBulletEvent>(anyConnection());
        case 3:
            if (random.chance(0.8)) return actor.pressBackToHall();
            return rig.raise<PlayerBackHallEvent>(anyConnection());
        default:
            if (random.chance(0.8)) return void(actor.lookAt(somebody()));
            // Of all looks, 8 in 10 go through the client. The other two split evenly: in one the
            // first connection is invented, in the other the second, so at least one side of the
            // event is still the actor's own.
            if (random.chance(0.5)) return rig.raise<PlayerReviewPlayerEvent>(anyConnection(), actor.rakssid());
            return rig.raise<PlayerReviewPlayerEvent>(actor.rakssid(), anyConnection());
    }
}

/// He glides, shoots blocks, places blueprints and drops out of the sky as his client may, and a forged client sends
/// the same with unknown ids, other players' connections, huge or negative numbers and events out of their order.
void HostilePlayers::playGunGame(const Actor& actor) {
    constexpr std::array numbers{-1, 0, 1, 2, 5, 99, 100, 101, 10000, 1 << 30};
    const auto any = [&] { return random.pick(numbers); };
    // Half of the connections belong to some actor, possibly one who has left or this one, and
    // half are invented, so an event may arrive under another player's name.
    const auto anyConnection = [&] { return random.chance(0.5) ? somebody().rakssid() : Rakssid{any()}; };
    const auto gun = [&] { return random.chance(0.7) ? actor.body().getHeldItemId() : any(); };
    switch (random.between(1, 5)) {
        case 1:
            if (random.chance(0.8)) return actor.openGlide(random.chance(0.6));
            return rig.raise<PlayerOpenGlideEvent>(random.chance(0.5) ? somebody().userId() : UserId{any()},
                                                   random.chance(0.5));
        case 2: {
            const Vector3i block = blockNear(actor);
            if (random.chance(0.8)) return void(actor.shootBlock(block, gun()));
            return void(rig.raise<BlockBreakWithGunEvent>(anyConnection(), any(), block, gun()));
        }
        case 3: {
            std::vector<Vector3i> offsets;
            // Draws 0 to 4 offsets. Zero gives an empty blueprint, and with 3 values for x, 3 for
            // y and a fixed z there are only 9 different offsets, so the same one can occur twice.
            for (int count = random.between(0, 4); count > 0; --count)
                offsets.push_back(VectorUtil::newVector3i(random.between(-1, 1), random.between(0, 2), 0));
            const int blockId = random.chance(0.7) ? BlockID::COBBLESTONE : any();
            tell(actor, fmt::format("places a blueprint of {} blocks", offsets.size()));
            return void(actor.placeBlueprint(blockNear(actor), blockId, offsets));
        }
        case 4:
            // Raises just one of the four placing events by itself. A finish may thus come without
            // a begin, and a begin may stay without a finish.
            switch (random.between(1, 4)) {
                case 1: return void(rig.raise<SchemeticPlaceBlockBeginEvent>(anyConnection(), blockNear(actor)));
                case 2:
                    return void(
                        rig.raise<SchemeticPlaceBlockEvent>(anyConnection(), blockNear(actor), any(), any(), any()));
                case 3: return void(rig.raise<SchemeticPlaceBlockFinishEvent>(anyConnection(), any(), any(), any()));
                default: return void(rig.raise<SchemeticPlaceCoverEvent>(anyConnection(), blockNear(actor)));
            }
        default: {
            // Heights from below zero through ground level to far above any map. The fall is
            // narrated whether or not he is still connected.
            constexpr std::array heights{-64.0, -1.0, 0.0, 10.0, 1e9};
            tell(actor, "falls");
            return void(actor.fallTo(random.pick(heights)));
        }
    }
}

/// His effects run out, speed potions above all, and his adverts end with whatever text a forged client sends.
void HostilePlayers::outlast(const Actor& actor) {
    constexpr std::array potions{-1, 0, 1, 2, 3, 10000};
    // Six in ten calls end an effect, which he need not have had, and the rest end an advert. The
    // event is raised for absent players too, only without narration.
    if (random.chance(0.6)) {
        const int potion = random.pick(potions);
        if (actor.isConnected()) tell(actor, fmt::format("outlasts effect {}", potion));
        return actor.raise<PlayerPotionEffectFinishedEvent>(potion);
    }
    constexpr std::array<std::string_view, 7> params{
        "", "ItemId=46", "ItemId=65", "ItemId=", "ItemId=x", "=", "ItemId=1=2"};
    // The type and the text are drawn apart from each other, so a text that names an item can
    // arrive with a type that has nothing to do with items. Two of the texts are well formed; in
    // the others the number is missing, is no number or is followed by a second equals sign, or
    // the key itself is missing.
    const int advertType = random.pick(advertTypes);
    const std::string_view text = random.pick(params);
    if (actor.isConnected()) tell(actor, fmt::format("ends advert {} with \"{}\"", advertType, text));
    actor.raise<WatchAdvertFinishedEvent>(advertType, text, random.chance(0.8) ? 1 : 0);
}

} // namespace gamelayer::playtest
