#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/g1029/server/GameConfig.h"

namespace gamelayer::g1029 {

class GameMatch;
class GamePlayer;
class GameBasement;
class GameMineResource;

/// A side of the match. It is alive while it has members and a standing base.
class GameTeam {
public:
    explicit GameTeam(const TeamRow& teamRow) : row(teamRow) {}

    const TeamRow& row;
    int curPlayers = 0;
    /// Its base, which it keeps after the game over has taken the base out of the world.
    std::shared_ptr<GameBasement> basement;
    bool isWin = false;

    int id() const { return row.id; }
    void addPlayer() { ++curPlayers; }
    /// One member fewer; a side that is now dead takes its base down with it.
    void onPlayerQuit();
    bool isDeath() const;
    /// The colour mark followed by the name.
    std::string getDisplayName() const { return row.color + row.name; }
};

/// A team's base creature. It shoots enemies, pays whoever hits it, and takes its team down when it falls.
class GameBasement {
public:
    GameBasement(GameMatch& match, const BasementRow& row, GameTeam& team);

    const BasementRow& row;
    GameTeam& team;
    /// Under which the registry keeps it, whatever becomes of its creature.
    const EntityId key;
    /// 0 once the creature is gone.
    EntityId entityId;
    double hp;
    double maxhp;
    bool isDeath = false;
    /// Its hit points changed since the health bars were last sent.
    bool isNeedSync = false;

    bool onPlayerHit(GamePlayer& player);
    void onAttack(GamePlayer& player) const;
    void onTick();
    void onClear();
    void onDeath();
    void onPlayerQuit();
    bool isDead() const { return isDeath; }

private:
    GameMatch& match;
};

/// A tower: it shoots, and some seconds after it falls it leaves ruins in its place.
class GameTower {
public:
    GameTower(GameMatch& match, const TowerRow& row);

    const TowerRow& row;
    const EntityId key;
    EntityId entityId;
    double fullHp;
    double hp;
    bool isDeath = false;
    UnixTime deathTime = 0;

    bool onPlayerHit(GamePlayer& player);
    void onAttack(GamePlayer& player) const;
    void onTick();
    void onClear();
    void onDeath();

private:
    GameMatch& match;
};

/// What a fallen tower leaves: a member of its team may pay to have it rebuilt.
class GameRuins {
public:
    GameRuins(GameMatch& match, const TowerRow& row);

    const TowerRow& row;
    const EntityId key;
    EntityId entityId;
    /// A paid rebuild is under way.
    bool canBuild = false;
    UnixTime buildTime = 0;

    bool canReBuild(const GamePlayer& player) const;
    bool onPlayerHit(GamePlayer& player, int attackType) const;
    void onPlayerConfirm(GamePlayer& player) const;
    /// A reserved payment came in: the rebuild starts, or the order goes back.
    void ReBuild(GamePlayer* player, UserId payer, std::string_view orderId);
    void onTick();
    /// Also ends a rebuild under way, whose order then goes back.
    void onClear();
    /// The text that the pay dialog and the payment carry back.
    std::string extra() const;

private:
    /// The order of the rebuild under way.
    struct Order {
        UserId payer;
        std::string orderId;
    };

    GameMatch& match;
    std::optional<Order> order;
};

/// The structures of the match by the entity id that their creature had when it was made, and the mines.
class GameManager {
public:
    explicit GameManager(GameMatch& towerMatch) : match(towerMatch) {}

    /// The class figures, the bases, the towers, the first health bars, and the mines.
    void prepareGame();
    /// The towers, then the ruins, then the bases, each that is still registered when its turn comes.
    void onTick();

    void onAddTower(std::shared_ptr<GameTower> tower) { towers[tower->key] = std::move(tower); }
    void onRemoveTower(EntityId key) { towers.erase(key); }
    std::shared_ptr<GameTower> getTower(EntityId key) const;
    void onAddRuins(std::shared_ptr<GameRuins> ruin) { ruins[ruin->key] = std::move(ruin); }
    void onRemoveRuins(EntityId key) { ruins.erase(key); }
    std::shared_ptr<GameRuins> getRuins(EntityId key) const;
    void onAddBasements(std::shared_ptr<GameBasement> basement) { basements[basement->key] = std::move(basement); }
    void onRemoveBasements(EntityId key) { basements.erase(key); }
    std::shared_ptr<GameBasement> getBasements(EntityId key) const;

    /// A player's hit on a creature: the tower, else the ruins, else the base of that id decides. None when it is
    /// neither.
    std::optional<bool> onPlayerHit(GamePlayer& player, EntityId entityId, int attackType);
    /// A creature's hit on a player: the tower's or the base's of that id.
    void onCreatureAttack(GamePlayer& player, EntityId entityId);
    void onBreakBlock(GamePlayer& player, const Vector3i& blockPos, int blockId) const;
    void updateBasementLife() const;

    void onGameEnd();
    /// Every one, or those of one team.
    void clearTowers(std::optional<int> teamId = {});
    void clearRuins(std::optional<int> teamId = {});
    void clearBasements();

    /// Who asked to pay through each connection, so that an order can go back after he has left.
    std::map<Rakssid, UserId> payers;

private:
    GameMatch& match;
    std::map<EntityId, std::shared_ptr<GameTower>> towers;
    std::map<EntityId, std::shared_ptr<GameRuins>> ruins;
    std::map<EntityId, std::shared_ptr<GameBasement>> basements;
    std::vector<std::shared_ptr<GameMineResource>> mines;
    std::vector<EntityId> occupationNpcs;
};

} // namespace gamelayer::g1029
