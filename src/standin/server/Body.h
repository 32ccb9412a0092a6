#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/server/PlayerEntity.h"
#include "standin/server/Items.h"
#include "standin/server/TracedTypes.h"

namespace gamelayer::standin {

/// A player entity. It keeps what the layer reads back and records every change, with the connection id first.
/// Nothing carries or pulls it.
class Body final : public host::PlayerEntity, public std::enable_shared_from_this<Body> {
public:
    struct State {
        Vector3 position;
        double yaw = 0;
        double pitch = 0;
        double health = 20;
        double maxHealth = 20;
        bool isDead = false;
        std::optional<int> foodLevel = 20;
        int heldSlot = 0;
        int armorValue = 0;
        int team = 0;
        host::Sex sex = host::Sex::Male;
        bool isFlying = false;
        bool isGliding = false;
        std::map<std::string, int> clothes;
        host::Balances balances;
        double currency = 0;
        /// The vehicle that he rides.
        std::optional<EntityId> vehicle;
        /// The kinds of vehicle that he owns.
        std::vector<int> ownVehicles;
        /// His custom-props panel as the layer last filled it whole; the changes to it are only recorded. It is his
        /// client's, so a new body keeps it.
        std::string customProps;
        /// How his name tag is drawn for each viewer, where the layer set it: true as an enemy's.
        std::map<Rakssid, bool> namePerspectives;
    };

    Body(std::shared_ptr<Link> serverLink, const ItemRegistry& itemRegistry, UserId user, Rakssid connection,
         State start);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    /// The inventory may outlive him in the layer's hands.
    ~Body() override { inventory->onChange = nullptr; }

    State state;
    const std::shared_ptr<Slots> inventory;
    const std::shared_ptr<Slots> enderChest;

    /// Moves there if the layer allows it.
    bool move(const Vector3& to);
    /// Takes the hit if the layer allows it, and dies of it if it takes his last health. The dead are not hit.
    bool takeHit(Body* attacker, std::string_view damageType, double damage);
    /// Dies, unless he is dead already or the layer cancels it. A cancelled death leaves him alive with the health that
    /// the handler gave him, or 1 if it gave him none.
    void die(Body* killer);
    /// Takes what that slot of the hot bar holds in hand, as his client does, and raises the change of his hand
    /// whatever he held before.
    void takeInHand(int hotbarSlot);
    /// Puts items where there is room.
    void give(const host::ItemStackInfo& stack, bool isReverse = false);
    /// Whether he has that price in that coin: in the game currency, or in the items that stand for the coin.
    bool canPay(int coinId, double price, const std::vector<int>& coinItems) const;
    /// Takes it as the host does at a sale, items of the coin in the order given; a part of an item counts whole.
    void pay(int coinId, double price, const std::vector<int>& coinItems);

    EntityId hashCode() const override { return entityId; }
    Vector3 getPosition() const override { return state.position; }
    void setDead() override;

    UserId getPlatformUserId() const override { return userId; }
    Rakssid getRaknetID() const override { return rakssid; }
    int getTeamId() const override { return state.team; }
    void setTeam(int team) override;
    void setOccupation(int occupationId) override { record("setOccupation", occupationId); }
    void clonePlayer(host::PlayerEntity& earlier, bool keepAll) override;
    std::shared_ptr<host::GameKindState> getTolvrin() override { return nullptr; }
    std::shared_ptr<host::GameKindState> getPlumecrest() override { return nullptr; }

