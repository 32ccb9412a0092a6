#include "engine_server/player/PlayerOperations.h"

#include "engine_base/util/NumberUtil.h"
#include "engine_server/Room.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/PlayerApi.h"

// Changes go through a copy of the handle, because an event that they raise may log the player out.

namespace gamelayer::server {
namespace {

Vector3 above(const Vector3& position) {
    return {position.x, position.y + 0.5, position.z};
}

} // namespace

std::shared_ptr<host::Inventory> PlayerOperations::getInventory() const {
    return entityPlayerMP ? entityPlayerMP->getInventory() : nullptr;
}

int PlayerOperations::getHeldItemId() const {
    return entityPlayerMP ? entityPlayerMP->getHeldItemId() : 0;
}

void PlayerOperations::changeCurrentItem(int hotbarSlot) {
    if (const auto body = entityPlayerMP) body->changeCurrentItem(hotbarSlot);
}

void PlayerOperations::addItem(int id, int num, int damage, bool isReverse, int maxDamage) {
    if (const auto body = entityPlayerMP) body->addItem(id, num, damage, isReverse, maxDamage);
}

void PlayerOperations::addItemByIndex(int id, int num, int damage, int stackIndex) {
    if (const auto body = entityPlayerMP) body->addItemByIndex(id, num, damage, stackIndex);
}

void PlayerOperations::addEnchantmentItem(int id, int num, int damage, int enchantmentId, int enchantmentLevel) {
    addEnchantmentsItem(id, num, damage, {{enchantmentId, enchantmentLevel}});
}

void PlayerOperations::addEnchantmentsItem(int id, int num, int damage, const Enchantments& enchantments,
                                           std::optional<int> stackIndex) {
    if (!entityPlayerMP) return;
    if (stackIndex) {
        entityPlayerMP->addEchantmentItemByIndex(id, num, damage, enchantments, *stackIndex);
    } else {
        entityPlayerMP->addEchantmentItem(id, num, damage, enchantments);
    }
}

void PlayerOperations::replaceItem(int id, int num, int damage, int stackIndex, int clipBullet) {
    if (const auto body = entityPlayerMP) body->replaceItem(id, num, damage, stackIndex, clipBullet);
}

void PlayerOperations::removeItem(int id, int num, int meta) {
    if (const auto inventory = getInventory()) inventory->removeItem(id, num, meta);
}

void PlayerOperations::decrStackSize(int slot, int count) {
    if (const auto inventory = getInventory()) inventory->decrStackSize(slot, count);
}

int PlayerOperations::getItemNumById(int id, int meta) const {
    const auto inventory = getInventory();
    return inventory ? inventory->getItemNum(id, meta) : 0;
}

void PlayerOperations::clearInv() {
    if (const auto inventory = getInventory()) inventory->clear();
}

void PlayerOperations::setExtraInventoryCount(int count) {
    if (const auto body = entityPlayerMP) body->setExtraInventoryCount(count);
}

void PlayerOperations::setArmItem(int itemId) {
    if (const auto body = entityPlayerMP) body->setArmItem(itemId);
}

void PlayerOperations::equipArmor(int id, int damage) {
    if (const auto body = entityPlayerMP) body->equipArmor(id, damage);
}

int PlayerOperations::getTotalArmorValue() const {
    return entityPlayerMP ? entityPlayerMP->getTotalArmorValue() : 0;
}

std::shared_ptr<host::Inventory> PlayerOperations::getEnderInventory() const {
    return entityPlayerMP ? entityPlayerMP->getInventoryEnderChest() : nullptr;
}

void PlayerOperations::addItemToEnderChest(int slot, int id, int num, int damage, const Enchantments& enchantments) {
    if (const auto body = entityPlayerMP) body->addItemToEnderChest(slot, id, num, damage, enchantments);
}

void PlayerOperations::addGunItemToEnderChest(int slot, int id, int num, int damage, int bullets) {
    if (const auto body = entityPlayerMP) body->addGunItemToEnderChest(slot, id, num, damage, bullets);
}

void PlayerOperations::addBackpackCapacity(int capacity) {
    if (const auto body = entityPlayerMP) body->addBackpackCapacity(capacity);
}

void PlayerOperations::subBackpackCapacity(int capacity) {
    if (const auto body = entityPlayerMP) body->subBackpackCapacity(capacity);
}

void PlayerOperations::resetBackpack(int capacity, int maxCapacity) {
    if (const auto body = entityPlayerMP) body->resetBackpack(capacity, maxCapacity);
}

void PlayerOperations::setBagInfo(int curCapacity, int maxCapacity) {
    if (const auto body = entityPlayerMP) body->setBagInfo(curCapacity, maxCapacity);
}

void PlayerOperations::setUnlockedCommodities(const std::vector<int>& commodities) {
    if (const auto body = entityPlayerMP) body->setUnlockedCommodities(commodities);
}

void PlayerOperations::setUnlockedCommodities(const std::vector<host::UnlockedCommodity>& commodities) {
    if (const auto body = entityPlayerMP) body->setUnlockedCommodities(commodities);
}

void PlayerOperations::setPersonalShopArea(const Vector3& startPos, const Vector3& endPos) {
    if (const auto body = entityPlayerMP) body->setPersonalShopArea(startPos, endPos);
}

void PlayerOperations::addGunItem(int id, int num, int damage, int bullets, bool isReverse) {
    if (const auto body = entityPlayerMP) body->addGunItem(id, num, damage, bullets, isReverse);
}

void PlayerOperations::addGunDamage(int gunId, double damage) {
    if (const auto body = entityPlayerMP) body->addGunDamage(gunId, damage);
}

void PlayerOperations::addGunBulletNum(int gunId, int bulletNum) {
    if (const auto body = entityPlayerMP) body->addGunBulletNum(gunId, bulletNum);
}

void PlayerOperations::subGunRecoil(int gunId, double recoil) {
    if (const auto body = entityPlayerMP) body->subGunRecoil(gunId, recoil);
}

int PlayerOperations::getBulletNum(int stackIndex) const {
    return entityPlayerMP ? entityPlayerMP->getBulletNum(stackIndex) : 0;
}

double PlayerOperations::getHealth() const {
    return entityPlayerMP ? entityPlayerMP->getHealth() : 20;
}

void PlayerOperations::setHealth(double health) {
    if (const auto body = entityPlayerMP) body->setEntityHealth(health);
}

void PlayerOperations::setEntityHealth(double health) {
    if (const auto body = entityPlayerMP) body->setEntityHealth(health);
}

void PlayerOperations::addHealth(double amount) {
    if (const auto body = entityPlayerMP) body->heal(amount);
}

void PlayerOperations::subHealth(double amount) {
    if (const auto body = entityPlayerMP) body->heal(-amount);
}

double PlayerOperations::getMaxHealth() const {
    return entityPlayerMP ? entityPlayerMP->getMaxHealth() : 0;
}

void PlayerOperations::changeMaxHealth(double health, bool unChangeCurrent) {
    if (const auto body = entityPlayerMP) body->changeMaxHealth(health, unChangeCurrent);
}

void PlayerOperations::changeMaxHealthSingle(double health) {
    if (const auto body = entityPlayerMP) body->changeMaxHealthSingle(health);
}

void PlayerOperations::changeHeart(double health, double maxHealth) {
    if (const auto body = entityPlayerMP) body->changeHeart(health, maxHealth);
}

bool PlayerOperations::isDead() const {
    return entityPlayerMP && entityPlayerMP->isDead();
}

std::optional<bool> PlayerOperations::isEntityAlive() const {
    return entityPlayerMP ? std::optional{entityPlayerMP->isEntityAlive()} : std::nullopt;
}

int PlayerOperations::getFoodLevel() const {
    return entityPlayerMP ? entityPlayerMP->getFoodLevel().value_or(20) : 20;
}

void PlayerOperations::setFoodLevel(int level) {
    if (const auto body = entityPlayerMP) body->setFoodLevel(level);
}

void PlayerOperations::updateExp(int level, double exp, double maxExp) {
    if (const auto body = entityPlayerMP) body->updateExp(level, exp, maxExp);
}

void PlayerOperations::addEffect(int id, int seconds, int level) {
    if (const auto body = entityPlayerMP) body->addEffect(id, seconds, level);
}

void PlayerOperations::removeEffect(int id) {
    if (const auto body = entityPlayerMP) body->removeEffect(id);
}

void PlayerOperations::clearEffects() {
    if (const auto body = entityPlayerMP) body->clearEffects();
}

void PlayerOperations::addNightVisionPotionEffect(int seconds) {
    if (const auto body = entityPlayerMP) body->addNightVisionPotionEffect(seconds);
}

void PlayerOperations::addPoisonPotionEffect(int seconds) {
    if (const auto body = entityPlayerMP) body->addPoisonPotionEffect(seconds);
}

void PlayerOperations::setOnFire(double time) {
    if (const auto body = entityPlayerMP) body->setOnFire(time);
}

void PlayerOperations::setOnFrozen(double time) {
    if (const auto body = entityPlayerMP) body->setOnFrozen(time);
}

void PlayerOperations::addCustomEffect(std::string_view effectKey, std::string_view effectName, double duration,
                                       double scale) {
    if (const auto body = entityPlayerMP) body->addCustomEffect(effectKey, effectName, duration, scale);
}

void PlayerOperations::clearCustomEffects() {
    if (const auto body = entityPlayerMP) body->clearCustomEffects();
}

void PlayerOperations::playSkillEffect(std::string_view effectName, double duration, double range, const Rgba& color) {
    if (const auto body = entityPlayerMP) body->playSkillEffect(effectName, duration, range, color);
}

void PlayerOperations::sendSkillEffect(int effectId) {
    if (const auto body = entityPlayerMP) body->sendSkillEffect(effectId);
}

void PlayerOperations::setSpeedAddition(double level) {
    const auto whole = truncateTo<int>(level);
    if (const auto body = entityPlayerMP; body && whole) body->setSpeedAdditionLevel(*whole);
}

void PlayerOperations::setConcealPower(double power) {
    if (const auto body = entityPlayerMP) body->setConcealPower(power);
}

Vector3 PlayerOperations::getPosition() const {
    return entityPlayerMP ? entityPlayerMP->getPosition() : Vector3{};
}

Vector3i PlayerOperations::getBottomPos() const {
    return entityPlayerMP ? entityPlayerMP->getBottomPos() : Vector3i{};
}

double PlayerOperations::getYaw() const {
    return entityPlayerMP ? entityPlayerMP->getYaw() : 0;
}

double PlayerOperations::getPitch() const {
    return entityPlayerMP ? entityPlayerMP->getPitch() : 0;
}

double PlayerOperations::getRotationYaw() const {
    return entityPlayerMP ? floorMod(entityPlayerMP->getRotationYaw(), 360.0) : 0;
}

void PlayerOperations::setPositionAndRotation(const Vector3& position, double yaw, double pitch) {
    if (const auto body = entityPlayerMP) body->setPositionAndRotation(position, yaw, pitch);
}

void PlayerOperations::teleportPos(const Vector3& position) {
    room.host().players().resetPos(rakssid, above(position));
}

void PlayerOperations::teleportPosWithYaw(const Vector3& position, double yaw) {
    room.host().players().resetPosWithYaw(rakssid, above(position), yaw);
}

void PlayerOperations::teleportPosWithYaw1(const Vector4& positionAndYaw) {
    teleportPosWithYaw(VectorUtil::vector4ToVector3(positionAndYaw), positionAndYaw.w);
}

void PlayerOperations::setRespawnPos(const Vector3& position) {
    if (clientPeer) clientPeer->setRespawnPos(VectorUtil::toVector3i(above(position)));
}

double PlayerOperations::getWidth() const {
    return entityPlayerMP ? entityPlayerMP->getWidth() : 1;
}

void PlayerOperations::setScale(double scale) {
    if (const auto body = entityPlayerMP) body->setScale(scale);
}

bool PlayerOperations::isWatchMode() const {
    return !entityPlayerMP || entityPlayerMP->isWatchMode();
}

void PlayerOperations::setAllowFlying(bool allowed) {
    if (const auto body = entityPlayerMP) body->setAllowFlying(allowed);
}

void PlayerOperations::setFlying(bool isFlying) {
    if (const auto body = entityPlayerMP) body->setFlying(isFlying);
}

bool PlayerOperations::getIsFlying() const {
    return entityPlayerMP && entityPlayerMP->getIsFlying();
}

void PlayerOperations::setGlide(bool isOpenGlide) {
    if (const auto body = entityPlayerMP) body->setGlide(isOpenGlide);
}

bool PlayerOperations::isGlide(bool isOpenGlide) const {
    return entityPlayerMP && entityPlayerMP->isGlide(isOpenGlide);
}

void PlayerOperations::setFlyWing(bool isEquipWing, double glideMoveAddition, double glideDropResistance) {
    if (const auto body = entityPlayerMP) body->setFlyWing(isEquipWing, glideMoveAddition, glideDropResistance);
}

std::optional<bool> PlayerOperations::isFlyingByPulled() const {
    return entityPlayerMP ? std::optional{entityPlayerMP->isFlyingByPulled()} : std::nullopt;
}

void PlayerOperations::placeBlock(const Vector3i& block, const Vector3& hitPos, int face) {
    if (const auto body = entityPlayerMP) body->placeBlock(block, hitPos, face);
}

void PlayerOperations::addVehicles(const std::vector<int>& vehicles) {
    const auto body = entityPlayerMP;
    if (!body) return;
    for (const int vehicle : vehicles) body->addOwnVehicle(vehicle);
    body->syncOwnVehicle();
}

void PlayerOperations::leaveVehicle() {
    if (const auto body = entityPlayerMP) body->getOffVehicle();
}

std::optional<bool> PlayerOperations::isGrab() const {
    return entityPlayerMP ? std::optional{entityPlayerMP->isGrab()} : std::nullopt;
}

std::optional<bool> PlayerOperations::isBeGrab() const {
    return entityPlayerMP ? std::optional{entityPlayerMP->isBeGrab()} : std::nullopt;
}

void PlayerOperations::unbindParentEntity() {
    if (const auto body = entityPlayerMP) body->unbindParentEntity();
}

void PlayerOperations::unbindAllEntity() {
    if (const auto body = entityPlayerMP) body->unbindAllEntity();
}

std::optional<EntityId> PlayerOperations::getFirstChildrenEntityId() const {
    return entityPlayerMP ? std::optional{entityPlayerMP->getFirstChildrenEntityId()} : std::nullopt;
}

host::Sex PlayerOperations::getSex() const {
    return entityPlayerMP ? entityPlayerMP->getSex() : host::Sex::Male;
}

void PlayerOperations::changeClothes(std::string_view partName, int clothesId) {
    if (const auto body = entityPlayerMP) body->changeClothes(partName, clothesId);
}

void PlayerOperations::resetClothes() {
    if (const auto body = entityPlayerMP) body->resetClothes(userId);
}

std::optional<int> PlayerOperations::getClothesId(std::string_view partName) const {
    return entityPlayerMP ? std::optional{entityPlayerMP->getClothesId(partName)} : std::nullopt;
}

void PlayerOperations::changeActor(std::string_view actor) {
    room.engineWorld().changePlayerActor(*this, actor);
}

void PlayerOperations::recoverActor() {
    changeActor(getSex() == host::Sex::Female ? "girl.actor" : "boy.actor");
}

void PlayerOperations::setBirdConvert(bool isConvert) {
    if (const auto body = entityPlayerMP) body->setBirdConvert(isConvert);
}

void PlayerOperations::setTeam(int team) {
    if (const auto body = entityPlayerMP) body->setTeam(team);
}

EntityId PlayerOperations::getEntityId() const {
    return entityPlayerMP ? entityPlayerMP->hashCode() : EntityId{-1};
}

std::shared_ptr<host::GameKindState> PlayerOperations::getTolvrin() const {
    return entityPlayerMP ? entityPlayerMP->getTolvrin() : nullptr;
}

std::shared_ptr<host::GameKindState> PlayerOperations::getPlumecrest() const {
    return entityPlayerMP ? entityPlayerMP->getPlumecrest() : nullptr;
}

std::shared_ptr<host::Wallet> PlayerOperations::getWallet() const {
    return entityPlayerMP;
}

double PlayerOperations::getDiamond() const {
    return entityPlayerMP ? entityPlayerMP->getDiamond() : 0;
}

double PlayerOperations::getGold() const {
    return entityPlayerMP ? entityPlayerMP->getGold() : 0;
}

double PlayerOperations::getCurrency() const {
    return entityPlayerMP ? entityPlayerMP->getCurrency() : 0;
}

void PlayerOperations::setCurrency(double amount) {
    if (const auto body = entityPlayerMP) body->setCurrency(amount);
}

void PlayerOperations::addCurrency(double amount) {
    if (const auto body = entityPlayerMP) body->addCurrency(amount);
}

void PlayerOperations::subCurrency(double amount) {
    if (const auto body = entityPlayerMP) body->subCurrency(amount);
}

bool PlayerOperations::checkDiamondBlues(double diamonds) const {
    return !clientPeer || clientPeer->checkDiamondBlues(diamonds);
}

bool PlayerOperations::isVisitor() const {
    return !clientPeer || clientPeer->isVisitor();
}

std::string PlayerOperations::getLanguage() const {
    return clientPeer ? clientPeer->getLanguage() : "en_US";
}

void PlayerOperations::setShowName(std::string_view lines, Rakssid viewer) {
    if (clientPeer) clientPeer->setShowName(lines, viewer);
}

} // namespace gamelayer::server
