/*
 * Answers for the parts of the host that only some games use. Nearly every call is written to the
 * trace, and for many that is all: tests read the trace and raise the matching events themselves.
 * The rest also change shared state, such as the world, the item registry, a player's screen or
 * purse, or the platform's sorted sets. The call is recorded before it takes effect, so the trace
 * shows it ahead of what it causes. Results that the layer waits for are raised later, never
 * inside its own call, and `addOptionalSubjects` puts all of it into a server.
 */
#include "engine_base/define/EntityType.h"
#include "engine_base/util/NumberUtil.h"
#include "host/server/AircraftApi.h"
#include "host/server/BuildPanelApi.h"
#include "host/server/BuildProgressApi.h"
#include "host/server/DefencePanelApi.h"
#include "host/server/DialogApi.h"
#include "host/server/GunApi.h"
#include "host/server/HathrelPanelApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/MonsterApi.h"
#include "host/server/PaidPickupApi.h"
#include "host/server/PoisonCircleApi.h"
#include "host/server/RespawnShopApi.h"
#include "host/server/RoleChoiceApi.h"
#include "host/server/RulesApi.h"
#include "host/server/SignApi.h"
#include "host/server/SkillApi.h"
#include "host/server/SortedSetApi.h"
#include "host/server/TeamPanelApi.h"
#include "host/server/TntApi.h"
#include "host/server/TolvrinPanelApi.h"
#include "host/server/VehicleApi.h"
#include "standin/platform/PayService.h"
#include "standin/platform/SortedSetStore.h"
#include "standin/server/BehaviorTrees.h"
#include "standin/server/Subject.h"

namespace gamelayer::standin {
namespace {

using namespace host;

/// A record's fields as the trace shows them; a field without a value is left out.
class Fields {
public:
    // Returns the object itself, so that calls chain, one pair of brackets for each field.
    template <class T>
    Fields& operator()(std::string_view key, const T& value) {
        // Chosen at compile time by whether the type has `has_value`, so plain fields never meet
        // the dereference. An optional that holds 0 is shown as 0, an empty one leaves no key, and
        // a plain 0 is always shown.
        if constexpr (requires { value.has_value(); }) {
            if (value) object.emplace(key, Traced<typename T::value_type>::of(*value));
        } else {
            object.emplace(key, Traced<T>::of(value));
        }
        return *this;
    }
    // Moves the fields out, so it comes last in the chain. It returns by value because the
    // `Fields` in such a chain is a temporary that is gone after the full expression.
    Object take() { return std::move(object); }

private:
    // Filled in the order of the calls and handed over whole by `take`.
    Object object;
};

/// The aircraft is only recorded: the test raises its moves itself.
struct Aircraft final : Subject<AircraftApi> {
    using Subject::Subject;

    // The aircraft becomes a real thing in the world, and the caller gets the id from its spawn.
    // The yaw is kept only in the trace.
    EntityId addAircraft(const Vector3& position, double yaw) override {
        record("addAircraft", position, yaw);
        return server.world->spawn(server.world->makeThing(EntityType::Aircraft, position), EntityType::Aircraft);
    }
    // Nobody is seated or moved here, so the bodies stay where they are until a test moves them.
    void tryAllPlayerTakeAircraft(const Vector3& start, const Vector3& end, double speed) override {
        record("tryAllPlayerTakeAircraft", start, end, speed);
    }
    void tryAllPlayerOffAircraft() override { record("tryAllPlayerOffAircraft"); }
    void sendChangeAircraftUI(Rakssid target, bool isLanding) override {
        record("sendChangeAircraftUI", target, isLanding);
    }
    void setFallingSpeed(double horizontalSpeed, double verticalSpeed) override {
        record("setFallingSpeed", horizontalSpeed, verticalSpeed);
    }
    void sendSetFlying(Rakssid target) override {
        record("sendSetFlying", target);
        // Only switches flying on. `Connection::respawn` does not carry the flag over to the new
        // body.
        with(target, [](Connection& connection) { connection.body().state.isFlying = true; });
    }
    void changePlayerPerspece(Rakssid target, int perspective) override {
        record("changePlayerPerspece", target, perspective);
    }
};

/// A gun that has a setting counts as one in the item registry.
struct Guns final : Subject<GunApi> {
    using Subject::Subject;

