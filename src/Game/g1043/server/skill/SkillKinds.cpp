/*
 * Gives each kind of gadget skill its effect through the hooks that BaseSkill calls. At the start
 * the gadget's bonuses are added to the row's numbers, and only then are the box fixed and the
 * cast shown, so both use the raised values. Each action then calls onPlayerEffected for the
 * players it reaches, and onDestroy runs once at the end. Kinds with a lasting change record whom
 * they changed and take back the same amount, so that amount must not change after the start.
 */
#include "Game/g1043/server/skill/SkillKinds.h"

#include "Game/g1043/server/GameMatch.h"
#include "engine_base/define/PotionID.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1043 {
namespace {

// Effect times are in milliseconds while duration bonuses are in seconds.
constexpr double millisPerSecond = 1000;
/// The invisibility potion comes this long after the action.
constexpr Millis invisibleDelay{1000};
constexpr int invisibleLevel = 1;
constexpr std::string_view explosionEffect = "explosion.effect";
constexpr std::string_view snowstormEndEffect = "snowstorm_boom.effect";
constexpr double endEffectMillis = 1000;
constexpr double snowstormEndEffectRise = 0.3;

/// A number of seconds for the host, cut toward zero; 0 for one that no `int` holds.
int wholeSeconds(double seconds) {
    return truncateTo<int>(seconds).value_or(0);
}

/// Tells the host his speed addition after a change.
void changeSpeed(GamePlayer& player, double by) {
    // The host gets the sum and not the step: a player at 100 who is given 250 is sent 350, and
    // 100 again when it is taken back.
    player.addSpeed += by;
    player.setSpeedAddition(player.addSpeed);
}

} // namespace

// Health.

void AddHealthSkill::onInitAttributeFinish() {
    duration += getAttributeById(AttributeType::Duration);
    // For this kind `damage` is the health given by one action.
    damage += getAttributeById(AttributeType::Health);
}

void AddHealthSkill::createSkillEffect(const std::optional<std::string>& name, double time) {
    showCasterEffect("AddHealthSkill", name, time);
}

void AddHealthSkill::onPlayerEffected(GamePlayer& player) {
    // Nobody is recorded, so every action heals again: with a period of 2 and a duration of 6, the
    // heal at the cast is followed by those at ages 2, 4 and 6, given a tick at each.
    player.addHealth(damage);
}

// Armour.

void AddDefenseSkill::onInitAttributeFinish() {
    damage += getAttributeById(AttributeType::Defense);
}

void AddDefenseSkill::createSkillEffect(const std::optional<std::string>& name, double time) {
    showCasterEffect("AddDefenseSkill", name, time);
}

void AddDefenseSkill::onPlayerEffected(GamePlayer& player) {
    // There is no onDestroy for this kind, so the skill's end takes no armour back.
    player.addDefense(damage);
}

// Speed.

void AddSpeedSkill::onInitAttributeFinish() {
    duration += getAttributeById(AttributeType::Duration);
    damage += getAttributeById(AttributeType::AddSpeed);
}

void AddSpeedSkill::createSkillEffect(const std::optional<std::string>& name, double time) {
    // The effect is lengthened by the same bonus as the skill: a time of 3000 with a bonus of 2
    // seconds gives 5000.
    showCasterEffect("AddSpeedSkill", name, time + getAttributeById(AttributeType::Duration) * millisPerSecond);
}

void AddSpeedSkill::onPlayerEffected(GamePlayer& player) {
    // Once the skill has ended its clean-up will not run again, so a change made then would stay
    // for good. The id is tested first so that an ended skill records nobody.
    if (!uniqueId.empty() && players.add(player.userId)) changeSpeed(player, damage);
}

void AddSpeedSkill::onDestroy() {
    for (const auto& player : players.takeStillPresent(match)) changeSpeed(*player, -damage);
}

// Attack.

void AddAttackSkill::onInitAttributeFinish() {
    duration += getAttributeById(AttributeType::Duration);
    damage += getAttributeById(AttributeType::AddAttack);
}

void AddAttackSkill::createSkillEffect(const std::optional<std::string>& name, double time) {
    showCasterEffect("AddAttackSkill", name, time + getAttributeById(AttributeType::Duration) * millisPerSecond);
}

void AddAttackSkill::onPlayerEffected(GamePlayer& player) {
    if (!uniqueId.empty() && players.add(player.userId)) player.addDamage += damage;
}