    std::shared_ptr<host::Inventory> getInventory() override { return inventory; }
    int getHeldItemId() const override { return inventory->getItemStackInfo(state.heldSlot).id; }
    void changeCurrentItem(int hotbarSlot) override;
    void addItem(int id, int num, int damage, bool isReverse, int maxDamage) override;
    void addItemByIndex(int id, int num, int damage, int stackIndex) override;
    void addEchantmentItem(int id, int num, int damage, const std::vector<host::Enchantment>& enchantments) override;
    void addEchantmentItemByIndex(int id, int num, int damage, const std::vector<host::Enchantment>& enchantments,
                                  int stackIndex) override;
    void replaceItem(int id, int num, int damage, int stackIndex, int clipBullet) override;
    void setExtraInventoryCount(int count) override { record("setExtraInventoryCount", count); }
    void setArmItem(int itemId) override { record("setArmItem", itemId); }
    void equipArmor(int id, int damage) override;
    int getTotalArmorValue() const override { return state.armorValue; }
    std::shared_ptr<host::Inventory> getInventoryEnderChest() override { return enderChest; }
    void addItemToEnderChest(int slot, int id, int num, int damage,
                             const std::vector<host::Enchantment>& enchantments) override;
    void addGunItemToEnderChest(int slot, int id, int num, int damage, int bullets) override;
    void addBackpackCapacity(int capacity) override { record("addBackpackCapacity", capacity); }
    void subBackpackCapacity(int capacity) override { record("subBackpackCapacity", capacity); }
    void resetBackpack(int capacity, int maxCapacity) override { record("resetBackpack", capacity, maxCapacity); }
    void setBagInfo(int curCapacity, int maxCapacity) override { record("setBagInfo", curCapacity, maxCapacity); }
    void setUnlockedCommodities(const std::vector<int>& commodities) override {
        record("setUnlockedCommodities", commodities);
    }
    void setUnlockedCommodities(const std::vector<host::UnlockedCommodity>& commodities) override;
    void setPersonalShopArea(const Vector3& startPos, const Vector3& endPos) override {
        record("setPersonalShopArea", startPos, endPos);
    }
    void sendShowPersonalShop() override { record("sendShowPersonalShop"); }
    void addGunItem(int id, int num, int damage, int bullets, bool isReverse) override;
    void addGunDamage(int gunId, double damage) override { record("addGunDamage", gunId, damage); }
    void addGunBulletNum(int gunId, int bulletNum) override { record("addGunBulletNum", gunId, bulletNum); }
    void subGunRecoil(int gunId, double recoil) override { record("subGunRecoil", gunId, recoil); }
    int getBulletNum(int stackIndex) const override { return inventory->getItemStackInfo(stackIndex).bullets; }
    void changeSwitchableProps(std::string_view json) override { record("changeSwitchableProps", json); }
    void changeUpgradeProps(std::string_view json) override { record("changeUpgradeProps", json); }
    void changeSuperProps(std::string_view json) override { record("changeSuperProps", json); }
    void changeEnchantmentProps(std::string_view json) override { record("changeEnchantmentProps", json); }
    void changeCustomProps(std::string_view json) override;
    void updateCustomProps(std::string_view json) override { record("updateCustomProps", json); }

    double getHealth() const override { return state.health; }
    void setEntityHealth(double health) override;
    void heal(double amount) override;
    double getMaxHealth() const override { return state.maxHealth; }
    void changeMaxHealth(double health, bool unChangeCurrent) override;
    void changeMaxHealthSingle(double health) override;
    void changeHeart(double health, double maxHealth) override { record("changeHeart", health, maxHealth); }
    bool isDead() const override { return state.isDead; }
    bool isEntityAlive() const override { return !state.isDead; }
    std::optional<int> getFoodLevel() const override { return state.foodLevel; }
    void setFoodLevel(int level) override;
    void updateExp(int level, double exp, double maxExp) override { record("updateExp", level, exp, maxExp); }
    void changeDefense(double defense, double maxDefense) override { record("changeDefense", defense, maxDefense); }
    void changeAttack(double attack, double maxAttack) override { record("changeAttack", attack, maxAttack); }
    void addEffect(int id, int seconds, int level) override { record("addEffect", id, seconds, level); }
    void removeEffect(int id) override { record("removeEffect", id); }
    void clearEffects() override { record("clearEffects"); }
    void addNightVisionPotionEffect(int seconds) override { record("addNightVisionPotionEffect", seconds); }
    void addPoisonPotionEffect(int seconds) override { record("addPoisonPotionEffect", seconds); }
    void setOnFire(double time) override { record("setOnFire", time); }
    void setOnFrozen(double time) override { record("setOnFrozen", time); }