    // The whole setting goes into the trace as one object, without the fields that have no value.
    void setGunSetting(const GunPluginSetting& setting) override {
        record("setGunSetting",
               Fields{}("gunId", setting.gunId)("gunType", setting.gunType)("damage", setting.damage)(
                   "maxBulletNum", setting.maxBulletNum)("knockback", setting.knockback)("bulletId", setting.bulletId)(
                   "shootRange", setting.shootRange)("cdTime", setting.cdTime)(
                   "sniperDistance", setting.sniperDistance)("bulletPerShoot", setting.bulletPerShoot)(
                   "bulletOffset", setting.bulletOffset)("recoil", setting.recoil)(
                   "mouseSensitivity", setting.mouseSensitivity)("headshotDamage", setting.headshotDamage)(
                   "bulletSpeed", setting.bulletSpeed)("bulletEffect", setting.bulletEffect)(
                   "flameEffect", setting.flameEffect)("isPiercing", setting.isPiercing)(
                   "explosionRange", setting.explosionRange)("gravityVelocity", setting.gravityVelocity)(
                   "bounceTimes", setting.bounceTimes)("isAutoShoot", setting.isAutoShoot)
                   .take());
        // From here on the registry gives this id a stack limit of 1, if it lies within 1 to 9999
        // and has no entry of its own in `stackLimits`. Stacks already held are not split. Since
        // `guns` is a set, a second setting for the same gun adds nothing.
        server.itemRegistry.guns.insert(setting.gunId);
    }
    // The capacity does not touch the registry, so the stack limit of the clip stays as it was.
    void setBulletClipSetting(int itemId, int capacity) override { record("setBulletClipSetting", itemId, capacity); }
    void setAutoShootEnable(Rakssid target, bool enabled) override { record("setAutoShootEnable", target, enabled); }
};

// Settings of monsters are only recorded; no creature is made from them here.
struct Monsters final : Subject<MonsterApi> {
    using Subject::Subject;

    // Built as a plain object and not with `Fields`, so each key is in the trace whatever its
    // value.
    void addMonsterSetting(const MonsterSetting& setting) override {
        record("addMonsterSetting", Object{{"monsterId", setting.monsterId},
                                           {"monsterBtTree", setting.monsterBtTree},
                                           {"actorName", setting.actorName},
                                           {"monsterType", setting.monsterType},
                                           {"attackType", setting.attackType},
                                           {"isAutoAttack", setting.isAutoAttack},
                                           {"attackDistance", setting.attackDistance},
                                           {"attackCd", setting.attackCd},
                                           {"attackCount", setting.attackCount},
                                           {"moveSpeed", setting.moveSpeed},
                                           {"patrolDistance", setting.patrolDistance},
                                           {"chaseRange", setting.chaseRange},
                                           {"skillId", setting.skillId},
                                           {"skillCd", setting.skillCd},
                                           {"bombEffect", setting.bombEffect}});
    }
    // Creatures have no behaviour here: a killed one leaves the world, and a test raises the attacks.
    void killCreature(EntityId creature) override {
        record("killCreature", creature);
        // The cast gives null for an unknown id and for an entity that is no `Thing`.
        const auto thing = std::dynamic_pointer_cast<Thing>(server.world->getEntity(creature));
        // The type is tested as well, so that the id of a vehicle or an aircraft removes nothing
        // from the world.
        if (thing && thing->type == EntityType::CreatureAI) server.world->despawn(creature);
    }
    // The new target is not stored, so a test that wants the creature to turn on it must act on
    // the trace.
    void changeCreatureAttackTarget(EntityId creature, EntityId target) override {
        record("changeCreatureAttackTarget", creature, target);
    }
};

/// Skills are only recorded: a test casts them by raising `ItemSkillAttackEvent`.
struct ItemSkills final : Subject<ItemSkillApi> {
    using Subject::Subject;

