/*
 * Reads one scene's file into plain values and answers what a round asks of it: a start point, the
 * number of zombies, a kind drawn by chance or found by id. The file is read in the constructor,
 * where a missing required key stops the load, while absent sections for points, chests or
 * producers leave empty lists. The draws take the caller's Random and change nothing in the scene.
 * Kinds are handed out as pointers into zombieConfig, so a kind must stay in that map while its
 * pointer is in use.
 */
#include "Game/g1013/server/Scene.h"

#include "engine_base/LogUtil.h"
#include "engine_base/Random.h"
#include "engine_base/value/Field.h"
#include "engine_server/Room.h"

namespace gamelayer::g1013 {

using common::ItemProducers;
using common::ProducerForm;
using common::readItemProducers;

namespace {

/// Without a table entry: one zombie for fewer than 8 players, and two from 8 on, so that soldiers remain.
constexpr int manyPlayers = 8;

Vector3 readPoint(const Field& point) {
    return point.vector3();
}

std::vector<Vector3> readPoints(const Field& points) {
    return points.exists() ? points.list(&readPoint) : std::vector<Vector3>{};
}

SoldierConfig::KitEntry readKitEntry(const Field& entry) {
    SoldierConfig::KitEntry kit{.id = entry["id"].integer(), .num = entry["num"].count(), .fm = {}};
    if (const Field fm = entry["fm"]; fm.exists()) kit.fm = {fm["id"].integer(), fm["lv"].integer()};
    return kit;
}

ZombieKind readKind(const Field& kind) {
    // Both blocks must be there, but a part of the colour may be left out and counts as 0, whereas
    // standTime and hp may not.
    const Field color = kind["skillPoisonColor"].required();
    const Field standRecHp = kind["standRecHp"].required();
    ZombieKind read{
        .id = kind["id"].integer(),
        .model = kind["model"].text(),
        .hp = kind["hp"].number(),
        .bornOdds = kind["bornOdds"].count(),
        .convertOdds = kind["convertOdds"].count(),
        .damage = kind["damage"].number(),
        .poisonTime = kind["poisonTime"].seconds(),
        .skillType = kind["skillType"].integer(),
        .skillCDTime = kind["skillCDTime"].seconds(),
        .skillDurationTime = kind["skillDurationTime"].seconds(),
        .defenseCoefficient = kind["defenseCoefficient"].numberOr(1),
        .knockBackCoefficient = kind["knockBackCoefficient"].numberOr(1),
        .skillSpeed = kind["skillSpeed"].integerOr(1),
        .skillPoisonRange = kind["skillPoisonRange"].numberOr(0),
        .skillPoisonDamage = kind["skillPoisonDamage"].numberOr(0),
        .skillPoisonOnTime = kind["skillPoisonOnTime"].secondsOr(0),
        .skillPoisonDurationTime = kind["skillPoisonDurationTime"].secondsOr(0),
        .skillPoisonColor = {color[0].numberOr(0), color[1].numberOr(0), color[2].numberOr(0)},
        .buff = {},
        .standRecHp = {.standTime = standRecHp["standTime"].seconds(), .hp = standRecHp["hp"].number()},
    };
    for (const Field& buff : kind["buff"].required().items()) {
        const int id = buff["id"].integer();
        // An id of 0 stands for no effect and is dropped, so setZombieAttribute() never adds it.
        if (id != 0) read.buff.push_back({id, buff["lv"].integer()});
    }
    return read;
}

ItemProducers readProducers(Room& room, const Field& produce) {
    if (!produce.exists()) room.log().hostLog("ProduceConfig is nil");
    return {produce.exists() ? readItemProducers(produce, ProducerForm{.raisesIntervalToOne = true})
                             : std::vector<common::ItemProducerConfig>{},
            ItemProducers::WhenSpent::Stops};
}

std::vector<Vector3i> readChests(Room& room, const Field& inventory) {
    if (!inventory.exists()) {
        room.log().hostLog("InventoryConfig is nil");
        return {};
    }
    // The loot is checked though no chest is filled by the mode: the host's chests stay as they are.
    return server::RandomChest::read(inventory).pos;
}

} // namespace

Scene::Scene(Room& room, const Field& file)
    : gameTime(file["gameTime"].seconds()),
      scenePos(file["scenePos"].required().vector3()),
      zombiePos(readPoints(file["zombiePos"])),
      soldierPos(readPoints(file["soldierPos"])),
      soldierConfig{.hp = file["soldier"].required()["hp"].number(),
                    .inventory = file["soldier"]["inventory"].required().list(&readKitEntry)},
      chestPos(readChests(room, file["inventory"])),
      produceConfig(readProducers(room, file["produce"])) {
    // If two kinds share an id, the later one replaces the earlier.
    for (const ZombieKind& kind : file["zombie"].required().list(&readKind))
        zombieConfig.insert_or_assign(kind.id, kind);
    const Field counts = file["zombieCount"].required();
    if (counts.value().is_array()) {
        // A list gives the count for n players as its n-th entry.
        int players = 0;
        // The counter is raised for each entry, starting from 1: [1, 1, 2, 3] gives 3 zombies for
        // 4 players.
        for (const Field& count : counts.items()) zombieCount[++players] = count.count();
    } else {
        for (const Field& count : counts.entries()) zombieCount[count.integerKey()] = count.count();
    }
}

// Without points there is no value, and teleRolePos() then moves nobody.
std::optional<Vector3> Scene::getZombiePos(Random& random) const {
    if (zombiePos.empty()) return std::nullopt;
    return zombiePos[random.index(zombiePos.size())];
}

std::optional<Vector3> Scene::getSoldierPos(Random& random) const {
    if (soldierPos.empty()) return std::nullopt;
    return soldierPos[random.index(soldierPos.size())];
}

// The table goes first, then the default: with {6: 2, 7: 2}, 5 players get 1 zombie, 6 get 2 from
// the table, and 8 get 2 by default. An entry may be as large as the number of players, so the
// result does not promise that a soldier remains.
int Scene::getZombieCount(int players) const {
    if (const auto count = zombieCount.find(players); count != zombieCount.end()) return count->second;
    return players < manyPlayers ? 1 : 2;
}

// Each kind owns a band of 1 to 100 as wide as its odds, in the order of the ids. With odds of 40,
// 30 and 30, r = 40 gives the first kind, 41 to 70 the second and 71 to 100 the third. Odds that
// add up to 90 leave 91 to 100 without a kind; beyond a sum of 100 the last kinds lose part of
// their share.
const ZombieKind* Scene::drawKind(Random& random, int ZombieKind::*odds) const {
    const int r = random.between(1, 100);
    int passed = 0;
    for (const auto& [id, kind] : zombieConfig) {
        if (r > passed && r <= passed + kind.*odds) return &kind;
        passed += kind.*odds;
    }
    return nullptr;
}

const ZombieKind* Scene::getBornRandomZombie(Random& random) const {
    return drawKind(random, &ZombieKind::bornOdds);
}

const ZombieKind* Scene::getConvertRandomZombie(Random& random) const {
    return drawKind(random, &ZombieKind::convertOdds);
}

// Null for an id that the scene lacks, which callers have to check before use.
const ZombieKind* Scene::getZombieByZombieId(int id) const {
    const auto kind = zombieConfig.find(id);
    return kind != zombieConfig.end() ? &kind->second : nullptr;
}

const ZombieKind::StandRecovery* Scene::getZbStandRecConfig(int id) const {
    const ZombieKind* kind = getZombieByZombieId(id);
    return kind ? &kind->standRecHp : nullptr;
}

} // namespace gamelayer::g1013