    double getYaw() const override { return state.yaw; }
    double getPitch() const override { return state.pitch; }
    double getRotationYaw() const override { return state.yaw; }
    void setPositionAndRotation(const Vector3& position, double yaw, double pitch) override;
    Vector3i getBottomPos() const override;
    double getWidth() const override { return 0.6; }
    void setSpeedAdditionLevel(int level) override { record("setSpeedAdditionLevel", level); }
    bool isWatchMode() const override { return state.isDead; }
    void setAllowFlying(bool allowed) override { record("setAllowFlying", allowed); }
    void setFlying(bool isFlying) override;
    bool getIsFlying() const override { return state.isFlying; }
    void setGlide(bool isOpenGlide) override;
    bool isGlide(bool /*isOpenGlide*/) const override { return state.isGliding; }
    void setFlyWing(bool isEquipWing, double glideMoveAddition, double glideDropResistance) override {
        record("setFlyWing", isEquipWing, glideMoveAddition, glideDropResistance);
    }
    bool isFlyingByPulled() const override { return false; }
    void specialJump(double first, double second, double third) override {
        record("specialJump", first, second, third);
    }
    void placeBlock(const Vector3i& block, const Vector3& hitPos, int face) override {
        record("placeBlock", block, hitPos, face);
    }
    void addOwnVehicle(int vehicle) override;
    void syncOwnVehicle() override { record("syncOwnVehicle"); }
    void getOffVehicle() override;
    bool isGrab() const override { return false; }
    bool isBeGrab() const override { return false; }
    void unbindParentEntity() override { record("unbindParentEntity"); }
    void unbindAllEntity() override { record("unbindAllEntity"); }
    EntityId getFirstChildrenEntityId() const override { return {}; }

    host::Sex getSex() const override { return state.sex; }
    void changeClothes(std::string_view partName, int clothesId) override;
    void resetClothes(UserId user) override;
    int getClothesId(std::string_view partName) const override;
    void setScale(double scale) override { record("setScale", scale); }
    void setConcealPower(double power) override { record("setConcealPower", power); }
    void setBirdConvert(bool isConvert) override { record("setBirdConvert", isConvert); }
    void addCustomEffect(std::string_view name, std::string_view effectName, double duration, double scale) override {
        record("addCustomEffect", name, effectName, duration, scale);
    }
    void clearCustomEffects() override { record("clearCustomEffects"); }
    void playSkillEffect(std::string_view name, double duration, double range, const Rgba& color) override {
        record("playSkillEffect", name, duration, range, color);
    }
    void sendSkillEffect(int effectId) override { record("sendSkillEffect", effectId); }
    void changeNamePerspective(Rakssid viewer, bool isEnemy) override;

    host::Balances getBalances() const override { return state.balances; }
    void setBalances(const host::Balances& balances) override;
    double getDiamond() const override;
    double getGold() const override { return static_cast<double>(state.balances.golds); }
    double getCurrency() const override { return state.currency; }
    void setCurrency(double amount) override;
    void addCurrency(double amount) override;
    void subCurrency(double amount) override;

private:
    template <class... Args>
    void record(std::string_view operation, const Args&... args) const {
        link->record(operation, rakssid, args...);
    }

    void changeHealth(double health);
    void raiseDeath(Body* killer);
    void changeCurrency(double amount);
    /// The held item may have changed: the layer hears of it, inside the call or later, if it listens.
    void noteHand();
    void announceHand();

    std::shared_ptr<Link> link;
    const ItemRegistry& registry;
    UserId userId;
    Rakssid rakssid;
    EntityId entityId;
    /// While the death event runs: health changes then count, and raise no further death.
    bool isDying = false;
    bool hasHealthSetWhileDying = false;
    /// What the layer last heard that he holds: item and meta.
    std::pair<int, int> announcedHand{0, 0};
};

} // namespace gamelayer::standin
