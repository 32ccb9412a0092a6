#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Game/g1019/server/GameConfig.h"

namespace gamelayer::g1019 {

class GameMatch;
class GamePlayer;
class Scene;

/// A creature whose health, damage and rewards the mode keeps itself.
class GameMonster {
public:
    /// Places it at a spawn point of its kind.
    GameMonster(GameMatch& match, Scene& scene, const MonsterRow& row, int level);

    const MonsterRow& config;
    int level;
    double hp;
    double fullHp;
    double attack;
    double defense;
    double addHp;
    double attackX;
    double exp;
    double gold;
    EntityId entityId;
    UnixTime createTime;
    UnixTime changeTargetTime = 0;
    std::optional<EntityId> attackTargetId;

    void onTick();
    void onAttacked(GamePlayer& player);
    void onAttack(GamePlayer& player) const;
    void onRemoveAttacker(UserId userId) { attackPlayers.erase(userId); }
    double getTotalDamage() const;
    void onDie();
    void onRemove(bool isDie);

private:
    struct Attacker {
        double damage = 0;
        bool isKiller = false;
    };

    void tryChangeTarget();

    GameMatch& match;
    Scene& scene;
    /// By user id, so that the shares are walked in one order.
    std::map<UserId, Attacker> attackPlayers;
};

/// The creature that the players defend through a match.
class GameBasement {
public:
    /// Makes it for the current level at the scene's basement point.
    GameBasement(GameMatch& match, const ScenePoint& place);

    EntityId entityId;
    const BasementRow* config = nullptr;
    int level = 0;
    double fullHp = 0;
    double defense = 0;
    double hp = 0;
    bool isRemove = false;
    UnixTime updateUiTime = 0;

    /// Takes the current level's form, keeping its share of health and the bonus.
    void updateConfig();
    void onAttacked(const GameMonster& thrower);
    void onDie();
    void onRemove();

private:
    void takeRow();

    GameMatch& match;
};

/// A battle scene: its points, the living monsters, the kills of the current level and the basement.
class Scene {
public:
    Scene(GameMatch& owner, SceneFile sceneFile) : file(std::move(sceneFile)), match(&owner) {}

    SceneFile file;
    /// By entity id.
    std::map<EntityId, std::shared_ptr<GameMonster>> monsters;
    int monsterNum = 0;
    int kills = 0;
    std::shared_ptr<GameBasement> basement;

    std::shared_ptr<GameMonster> getMonsterByEntityId(EntityId entityId) const;
    std::shared_ptr<GameBasement> getBasementByEntityId(EntityId entityId) const;
    int getKills() const { return kills; }
    int getMonsterCount() const { return monsterNum; }

    void onMonsterAdd(const std::shared_ptr<GameMonster>& monster);
    void onMonsterDie(EntityId entityId);
    void onTick();
    void clearMonster();
    void updateBasement();
    const ScenePoint& getMonsterPos() const;
    const ScenePoint& getBossPos() const;
    void onPlayerQuit(UserId userId);
    void reset();

    /// Adds a share of a level's monsters: at most ten passes over its groups.
    void prepareMonster(std::vector<LevelMonster>& list, double batch, int monsterLv);

private:
    GameMatch* match;
};

} // namespace gamelayer::g1019