    // The keys follow the spelling of the struct's fields, so look them up in the trace exactly as
    // they stand here.
    void addSkillItem(const SkillItem& item) override {
        record("addSkillItem",
               Fields{}("skillId", item.skillId)("occupation", item.occupation)("itemId", item.itemId)(
                   "itemSkillCd", item.itemSkillCd)("itemSkillDistace", item.itemSkillDistace)(
                   "moveSpeed", item.moveSpeed)("dropSpeed", item.dropSpeed)("atlasName", item.atlasName)(
                   "itemIconName", item.itemIconName)("autoCast", item.autoCast)("isCrossHair", item.isCrossHair)(
                   "effectName", item.effectName)("parabola", item.parabola)
                   .take());
    }
    // The effect is not stored under its id; `playSkillEffect` therefore does not check that the
    // id was ever added.
    void addSkillEffect(const SkillEffect& effect) override {
        record("addSkillEffect",
               Fields{}("id", effect.id)("name", effect.name)("duration", effect.duration)("width", effect.width)(
                   "height", effect.height)("density", effect.density)("color", effect.color)
                   .take());
    }
    void playSkillEffect(int effectId, const Vector3& position) override {
        record("playSkillEffect", effectId, position);
    }
};

/// Dialogs wait for an answer, which a test or a scripted player gives later, or never.
struct Dialogs final : Subject<DialogApi> {
    using Subject::Subject;

    // The text is found only in the trace. The extra goes onto the player's screen, where it
    // stands for the open dialog until an answer closes it.
    void sendCustomTip(Rakssid player, std::string_view text, std::string_view extra) override {
        record("sendCustomTip", player, text, extra);
        // The view is copied into a string of the screen, as it may not outlive this call. The
        // lambda refers to the arguments and so must run before the method returns. Equal extras
        // are kept side by side, one for each dialog.
        with(player, [&](Connection& connection) { connection.screen.customTips.emplace_back(extra); });
    }
    // Showing the price charges nothing. Coin and price are not kept on the screen, so whoever
    // answers the dialog has only the extra to go by.
    void showConsumeCoinTip(Rakssid player, std::string_view textKey, int coinId, double price,
                            std::string_view extra) override {
        record("showConsumeCoinTip", player, textKey, coinId, price, extra);
        with(player, [&](Connection& connection) { connection.screen.consumeTips.emplace_back(extra); });
    }
};

// The ranking goes into the trace as the text that came, without being parsed.
struct LiveRank final : Subject<LiveRankApi> {
    using Subject::Subject;

    void updateRealTimeRankInfo(Rakssid player, std::string_view json) override {
        record("updateRealTimeRankInfo", player, json);
    }
};

// These calls name no player, so the trace holds one entry for a call, not one for each client.
struct DefencePanel final : Subject<DefencePanelApi> {
    using Subject::Subject;

    void updateMonsterInfo(int level, int monstersLeft, int levelsToBoss) override {
        record("updateMonsterInfo", level, monstersLeft, levelsToBoss);
    }
    // Health is recorded as given, with no check against the maximum.
    void updateBossBloodStrip(double health, double maxHealth) override {
        record("updateBossBloodStrip", health, maxHealth);
    }
    void updateBasementLife(double health, double maxHealth) override {
        record("updateBasementLife", health, maxHealth);
    }
};

// The first two calls concern one player, whose id leads the trace entry; the last has no id and
// holds for the whole server.
struct HathrelPanel final : Subject<HathrelPanelApi> {
    using Subject::Subject;

    void showHathrelBlockBtn(Rakssid player, bool isShown) override { record("showHathrelBlockBtn", player, isShown); }
    // No countdown runs on the seconds. A test that needs the time to run out moves the clock and
    // looks for the next call.
    void showHathrelLeftTime(Rakssid player, bool isShown, int seconds, int topic) override {
        record("showHathrelLeftTime", player, isShown, seconds, topic);
    }
    void showHathrelPlayerNum(int playerCount, int maxPlayers) override {
        record("showHathrelPlayerNum", playerCount, maxPlayers);
    }
};

// What a player sees of these panels is not kept on his `Screen`; look for it in the trace.
struct BuildPanel final : Subject<BuildPanelApi> {
    using Subject::Subject;

