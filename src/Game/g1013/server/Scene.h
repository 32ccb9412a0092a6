#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/produce/ItemProducers.h"
#include "Game/g1013/server/Define.h"
#include "engine_server/inventory/RandomChest.h"

namespace gamelayer {
class Random;
}

namespace gamelayer::g1013 {

/// An effect that a zombie kind holds for the whole round.
struct Buff {
    int id;
    int lv;
};

/// One kind of zombie of a scene: its body, its hit and its skill.
struct ZombieKind {
    /// A zombie standing still for `standTime` seconds heals `hp`.
    struct StandRecovery {
        int standTime;
        double hp;
    };

    int id;
    std::string model;
    double hp;
    /// Chances in whole percent: of a starting zombie, and of an infected soldier, to be of this kind.
    int bornOdds;
    int convertOdds;
    /// What each of its hits on a soldier does, whatever the weapon, and the seconds of poison that it gives.
    double damage;
    int poisonTime;
    int skillType;
    int skillCDTime;
    int skillDurationTime;
    /// On the damage he takes while the defence lasts.
    double defenseCoefficient;
    double knockBackCoefficient;
    /// The level of his speed while he sprints.
    int skillSpeed;
    /// The cloud: half the side of its box, the damage of a strike, the seconds between strikes and how long it acts.
    double skillPoisonRange;
    double skillPoisonDamage;
    int skillPoisonOnTime;
    int skillPoisonDurationTime;
    std::array<double, 3> skillPoisonColor;
    std::vector<Buff> buff;
    StandRecovery standRecHp;
};

/// What a soldier starts a round with.
struct SoldierConfig {
    struct KitEntry {
        int id;
        int num;
        /// Enchantment id and level; none, or an id of 0, for a plain item.
        std::optional<std::array<int, 2>> fm;
    };

    double hp;
    std::vector<KitEntry> inventory;
};

/// One of the places that rounds are played in, read from its own file.
class Scene {
public:
    Scene(Room& room, const Field& file);

    /// Seconds of a round here, and of the zombies' buffs.
    int gameTime;
    /// Where everybody gathers when the roles are about to be drawn.
    Vector3 scenePos;
    std::vector<Vector3> zombiePos;
    std::vector<Vector3> soldierPos;
    SoldierConfig soldierConfig;
    /// By id.
    std::map<int, ZombieKind> zombieConfig;
    /// Where chests stand; none without the section.
    std::vector<Vector3i> chestPos;

    std::optional<Vector3> getZombiePos(Random& random) const;
    std::optional<Vector3> getSoldierPos(Random& random) const;
    /// The zombies that a round starts with for so many players to assign.
    int getZombieCount(int players) const;
    /// A kind drawn by its chance; none if the draw falls beyond the chances of all.
    const ZombieKind* getBornRandomZombie(Random& random) const;
    const ZombieKind* getConvertRandomZombie(Random& random) const;
    const ZombieKind* getZombieByZombieId(int id) const;
    const ZombieKind::StandRecovery* getZbStandRecConfig(int id) const;

    common::ItemProducers& producers() { return produceConfig; }
    /// For the next round that it is drawn for.
    void reset() { produceConfig.reset(); }

private:
    const ZombieKind* drawKind(Random& random, int ZombieKind::*odds) const;

    std::map<int, int> zombieCount;
    common::ItemProducers produceConfig;
};

} // namespace gamelayer::g1013
