#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/server/ClientPeer.h"
#include "host/server/ItemApi.h"
#include "host/server/PlayerEntity.h"

namespace gamelayer::server {

class Room;

/// The half of `BasePlayer` that acts on the host's entity and peer. Once he has logged out the handles are gone:
/// then nothing is changed, and a question gets a harmless answer.
class PlayerOperations {
public:
    using Enchantments = std::vector<host::Enchantment>;

    PlayerOperations(const PlayerOperations&) = delete;
    PlayerOperations& operator=(const PlayerOperations&) = delete;
    virtual ~PlayerOperations() = default;

    UserId userId;
    /// A second login replaces it, so keep the user id for later.
    Rakssid rakssid;

    // Null after logout.
    const host::PlayerEntityPtr& getEntityPlayer() const { return entityPlayerMP; }
    const host::ClientPeerPtr& getClientPeer() const { return clientPeer; }

    // Items and armour. `damage` is an item's meta: its wear or its variant.
    std::shared_ptr<host::Inventory> getInventory() const;
    int getHeldItemId() const;
    void changeCurrentItem(int hotbarSlot);
    void addItem(int id, int num, int damage = 0, bool isReverse = false, int maxDamage = 0);
    void addItemByIndex(int id, int num, int damage, int stackIndex);
    void addEnchantmentItem(int id, int num, int damage, int enchantmentId, int enchantmentLevel);
    void addEnchantmentsItem(int id, int num, int damage, const Enchantments& enchantments,
                             std::optional<int> stackIndex = {});
    void replaceItem(int id, int num, int damage, int stackIndex, int clipBullet);
    void removeItem(int id, int num, int meta = host::Inventory::anyMeta);
    void decrStackSize(int slot, int count);
    int getItemNumById(int id, int meta = host::Inventory::anyMeta) const;
    virtual void clearInv();
    void setExtraInventoryCount(int count);
    void setArmItem(int itemId);
    void equipArmor(int id, int damage);
    int getTotalArmorValue() const;
    std::shared_ptr<host::Inventory> getEnderInventory() const;
    void addItemToEnderChest(int slot, int id, int num, int damage, const Enchantments& enchantments);
    void addGunItemToEnderChest(int slot, int id, int num, int damage, int bullets);
    void addBackpackCapacity(int capacity);
    void subBackpackCapacity(int capacity);
    void resetBackpack(int capacity, int maxCapacity);
    void setBagInfo(int curCapacity, int maxCapacity);
    void setUnlockedCommodities(const std::vector<int>& commodities);
    void setUnlockedCommodities(const std::vector<host::UnlockedCommodity>& commodities);
    void setPersonalShopArea(const Vector3& startPos, const Vector3& endPos);

    // Guns.
    void addGunItem(int id, int num, int damage, int bullets, bool isReverse = false);
    void addGunDamage(int gunId, double damage);
    void addGunBulletNum(int gunId, int bulletNum);
    void subGunRecoil(int gunId, double recoil);
    int getBulletNum(int stackIndex) const;

    // Health, food and effects. A change of health can raise his death before it returns.
    double getHealth() const;
    void setHealth(double health);
    void setEntityHealth(double health);
    void addHealth(double amount);
    void subHealth(double amount);
    double getMaxHealth() const;
    void changeMaxHealth(double health, bool unChangeCurrent = false);
    void changeMaxHealthSingle(double health);
    void changeHeart(double health, double maxHealth);
    bool isDead() const;
    std::optional<bool> isEntityAlive() const;
    int getFoodLevel() const;
    void setFoodLevel(int level);
    void updateExp(int level, double exp, double maxExp);
    void addEffect(int id, int seconds, int level);
    void removeEffect(int id);
    void clearEffects();
    void addNightVisionPotionEffect(int seconds);
    void addPoisonPotionEffect(int seconds);
    void setOnFire(double time);
    void setOnFrozen(double time);
    void addCustomEffect(std::string_view effectKey, std::string_view effectName, double duration, double scale = 1);
    void clearCustomEffects();
    void playSkillEffect(std::string_view effectName, double duration, double range, const Rgba& color);
    void sendSkillEffect(int effectId);
    /// The host takes whole levels: a fraction is dropped toward zero, and a level beyond an `int` does nothing.
    void setSpeedAddition(double level);
    void setConcealPower(double power);

    // Position and movement. A teleport ends half a block above the position, and needs no handle.
    Vector3 getPosition() const;
    /// The block under his feet.
    Vector3i getBottomPos() const;
    double getYaw() const;
    double getPitch() const;
    double getRotationYaw() const;
    void setPositionAndRotation(const Vector3& position, double yaw, double pitch);
    virtual void teleportPos(const Vector3& position);
    void teleportPosWithYaw(const Vector3& position, double yaw);
    void teleportPosWithYaw1(const Vector4& positionAndYaw);
    void setRespawnPos(const Vector3& position);
    double getWidth() const;
    void setScale(double scale);
    bool isWatchMode() const;
    void setAllowFlying(bool allowed);
    void setFlying(bool isFlying);
    bool getIsFlying() const;
    void setGlide(bool isOpenGlide);
    bool isGlide(bool isOpenGlide) const;
    void setFlyWing(bool isEquipWing, double glideMoveAddition, double glideDropResistance);
    std::optional<bool> isFlyingByPulled() const;
    void placeBlock(const Vector3i& block, const Vector3& hitPos, int face);
    void addVehicles(const std::vector<int>& vehicles);
    void leaveVehicle();
    std::optional<bool> isGrab() const;
    std::optional<bool> isBeGrab() const;
    void unbindParentEntity();
    void unbindAllEntity();
    std::optional<EntityId> getFirstChildrenEntityId() const;

    // Looks and team.
    host::Sex getSex() const;
    void changeClothes(std::string_view partName, int clothesId);
    void resetClothes();
    std::optional<int> getClothesId(std::string_view partName) const;
    void changeActor(std::string_view actor);
    void recoverActor();
    void setBirdConvert(bool isConvert);
    void setTeam(int team);
    EntityId getEntityId() const;
    std::shared_ptr<host::GameKindState> getTolvrin() const;
    std::shared_ptr<host::GameKindState> getPlumecrest() const;

    // Money. A change of the game currency can raise its event before it returns.
    std::shared_ptr<host::Wallet> getWallet() const;
    double getDiamond() const;
    double getGold() const;
    double getCurrency() const;
    void setCurrency(double amount);
    void addCurrency(double amount);
    void subCurrency(double amount);
    bool checkDiamondBlues(double diamonds) const;

    // His client.
    bool isVisitor() const;
    std::string getLanguage() const;
    void setShowName(std::string_view lines, Rakssid viewer = everyone);

protected:
    explicit PlayerOperations(Room& playerRoom) : room(playerRoom) {}

    Room& room;
    host::ClientPeerPtr clientPeer;
    host::PlayerEntityPtr entityPlayerMP;
};

} // namespace gamelayer::server