    void showBuildGrade(Rakssid player, bool isFirst, bool isShown, int text, int gradeText, int seconds) override {
        record("showBuildGrade", player, isFirst, isShown, text, gradeText, seconds);
    }
    void showBuildGuessUi(Rakssid player, int guessRoom, std::string_view json) override {
        record("showBuildGuessUi", player, guessRoom, json);
    }
    void showBuildGuessResult(Rakssid player, bool isRight, int rank) override {
        record("showBuildGuessResult", player, isRight, rank);
    }
    // The reward is only shown. Neither his balances nor his currency change here.
    void sendGameSettlementExtra(Rakssid player, bool isRight, std::string_view name, double reward) override {
        record("sendGameSettlementExtra", player, isRight, name, reward);
    }
};

// Progress is not remembered between calls, so the trace holds each step, also a repeated or a
// falling one.
struct BuildProgress final : Subject<BuildProgressApi> {
    using Subject::Subject;

    void updateBuildProgress(std::string_view name, double progress, double maxProgress) override {
        record("updateBuildProgress", name, progress, maxProgress);
    }
};

// The JSON texts pass through unread, so a malformed one shows up in the trace and raises no error
// here.
struct TolvrinPanel final : Subject<TolvrinPanelApi> {
    using Subject::Subject;

    void showTolvrinExItem(Rakssid player, bool isShown, std::string_view json) override {
        record("showTolvrinExItem", player, isShown, json);
    }
    void showTolvrinExCurrentItemInfo(Rakssid player, bool isShown, std::string_view description, int kind,
                                      int durability) override {
        record("showTolvrinExCurrentItemInfo", player, isShown, description, kind, durability);
    }
    // This call and the next take no player id, unlike the others of the panel.
    void showTolvrinExTask(bool isShown, std::string_view json) override { record("showTolvrinExTask", isShown, json); }
    void showTolvrinExTip(int kind, int value) override { record("showTolvrinExTip", kind, value); }
    void sendTolvrinGain(Rakssid player, const std::vector<TolvrinCommon>& goods) override {
        // The goods are turned into objects one by one, in their order and without merging: 2 and
        // 1 of the same item id give two entries, not one of 3. An empty list is recorded as an
        // empty array. Nothing reaches the player's inventory from here.
        Array gains;
        for (const auto& [itemId, num] : goods) gains.emplace_back(Object{{"itemId", itemId}, {"num", num}});
        record("sendTolvrinGain", player, gains);
    }
};

// The zone has no effect on bodies: nobody loses health outside it unless a test sees to that.
struct PoisonCircle final : Subject<PoisonCircleApi> {
    using Subject::Subject;

    // The four corners are recorded in the order given, and no test makes sure that the safe area
    // lies within the boundary.
    void setPoisonCircleRange(const Vector3& safeMin, const Vector3& safeMax, const Vector3& boundaryMin,
                              const Vector3& boundaryMax, double speed) override {
        record("setPoisonCircleRange", safeMin, safeMax, boundaryMin, boundaryMax, speed);
    }
    // Nothing is spawned at the position, so a test that needs a drop to open has to provide it.
    void addAirDrop(const Vector3& position) override { record("addAirDrop", position); }
};

// Both texts go to one player and are recorded unread; his choice has to be raised by a test.
struct RoleChoice final : Subject<RoleChoiceApi> {
    using Subject::Subject;

    void sendSelectRoleData(Rakssid player, std::string_view json) override {
        record("sendSelectRoleData", player, json);
    }
    void sendOccupationUnlock(Rakssid player, std::string_view json) override {
        record("sendOccupationUnlock", player, json);
    }
};

struct RespawnShop final : Subject<RespawnShopApi> {
    using Subject::Subject;

