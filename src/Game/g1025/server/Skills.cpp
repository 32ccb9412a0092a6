// The heroes' item skills in the building race.

#include <array>

#include "Game/g1025/server/GameMatch.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/ItemSkillApi.h"

namespace gamelayer::g1025 {
namespace {

/// How long the landing of a teleport shows, in the host's milliseconds.
constexpr double pearlEffectMillis = 1000;
constexpr std::string_view pearlEffect = "ender_pearl.effect";

/// The neighbours that a blocked landing tries, in order.
constexpr std::array<std::pair<int, int>, 8> neighbours{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, 1}, {1, 1}, {-1, -1}}};

Vector3i block(const Vector3& position) {
    return VectorUtil::newVector3i(position.x, position.y, position.z);
}

} // namespace

void GameMatch::registerLogicListener() {
    host::EventBus& events = room.events();
    events.registerCallBack<host::ItemSkillAttackEvent>([this](EntityId caster, int itemId, Vector3 position) {
        const auto player = players.byEntityId(caster);
        if (!player) return true;
        if (!isGameRunning()) return false;
        if (const common::SkillRecord* skill = config.skills.getSkill(itemId, wholeNumber(player->occupationId)))
            skills.cast(*skill, player, position);
        return true;
    });
    events.registerCallBack<host::EntityItemSpawnEvent>(
        [](int itemId, int, std::string_view) { return itemId == BlockID::LADDER; });
}

bool RaceSkillRules::casterActs(const GamePlayer& caster) const {
    return match.players.byUserId(caster.userId).get() == &caster && !caster.isDead;
}

double RaceSkillRules::damageOf(const common::SkillRecord& skill, const GamePlayer& caster,
                                const GamePlayer& target) const {
    return caster.attackX * (skill.damage.value_or(0) + caster.damage - target.bonus.addDefense) * (1 - target.defense);
}

void RaceSkillRules::beforeHit(GamePlayer& caster, GamePlayer& target) {
    // Only a living target: a later hit on a corpse must not take the credit of the death.
    if (target.getHealth() > 0) target.life.killerBySkill = caster.rakssid;
}

void RaceSkillRules::onKill(GamePlayer& /*caster*/, GamePlayer& /*target*/) {
    // The death that follows credits the one kill, through the mark of the hit.
}

void RaceSkillRules::setSpeed(GamePlayer& target, double amount) {
    target.setSpeedAddition(amount);
}

void RaceSkillRules::restoreSpeed(GamePlayer& target) {
    target.setSpeedAddition(0);
    match.potions.restoreSpeed(target);
}

bool RaceSkillRules::setDefence(GamePlayer& target, double amount) {
    target.setAddDefense(amount);
    return true;
}

void RaceSkillRules::restoreDefence(GamePlayer& target) {
    target.resetDefense();
}

void RaceSkillRules::transfer(GamePlayer& caster, const Vector3& landing) {
    const EngineWorld& world = match.room.engineWorld();
    const auto isOpen = [&](const Vector3i& at) {
        return world.getBlockId({at.x, at.y + 1, at.z}) == BlockID::AIR &&
               world.getBlockId({at.x, at.y + 2, at.z}) == BlockID::AIR;
    };
    const Vector3i p = block(landing);
    Vector3i spot = p;
    if (!isOpen(p)) {
        for (const auto& [dx, dz] : neighbours) {
            const Vector3i moved = block({landing.x + dx, landing.y, landing.z + dz});
            spot = {moved.x, p.y, moved.z};
            if (isOpen(spot)) break;
        }
    }
    const Vector3 arrival{static_cast<double>(spot.x), static_cast<double>(spot.y + 1), static_cast<double>(spot.z)};
    caster.teleportPos(arrival);
    match.room.engineWorld().addSimpleEffect(pearlEffect, arrival, caster.getYaw(), pearlEffectMillis);
}

} // namespace gamelayer::g1025
