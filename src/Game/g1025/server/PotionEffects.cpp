/*
 * Applies the effects of potion boxes to a player and lets them act later. addPotionEffect either
 * changes the player at once or files the row in ownPotionEffects for effects that act over time,
 * and notes the id of each applied box in life.ownPotionIds. The methods for the passing second,
 * the hit and the kill fetch the filed rows through heldEffects and pick out the ids that concern
 * them. life.isPotionEffect, set by addPotionEffect, is the gate they share: without it they skip
 * the held rows. Regeneration stands apart, as it runs from player.heal whatever the gate says.
 */
#include "Game/g1025/server/PotionEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Game/g1025/server/GameDomain.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Resources.h"
#include "Game/g1025/server/config/EquipBoxConfig.h"
#include "engine_server/messages/MsgSender.h"

namespace gamelayer::g1025 {
namespace {

constexpr int hintSeconds = 2;

/// The rows of the boxes whose effects he holds, in the order taken. A copy: the rules call out.
std::vector<const EquipBoxRow*> heldEffects(const GamePlayer& player) {
    std::vector<const EquipBoxRow*> rows;
    // Only effects that act later are in the map, so ids of bonuses granted at once find nothing
    // here and drop out. An id taken twice yields its row twice.
    for (const std::string& id : player.life.ownPotionIds) {
        const auto found = player.ownPotionEffects.find(id);
        if (found != player.ownPotionEffects.end() && found->second) rows.push_back(found->second);
    }
    return rows;
}

/// What low health is worth: the share of health missing, times the box's value, in hundredths. Nothing while his
/// maximum is not above 0.
double lowHealthBonus(const GamePlayer& player, double value) {
    // Written as a negated comparison so that a maximum that is not a number also gives 0.
    // Example: health 25 of 100 with value 0.2 gives (1 - 0.25) * 0.2 * 100 = 15, and full health
    // gives 0.
    if (!(player.maxHealth > 0)) return 0;
    return (1 - player.getHealth() / player.maxHealth) * value * 100;
}

GamePrivateResource* privateStock(const GamePlayer& player) {
    return player.domain ? player.domain->resource.get() : nullptr;
}

} // namespace

void GamePotionEffect::addPotionEffect(GamePlayer& player, const EquipBoxRow& row) const {
    const BoxEffect& effect = row.effect;
    // An id outside 1 to 15 leaves the player untouched, the gate included.
    if (effect.id < RESOURCE_OUTPUT_SPEED || effect.id > ADD_ATTACK) return;
    player.life.isPotionEffect = true;
    switch (effect.id) {
        case RESOURCE_OUTPUT_SPEED: {
            GamePrivateResource* stock = privateStock(player);
            // Leaves before the id is noted: without a stock there is nothing to speed up, and the
            // box does not count as held.
            if (!stock) return;
            stock->enhanceResourceOutputIncrement(effect.value);
            break;
        }
        case ADD_HP:
            player.maxHealth += effect.value;
            player.changeMaxHealth(player.maxHealth);
            break;
        case ADD_MOVE_SPEED: player.setSpeedAddition(effect.value); break;
        case DURATION_RETURN_HP:
            // A second regeneration replaces period and amount; its counter goes on.
            player.heal.isHealPotion = true;
            player.heal.interval = effect.time;
            player.heal.healHp = effect.value;
            break;
        case ADD_STEAL_PERCENT: player.changePlayerStealPercent(effect.value); break;
        case ADD_DEFENSE: player.setAddDefense(effect.value); break;
        case ADD_RESOURCE_OUTPUT: player.life.resourceValue = effect.value; break;
        case ADD_ATTACK: player.setAddAttack(effect.value); break;
        default:
            // The effects that act each second, on each hit dealt or on each kill.
            player.ownPotionEffects.insert_or_assign(row.id, &row);
            break;
    }
    // Bonuses granted at once are noted as well, because restoreSpeed looks for the speed boxes in
    // this list.
    player.life.ownPotionIds.push_back(row.id);
}

// The table is in the order of the effect ids, so id 1 reads entry 0 and id 15 entry 14. A new id
// needs its message at the matching place. The hint for output speed is held back from a player
// without a plot, whom that effect cannot help.
void GamePotionEffect::hintPotionEffect(GamePlayer& player, int effect) const {
    static constexpr std::array<const MessageForm<>*, ADD_ATTACK> hints{
        &Messages::enhanceResourceOutput,     &Messages::enhanceAddHp,
        &Messages::enhanceAddMoveSpeed,       &Messages::enhanceDurationReturnHp,
        &Messages::enhanceAddStealPercent,    &Messages::enhanceAddDefense,
        &Messages::enhanceLowHpHeigthDefense, &Messages::enhanceLowHpHeigthLeech,
        &Messages::enhanceLowHpHeigthAttack,  &Messages::enhanceLowHpTeleport,
        &Messages::enhanceAddAttackByKill,    &Messages::enhanceAddResourceOutput,
        &Messages::enhanceGetMoneyByKill,     &Messages::enhanceAddMaxhpByKill,
        &Messages::enhanceAddAttack,
    };
    if (effect < RESOURCE_OUTPUT_SPEED || effect > ADD_ATTACK) return;
    if (effect == RESOURCE_OUTPUT_SPEED && !player.domain) return;
    match.room.msgSender().sendCenterTipsToTarget(player.rakssid, hintSeconds, (*hints[effect - 1])());
}

void GamePotionEffect::onRemovePotionEffect(GamePlayer& player) const {
    if (!player.life.isPotionEffect) return;
    if (GamePrivateResource* stock = privateStock(player)) stock->onRemoveResourceOutputIncrement();
    player.setSpeedAddition(0);
    player.onRemoveStealPercentPotion();
    player.onRemoveHealHp();
    player.resetDefense();
    player.resetAttack();
    // These two are written straight by updatePotionEffect, so without this the last low-health
    // bonus would stay on.
    player.bonus.p_addDefense = 0;
    player.bonus.p_addAttack = 0;
}

void GamePotionEffect::updatePotionEffect(GamePlayer& player) const {
    HealOverTime& heal = player.heal;
    if (heal.isHealPotion) {
        ++heal.timer;
        // A period of 3 heals on counts 3, 6 and 9. A period of 0 or less never heals; the test
        // also keeps fmod from dividing by zero.
        if (heal.interval > 0 && std::fmod(heal.timer, heal.interval) == 0) player.addHealth(heal.healHp);
    }
    if (!player.life.isPotionEffect) return;
    for (const EquipBoxRow* row : heldEffects(player)) {
        const BoxEffect& effect = row->effect;
        switch (effect.id) {
            // Assigned, not added: the bonus follows his health from second to second, and a box
            // held twice does not double it.
            case LOW_HP_HEIGTH_DEFENSE: player.bonus.p_addDefense = lowHealthBonus(player, effect.value); break;
            case LOW_HP_HEIGTH_ATTACK: player.bonus.p_addAttack = lowHealthBonus(player, effect.value); break;
            case LOW_HP_TELEPORT: {
                const double health = player.getHealth();
                // Only health above the threshold arms the teleport again. With a value of 30 it
                // fires at 25, stays spent at 30 and is ready again at 31, so he is not carried
                // off every second while he stays low.
                if (health > effect.value) player.life.isTeleport = false;
                // Once fired, or dead, the rest of this second's effects wait too.
                if (player.life.isTeleport || player.isDead) return;
                if (health < effect.value && effect.position) {
                    // Marked as fired only when the row has a target, and before he is moved.
                    player.life.isTeleport = true;
                    player.teleportPos(*effect.position);
                }
                break;
            }
            default: break;
        }
    }
}

void GamePotionEffect::onKillReward(GamePlayer& killer, GamePlayer& dier) const {
    if (!killer.life.isPotionEffect) return;
    for (const EquipBoxRow* row : heldEffects(killer)) {
        const double value = row->effect.value;
        switch (row->effect.id) {
            case ADD_MAXHP_BY_KILL:
                killer.changeMaxHealth(killer.maxHealth + value);
                killer.maxHealth = killer.getHealth();
                break;
            case GET_MONEY_BY_KILL:
                if (dier.domain) {
                    // The killer gains exactly what is asked of the victim's plot: with a value of
                    // 0.1 and 1000 in stock, 100 changes hands.
                    const double amount = dier.domain->getAllPrivateStock() * value;
                    killer.addCurrency(amount);
                    dier.domain->subResourceStock(amount);
                }
                break;
            case ADD_ATTCK_BY_KILL: {
                auto& killed = killer.life.killOccIds;
                // Each occupation counts once while it stays in the list. With a value of 5,
                // killing occupations 1, 2 and 1 again adds 5 twice, not three times.
                if (std::ranges::count(killed, dier.occupationId) > 0) break;
                killed.push_back(dier.occupationId);
                killer.setAddAttack(killer.bonus.addAttack + value);
                break;
            }
            default: break;
        }
    }
}

void GamePotionEffect::onAttack(GamePlayer& attacker, double damage) const {
    if (!attacker.life.isPotionEffect) return;
    for (const EquipBoxRow* row : heldEffects(attacker)) {
        // Heals a share of the damage at whatever health he has: 40 damage at a value of 0.25
        // gives back 10. Two such boxes heal one after the other.
        if (row->effect.id == LOW_HP_HEIGTH_LEECH) attacker.addHealth(damage * row->effect.value);
    }
}

void GamePotionEffect::restoreSpeed(GamePlayer& player) const {
    // The normal row's speed, whichever row the box was built from.
    for (const std::string& id : std::vector{player.life.ownPotionIds}) {
        const EquipBoxRow* row = match.config.equipBoxes.getEquipBoxInfoById(id);
        if (row && row->effect.id == ADD_MOVE_SPEED) player.setSpeedAddition(row->effect.value);
    }
}

} // namespace gamelayer::g1025