    void addRespawnGoodsToShop(const RespawnGoods& goods) override {
        // The values go into the trace by position and without names, so their order here is what
        // a reader of the trace relies on.
        record("addRespawnGoodsToShop", goods.time, goods.coinId, goods.tessivarPrice, goods.gorvanePrice, goods.times);
    }
    // The number of respawns is only in the trace. The screen keeps just the fact that the dialog
    // is open, so a second call changes nothing there.
    void showBuyRespawn(Rakssid player, int respawnTimes) override {
        record("showBuyRespawn", player, respawnTimes);
        with(player, [](Connection& connection) { connection.screen.offersRespawn = true; });
    }
};

// An offer is first shown and then paid for in a call of its own; the payment does not look at the
// offer.
struct PaidPickups final : Subject<PaidPickupApi> {
    using Subject::Subject;

    void sendPickUpItemOrder(Rakssid player, EntityId item, int itemId, double price, int coinId) override {
        record("sendPickUpItemOrder", player, item, itemId, price, coinId);
        // Replaces an earlier offer, so an answer always concerns the latest item. Price and coin
        // are not part of the offer.
        with(player, [&](Connection& connection) { connection.screen.pickupOffer = {item, itemId}; });
    }
    void pickupItemPay(Rakssid player, int itemId, int meta, int num, double price, EntityId item,
                       int coinId) override {
        record("pickupItemPay", player, itemId, meta, num, price, item, coinId);
        with(player, [&](Connection& connection) {
            // Only the coin id of the golds is charged in golds; any other id is charged in
            // diamonds.
            const int currency = coinId == PayService::golds ? PayService::golds : PayService::diamonds;
            // The price is charged once, whatever `num` says: 3 pieces at a price of 10 ask for
            // 10, not 30. The last argument has the order disposed of at once when it succeeds.
            const bool hasPaid = connection.purchase(itemId, currency, price, true).has_value();
            // Raised after a refusal as well, with `hasPaid` false, so the layer always hears how
            // it went. The values are copied into the queued work, which outlives this call. The
            // item is not handed over here; that is left to whoever hears the event.
            server.link->raiseLater<PlayerBuyPickupItemResultEvent>(player, hasPaid, itemId, meta, num, price, item);
        });
    }
};

// None of these rules is enforced here. A test that depends on one has to act it out itself, for
// instance by raising the damage that the rule would allow.
struct Rules final : Subject<RulesApi> {
    using Subject::Subject;

    void setNeedFoodStats(bool isNeeded) override { record("setNeedFoodStats", isNeeded); }
    // Does not lower `Slots::capacity`, so `isCanAddItem` goes on counting the same slots as
    // before.
    void setMaxInventorySize(int size) override { record("setMaxInventorySize", size); }
    void setBreakBlockSoon(bool isSoon) override { record("setBreakBlockSoon", isSoon); }
    void setSneakShowName(bool isShown) override { record("setSneakShowName", isShown); }
    void setAttackCoefficientX(double coefficient) override { record("setAttackCoefficientX", coefficient); }
    void setShowGunEffectWithSingle(bool isShown) override { record("setShowGunEffectWithSingle", isShown); }
    // The three switches are recorded by position, in the order of the parameters.
    void setSceneSwitch(int scene, int option, bool firstSwitch, bool secondSwitch, bool thirdSwitch) override {
        record("setSceneSwitch", scene, option, firstSwitch, secondSwitch, thirdSwitch);
    }
    // Healing is not applied when the item is used; the amount stays in the trace.
    void setMedicineHealAmount(int itemId, double health) override { record("setMedicineHealAmount", itemId, health); }
    void setCanDamageItem(bool canDamage) override { record("setCanDamageItem", canDamage); }
    void setFoodHeal(bool isHealing) override { record("setFoodHeal", isHealing); }
    void setGunFireIsNeedBullet(bool isNeeded) override { record("setGunFireIsNeedBullet", isNeeded); }
    // The hardness does not reach the world, so breaking a block takes no longer or shorter than
    // before.
    void setBlockAttr(int blockId, double hardness) override { record("setBlockAttr", blockId, hardness); }
    void setToolAttr(int itemId, double distance, double efficiency) override {
        record("setToolAttr", itemId, distance, efficiency);
    }
    void setHideClouds(bool isHidden) override { record("setHideClouds", isHidden); }
    void setCanCloseChest(bool canClose) override { record("setCanCloseChest", canClose); }
    // Recorded in ticks as given. No timer is started, so dropped items do not vanish because of
    // this.
    void setEntityItemLife(int ticks) override { record("setEntityItemLife", ticks); }
    void setAllowHeadshot(bool isAllowed) override { record("setAllowHeadshot", isAllowed); }
    void setRenderYawThresholdAndScale(double threshold, double scale) override {
        record("setRenderYawThresholdAndScale", threshold, scale);
    }
};

// Resources concern the whole server, while the tip goes to a single player and carries a text
// key, recorded as it came.
struct TeamPanel final : Subject<TeamPanelApi> {
    using Subject::Subject;

