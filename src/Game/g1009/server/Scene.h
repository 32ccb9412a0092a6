#pragma once

#include <map>
#include <vector>

#include "Game/common/merchant/RoleMerchants.h"
#include "Game/common/produce/ItemProducers.h"
#include "Game/g1009/server/Define.h"

namespace gamelayer::g1009 {

/// What a role brings into a round.
struct RoleConfig {
    struct Prop {
        int id;
        int num;
        /// 0 for a plain item.
        int enchantmentId;
        int enchantmentLevel;
    };

    /// His health in the round, shown as hearts.
    double hp;
    /// By item id, in the order of the file; a later entry of an id replaces the earlier one.
    std::vector<Prop> prop;
};

/// An item dropped at a fixed place every `tick` seconds of a round, its first second included.
struct MoneyPoint {
    int id;
    int tick;
    int life;
    Vector3 pos;
};

/// One of the places that rounds are played in: its start slots, roles, weapons, money points, producers and
/// merchants.
class Scene {
public:
    /// Reads a scene file. Its merchants' commodity lists begin after `begin`.
    Scene(Room& room, const Field& file, int begin);

    /// For any other number than the murderer's and the sheriff's, the civilian's.
    const RoleConfig& getRole(int role) const;
    /// The first slot that is free in this round, now taken; once all are taken, the first.
    Vector3 getValidTeleportPos();
    /// The damage of one hit with that item; 0 for what is no weapon here.
    double getArmsHurt(int itemId) const;
    /// Drops what the money points drop at that second of the round.
    void addMoneyToWorld(Room& room, Ticks roundTick) const;

    common::ItemProducers& producers() { return produceConfig; }
    const common::RoleMerchants& getStore() const { return storeConfig; }

    /// For the next round that it is drawn for.
    void reset();

private:
    struct Slot {
        Vector3 pos;
        bool use = false;
    };

    std::vector<Slot> teleportPos;
    RoleConfig murderer, sheriff, civilian;
    std::map<int, double> props;
    std::vector<MoneyPoint> moneyPos;
    common::ItemProducers produceConfig;
    common::RoleMerchants storeConfig;
};

} // namespace gamelayer::g1009
