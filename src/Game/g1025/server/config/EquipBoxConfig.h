#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1025 {

/// The kinds of equipment of a box.
namespace EquipType {
inline constexpr int Clothes = 1;
inline constexpr int Potion = 2;
inline constexpr int Weapon = 3;
inline constexpr int Skill = 4;
} // namespace EquipType

/// A suit that fits players of one sex, or all with sex 0.
struct ClothesPiece {
    std::string actor;
    int sex = 0;
};

/// A potion effect of a box: its id, a time, a value and maybe a world position.
struct BoxEffect {
    int id = 0;
    double time = 0;
    double value = 0;
    std::optional<Vector3> position;
};

/// An equip box of "EquipBox.csv" or "UpgradeEquipBox.csv"; the upgraded row has the id of its normal row.
struct EquipBoxRow {
    std::string id;
    std::string groupId;
    int type = 0;
    std::string builderActor;
    std::string name;
    std::string actor;
    std::string equipEffect;
    /// The plot's own.
    Vector3 position;
    double yaw = 0;
    double price = 0;
    double value = 0;
    std::vector<std::string> buildingIds;
    int floor = 0;
    bool isShare = false;
    std::vector<ClothesPiece> clothes;
    double clothesHp = 0;
    std::string clothesActor;
    BoxEffect effect;
    int armsId = 0;
    double damage = 0;
    int num = 0;
    int bulletId = 0;
    int bulletCount = 0;
    /// Enchantment id and level; a first pair of id 0, or none, is a plain weapon.
    std::vector<std::pair<int, int>> enchantments;
    /// The upgraded row of a normal row; none on an upgraded row.
    const EquipBoxRow* upgradeConfig = nullptr;
};

class UpgradeEquipBoxConfig {
public:
    void init(const Field& rows);
    /// Fails for an id without an upgraded row.
    const EquipBoxRow& getConfigById(const std::string& id) const;
    /// None for an id without an upgraded row.
    const EquipBoxRow* find(const std::string& id) const;

private:
    std::map<std::string, EquipBoxRow> equipboxs;
};

class EquipBoxConfig {
public:
    void init(const Field& rows, const UpgradeEquipBoxConfig& upgrades);
    /// Fails for a group that no row names.
    const std::vector<const EquipBoxRow*>& getEquipBoxsByGroupId(const std::string& groupId) const;
    /// The normal row of that id, compared as exact text; none for another id.
    const EquipBoxRow* getEquipBoxInfoById(const std::string& id) const;

private:
    /// Stable addresses: groups and domains point at them.
    std::vector<std::unique_ptr<EquipBoxRow>> equipBox;
    std::map<std::string, std::vector<const EquipBoxRow*>> equipboxGroups;
};

} // namespace gamelayer::g1025