void AddAttackSkill::onDestroy() {
    // Subtracts its own share instead of resetting to 0, which keeps what other skills added: 5 +
    // 3 = 8 goes back to 5 when the skill worth 3 ends.
    for (const auto& player : players.takeStillPresent(match)) player->addDamage -= damage;
}

// Head shots.

void AddHeadShotSkill::onInitAttributeFinish() {
    duration += getAttributeById(AttributeType::Duration);
    damage += getAttributeById(AttributeType::AddHeadShot);
}

void AddHeadShotSkill::createSkillEffect(const std::optional<std::string>& name, double time) {
    showCasterEffect("AddHeadShotSkill", name, time + getAttributeById(AttributeType::Duration) * millisPerSecond);
}

void AddHeadShotSkill::onPlayerEffected(GamePlayer& player) {
    // The record keeps a later action of the same skill from adding the bonus twice.
    if (!uniqueId.empty() && players.add(player.userId)) player.addHeadShot += damage;
}

void AddHeadShotSkill::onDestroy() {
    for (const auto& player : players.takeStillPresent(match)) player->addHeadShot -= damage;
}

// Grenade.

void GrenadeSkill::onInitAttributeFinish() {
    // Half the bonus goes on each half-size: with a bonus of 2, a length of 3 becomes 4 and the
    // box grows from 6 to 8 across.
    addArea(getAttributeById(AttributeType::AddArea));
    damage += getAttributeById(AttributeType::Damage);
}

void GrenadeSkill::onPlayerEffected(GamePlayer& player) {
    dealSkillDamage(player, damage, "GrenadeSkill");
}

// Slowing field.

void SubSpeedSkill::onInitAttributeFinish() {
    addArea(getAttributeById(AttributeType::AddArea));
    duration += getAttributeById(AttributeType::Duration);
    damage += getAttributeById(AttributeType::SubSpeed);
}

void SubSpeedSkill::onPlayerEffected(GamePlayer& player) {
    // `damage` is kept positive and its sign is turned here: 100 with a bonus of 20 slows by 120.
    // Walking out of the box does not restore the speed; only the skill's end does.
    if (!uniqueId.empty() && players.add(player.userId)) changeSpeed(player, -damage);
}

void SubSpeedSkill::onDestroy() {
    for (const auto& player : players.takeStillPresent(match)) changeSpeed(*player, damage);
}

// Invisibility.

void InvisibleSkill::onInitAttributeFinish() {
    duration += getAttributeById(AttributeType::Duration);
}

void InvisibleSkill::createSkillEffect(const std::optional<std::string>& name, double time) {
    showCasterEffect("InvisibleSkill", name, time);
}

void InvisibleSkill::onPlayerEffected(GamePlayer& player) {
    // Read now and not when the timer fires: at age 4 of a duration of 10 the potion gets 6
    // seconds.
    const int seconds = wholeSeconds(getLastTime());
    // The match lives as long as the room and its timers.
    match.room.luaTimer().schedule(
        [&gameMatch = match, userId = player.userId, seconds] {
            // He is looked up again because he may leave during the delay. The callback holds
            // nothing of the skill itself, which may have ended by then.
            if (const auto target = gameMatch.players.byUserId(userId))
                target->addEffect(PotionID::INVISIBILITY, seconds, invisibleLevel);
        },
        invisibleDelay);
}

// Flight.

void FlySkill::onInitAttributeFinish() {
    duration += getAttributeById(AttributeType::Duration);
}

void FlySkill::createSkillEffect(const std::optional<std::string>& name, double time) {
    showCasterEffect("FlySkill", name, time + getAttributeById(AttributeType::Duration) * millisPerSecond);
}

void FlySkill::onPlayerEffected(GamePlayer& player) {
    if (!uniqueId.empty() && players.add(player.userId)) player.setAllowFlying(true);
}

void FlySkill::onDestroy() {
    for (const auto& player : players.takeStillPresent(match)) player->setAllowFlying(false);
}

// Adrenaline.

void AdrenalineSkill::onInitAttributeFinish() {
    duration += getAttributeById(AttributeType::Duration);
    // Built from the constant and not from the row: a bonus of 50 gives 250 + 50 = 300.
    speed = baseSpeed + getAttributeById(AttributeType::AddSpeed);
    damage += getAttributeById(AttributeType::AddDamage);
}

void AdrenalineSkill::createSkillEffect(const std::optional<std::string>& name, double time) {
    showCasterEffect("AdrenalineSkill", name, time);
}