    void updateTeamResources(std::string_view json) override { record("updateTeamResources", json); }
    void sendManorOperationTip(Rakssid player, std::string_view textKey) override {
        record("sendManorOperationTip", player, textKey);
    }
};

struct Signs final : Subject<SignApi> {
    using Subject::Subject;

    // One call sets one line. The text is not written to the world, so the latest trace entry for
    // a position and line tells what the sign says.
    void resetSignText(const Vector3i& position, int line, std::string_view text) override {
        record("resetSignText", position, line, text);
    }
};

// Neither the skill nor the coefficient is kept with the player.
struct Skills final : Subject<SkillApi> {
    using Subject::Subject;

    // Duration and cooldown start no timers, so nothing ends or becomes ready again by itself.
    void changeSkillType(Rakssid player, int skillType, int durationSeconds, int cdSeconds) override {
        record("changeSkillType", player, skillType, durationSeconds, cdSeconds);
    }
    void setPlayerKnockBackCoefficient(Rakssid player, double coefficient) override {
        record("setPlayerKnockBackCoefficient", player, coefficient);
    }
};

/// The platform's store, which every room of the platform shares. Operations are applied when called; answers come
/// later and end with the process.
struct SortedSets final : Subject<SortedSetApi> {
    using Subject::Subject;

    // Nothing has to be started: the other operations work without this call.
    void startRedisDBService() override { record("startRedisDBService"); }
    // One store serves every instance.
    void setRedisDBHost(int instance) override { record("setRedisDBHost", instance); }
    // Applied before the call returns, so a `ZScore` made right after it sees the new score. No
    // event answers it.
    void ZIncrBy(std::string_view key, std::string_view member, double amount) override {
        record("ZIncrBy", key, member, amount);
        store().incrementBy(key, member, amount);
    }
    void ZScore(std::string_view key, std::string_view member) override {
        record("ZScore", key, member);
        // Score and rank are read now and only delivered later. If the score is 5 and an increment
        // of 3 follows before the answer, the answer still says 5. A member that is not in the set
        // is answered with 0 for both, so the layer is not left waiting.
        const double score = store().score(key, member).value_or(0);
        const int rank = store().rank(key, member).value_or(0);
        answer("ZScore", key,
               [link = server.link.get(), key = std::string{key}, member = std::string{member}, score, rank] {
                   // The bare pointer is good here because `whileRunning` holds the link while the
                   // work runs. The key and member are copies, since their views end with the
                   // call.
                   link->raise<ZScoreFromRedisDBEvent>(key, member, score, rank);
               });
    }
    void ZRange(std::string_view key, int first, int last) override {
        record("ZRange", key, first, last);
        std::string data;
        const char* separator = "";
        for (const auto& [member, score] : store().range(key, first, last)) {
            // The exchange gives an empty text the first time and "#" from then on, so the sign
            // stands only between entries. Members a and b whose scores read 12 and 7 give
            // "a:12#b:7".
            data.append(std::exchange(separator, "#")).append(member).append(1, ':').append(toText(score));
        }
        // An empty range is answered too, with an empty text.
        answer("ZRange", key, [link = server.link.get(), key = std::string{key}, data = std::move(data)] {
            link->raise<ZRangeFromRedisDBEvent>(key, data);
        });
    }
    // A time that is no whole number changes nothing, as with the real server.
    void ZExpireat(std::string_view key, std::string_view time) override {
        record("ZExpireat", key, time);
        // The call is in the trace even if the time is not usable.
        if (const auto seconds = toInt64(time)) store().expireAt(key, *seconds);
    }
    void ZRemove(std::string_view key, std::string_view member) override {
        record("ZRemove", key, member);
        // Applied at once and, like `ZIncrBy`, without an event. An answer already on its way
        // still names the member.
        store().remove(key, member);
    }

