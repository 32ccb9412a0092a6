/*
 * Puts snowmen and flags into the world as creatures and keeps their hit points on this side. A
 * hit lowers hp, never below 0, and the match is told when the creature falls. A snowman's fall
 * closes the battle against its team, while a flag pays a reward on the way down and is then
 * removed.
 */
#include "Game/g1030/server/Creatures.h"

#include <algorithm>

#include "Game/g1030/server/GameMatch.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/NpcEntity.h"

namespace gamelayer::g1030 {

namespace {

/// Below this the defenders hear that their snowman is falling.
constexpr double lowSnowmanHp = 30;

// The callback holds config by reference, so config must stay alive until it has run. An entity
// that is not an NpcEntity simply gets no name.
EntityId addCreature(Room& room, const CreatureConfig& config) {
    return room.engineWorld().addCreatureNpc(config.initPos, define::CREATURE_KIND, config.yaw, config.actor,
                                             [&config](host::Entity& entity) {
                                                 if (auto* npc = dynamic_cast<host::NpcEntity*>(&entity))
                                                     npc->setNameLang(config.name);
                                             });
}

} // namespace

// Members initialise in header order, entityId first and match last, so the creature has to be
// added through battle; match is not bound yet.
Snowman::Snowman(GameMatch& battle, int team, const CreatureConfig& config)
    : entityId(addCreature(battle.room, config)), teamId(team), hp(config.hp), maxhp(config.hp), match(battle) {}

// With 35 hp, a hit of 10 leaves 25, below lowSnowmanHp, so the defenders get both tips; from 60
// they would get only the first.
void Snowman::attackedByPlayer(Rakssid, double damage) {
    hp = std::max(0.0, hp - damage);
    match.updateTeamSnowHp();
    for (const auto& defender :
         match.players.where([this](const GamePlayer& p) { return p.dynamicAttr.team == teamId; })) {
        match.room.msgSender().sendTopTipsToTarget(defender->rakssid, 2, message::snowmanHit());
        if (hp < lowSnowmanHp)
            match.room.msgSender().sendTopTipsToTarget(defender->rakssid, 5, message::snowmanFalling());
    }
    if (hp > 0) return;
    match.step_close_stage(0, teamId);
    match.onRemoveSnowMan(*this);
}

// Keeps a reference to flagConfig, because the reward is read from it at the time of a hit; the
// config must outlive the flag.
Flag::Flag(GameMatch& battle, int team, const FlagConfig& flagConfig)
    : entityId(addCreature(battle.room, flagConfig)),
      teamId(team),
      hp(flagConfig.hp),
      match(battle),
      config(flagConfig) {}

// The reward check comes before the removal, so one big hit still pays: with rewardHp 20, a hit of
// 40 on 25 hp leaves 0, pays, then removes the flag.
void Flag::attackedByPlayer(Rakssid fromId, double damage) {
    hp = std::max(0.0, hp - damage);
    if (hp <= config.rewardHp && !isReward) onRewradToTeam(fromId);
    if (hp <= 0) match.onRemoveFlag(*this);
}

void Flag::onRewradToTeam(Rakssid fromId) {
    isReward = true;
    const auto attacker = match.players.byRakssid(fromId);
    const int team = attacker ? attacker->dynamicAttr.team : 0;
    for (const auto& member : match.players.where([team](const GamePlayer& p) { return p.dynamicAttr.team == team; })) {
        // A member who is dead at this moment misses the reward for good, since isReward is
        // already set and bars a second payment.
        if (!member->is_death) member->addItem(config.rewardId, config.num, 0);
    }
    match.room.msgSender().sendCenterTips(3, team == 1 ? message::flagTakenByTeam1() : message::flagTakenByTeam2());
}

} // namespace gamelayer::g1030