void AdrenalineSkill::onPlayerEffected(GamePlayer& player) {
    // One guard covers both changes, so they are made together and onDestroy can take both back.
    if (uniqueId.empty() || !players.add(player.userId)) return;
    player.addDamage += damage;
    changeSpeed(player, speed);
}

void AdrenalineSkill::onDestroy() {
    for (const auto& player : players.takeStillPresent(match)) {
        player->addDamage -= damage;
        changeSpeed(*player, -speed);
    }
}

// Landmine.

void LandmineSkill::onInitAttributeFinish() {
    addArea(getAttributeById(AttributeType::AddArea));
    duration += getAttributeById(AttributeType::Duration);
    damage += getAttributeById(AttributeType::Damage);
}

void LandmineSkill::createSkillEffect(const std::optional<std::string>& /*name*/, double /*time*/) {
    // An item id that no `int` holds shows no item, but the mine still works.
    const auto item = truncateTo<int>(itemId);
    if (!item) return;
    entityId = match.room.engineWorld().addEntityItem(*item, 0, 0, wholeSeconds(duration), initPos);
}

void LandmineSkill::onPlayerEffected(GamePlayer& player) {
    // Damage comes before the boom, since the boom ends the skill. Players later in the same
    // action find `isBoom` set and only take damage.
    dealSkillDamage(player, damage);
    if (!isBoom) onLandmineBoom(player);
}

void LandmineSkill::onLandmineBoom(const GamePlayer& player) {
    isBoom = true;
    match.room.engineWorld().addSimpleEffect(explosionEffect, initPos, player.getYaw(), endEffectMillis);
    // Runs onDestroy, which takes the item out of the world.
    onRemove();
}

void LandmineSkill::onDestroy() {
    // The exchange clears the id, so an item is removed at most once; a mine that showed none has
    // nothing to remove.
    if (const auto item = std::exchange(entityId, std::nullopt)) match.room.engineWorld().removeEntity(*item);
}

// Snowstorm.

void SnowstormSkill::onInitAttributeFinish() {
    addArea(getAttributeById(AttributeType::AddArea));
    duration += getAttributeById(AttributeType::Duration);
    damage += getAttributeById(AttributeType::Damage);
}

void SnowstormSkill::createSkillEffect(const std::optional<std::string>& name, double time) {
    showWorldEffect(name, time + getAttributeById(AttributeType::Duration) * millisPerSecond);
}

void SnowstormSkill::onPlayerEffected(GamePlayer& player) {
    // Without its caster the storm does nothing to him: no damage, and no freeze either.
    if (!getCreator()) return;
    // Goes before the freeze, so that only survivors are frozen.
    dealSkillDamage(player, damage, "SnowstormSkill");
    // A death raised by the damage may have sent him away.
    if (match.players.byUserId(player.userId).get() != &player || player.getHealth() <= 0) return;
    // Half the action period in milliseconds: a period of 2 seconds freezes for 2 * 1000 / 2 =
    // 1000. Without a period it is 0.
    player.setOnFrozen(effectCd.value_or(0) * millisPerSecond / 2);
}

void SnowstormSkill::onDestroy() {
    const auto caster = getCreator();
    // The end effect is turned as the caster looks, so it is left out when he has gone.
    if (!caster) return;
    const Vector3 above{initPos.x, initPos.y + snowstormEndEffectRise, initPos.z};
    match.room.engineWorld().addSimpleEffect(snowstormEndEffect, above, caster->getYaw(), endEffectMillis);
}

// Sword gas.

void SwordGasSkill::initAttributes(double forItemId) {
    // Replaces the base reading altogether: the bonus comes from the equipped guns, `attributes`
    // stays empty and onInitAttributeFinish is not called.
    const auto caster = getCreator();
    if (!caster) return;
    for (const auto& [slot, entry] : caster->equip_guns) {
        const Object* record = entry.if_object();
        if (!record) continue;
        const Value* entryItem = record->if_contains("ItemId");
        if (!entryItem || asNumber(*entryItem) != forItemId) continue;
        const Value* bonus = record->if_contains("AddDamage");
        // A bonus that is absent or no number counts as 0. The first entry of the item decides,
        // and later ones are not read.
        addDamage = bonus ? asNumber(*bonus).value_or(0) : 0;
        return;
    }
}

void SwordGasSkill::onPlayerEffected(GamePlayer& player) {
    // The weapon's bonus is added at each hit, so 30 with a bonus of 5 deals 35 before armour. No
    // kill kind is passed, so the caster's is not set here.
    dealSkillDamage(player, damage + addDamage);
}

} // namespace gamelayer::g1043