    // Fetched from the platform for each use and not kept in the subject, so it is the same data
    // that other rooms work on.
    SortedSetStore& store() const { return server.web.service<SortedSetStore>(); }
    void answer(std::string_view operation, std::string_view key, Scheduler::Work deliver) const {
        // The store decides when to deliver, by operation and key. The wrapping matters because
        // the store can outlive this server: work that arrives after the process has ended does
        // nothing.
        store().reply(operation, key, server.link->whileRunning(std::move(deliver)));
    }
};

struct Tnt final : Subject<TntApi> {
    using Subject::Subject;

    // No explosion follows and no block is removed. A test that needs the blast raises its
    // effects.
    void fireTNT(const Vector3i& position) override { record("fireTNT", position); }
};

struct Vehicles final : Subject<VehicleApi> {
    using Subject::Subject;

    // A question that changes nothing, so it leaves no trace entry. The seats are kept by the
    // server, not here.
    bool hasPlayerByVehicle(EntityId vehicle) const override { return server.hasRider(vehicle); }
    void resetVehiclePosition(EntityId vehicle, const Vector3& position) override {
        record("resetVehiclePosition", vehicle, position);
        const auto thing = std::dynamic_pointer_cast<Thing>(server.world->getEntity(vehicle));
        // The null test covers unknown ids and entities that are no `Thing`; the type test keeps
        // other things, such as a creature, in place. Only the vehicle's own position is set, not
        // that of a rider's body.
        if (thing && thing->type == EntityType::Vehicle) thing->position = position;
    }
    void tryAskVehicle(Rakssid player, EntityId vehicle, bool firstFlag, bool secondFlag) override {
        record("tryAskVehicle", player, vehicle, firstFlag, secondFlag);
        // Whether he gets a seat is up to `ServerHost::seat`. The two flags have no part in it and
        // are only in the trace.
        with(player, [&](Connection& connection) { server.seat(connection, vehicle); });
    }
};

} // namespace

// Ties each interface of the host to the type that answers for it. The types above sit in an
// unnamed namespace, so this function is how the rest of the program gets at them, and a new one
// has no effect until it has a line here. `BehaviorTrees` is the one that comes from its own
// header.
void addOptionalSubjects(ServerHost& server) {
    server.add<AircraftApi, Aircraft>();
    server.add<BehaviorTreeApi, BehaviorTrees>();
    server.add<BuildPanelApi, BuildPanel>();
    server.add<BuildProgressApi, BuildProgress>();
    server.add<DefencePanelApi, DefencePanel>();
    server.add<DialogApi, Dialogs>();
    server.add<GunApi, Guns>();
    server.add<HathrelPanelApi, HathrelPanel>();
    server.add<ItemSkillApi, ItemSkills>();
    server.add<LiveRankApi, LiveRank>();
    server.add<MonsterApi, Monsters>();
    server.add<RespawnShopApi, RespawnShop>();
    server.add<PaidPickupApi, PaidPickups>();
    server.add<PoisonCircleApi, PoisonCircle>();
    server.add<RoleChoiceApi, RoleChoice>();
    server.add<RulesApi, Rules>();
    server.add<SignApi, Signs>();
    server.add<SkillApi, Skills>();
    server.add<SortedSetApi, SortedSets>();
    server.add<TeamPanelApi, TeamPanel>();
    server.add<TntApi, Tnt>();
    server.add<TolvrinPanelApi, TolvrinPanel>();
    server.add<VehicleApi, Vehicles>();
}

} // namespace gamelayer::standin
