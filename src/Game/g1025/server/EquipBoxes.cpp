/*
 * Sells equipment boxes and hands out what is in them, on plots as well as outside them. A box
 * first stands as a builder with a price; buildEquipBox replaces that with a figure and a display
 * above or beside it, and hits on the figure lead to getEquip, which gives by the box's type. The
 * builder and the figure reach their box through weak pointers, so somebody else must keep the box
 * alive. What a player has already received is noted in his life data, which the giving methods
 * consult before they give again.
 */
#include "Game/g1025/server/EquipBoxes.h"

#include <algorithm>

#include "Game/g1025/server/GameDomain.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/config/EquipBoxConfig.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/ItemApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlayerLooks.h"

namespace gamelayer::g1025 {
namespace {

constexpr int boxTipSeconds = 2;
constexpr std::string_view idle = "idle";
/// The suit over a clothes box stands so much higher.
constexpr double clothesDisplayHeight = 2;
/// The item over any other box: where it lies beside the figure, and how long before it would go.
constexpr Vector3 itemDisplayOffset{0.1, 1, 0.05};
constexpr int itemDisplayLife = 5;

bool holds(const std::vector<int>& items, int item) {
    return std::ranges::count(items, item) > 0;
}

} // namespace

// A null domain marks a box outside any plot. The row is referred to, not copied, and must outlive
// the box.
GameEquipBox::GameEquipBox(GameMatch& gameMatch, GameDomain* boxDomain, const EquipBoxRow& row)
    : domain(boxDomain), config(row), match(gameMatch) {}

GamePlayer* GameEquipBox::getPlayer() const {
    return domain ? domain->getDomainPlayer() : nullptr;
}

double GameEquipBox::getPrice() const {
    return config.price;
}

std::shared_ptr<GameEquipBox> offerEquipBox(GameMatch& match, GameDomain* domain, const EquipBoxRow& row) {
    auto box = std::make_shared<GameEquipBox>(match, domain, row);
    // The box owns its builder and the builder only observes the box, which avoids a cycle. The
    // caller has to hold the returned box; otherwise it dies and the builder has nothing to sell.
    box->builder = std::make_shared<GameEquipBoxBuilder>(match, domain, box);
    if (domain) {
        // On a plot the row's position is relative to it and is converted; without a plot the row
        // already holds world coordinates.
        box->builder->place(domain->worldPos(row.position), domain->worldYaw(row.yaw));
        domain->addEquipboxBuildingRecord(row.id);
    } else {
        box->builder->place(row.position, row.yaw);
    }
    return box;
}

// Builds a box without a purchase. It still goes through the offer, which records the box with the
// plot and puts up a builder that buildEquipBox removes again at once.
void buildRemainingEquipBox(GameDomain& domain, const EquipBoxRow& row) {
    const auto box = offerEquipBox(domain.match, &domain, row);
    domain.keep(box);
    box->buildEquipBox(row.position, row.yaw);
}

void GameEquipBox::onRemove() {
    // Either pointer may be empty. npc is set only for a box without a plot, as a plot's figure is
    // handed to the plot instead.
    if (builder) builder->onRemove();
    if (npc) npc->onRemove();
}

void GameEquipBox::buildEquipBox(const Vector3& pos, double yaw) {
    // Makes building happen once: a second call would put up another figure and count the value
    // again.
    if (built) return;
    built = true;
    // A purchase has already removed the builder, and then this does nothing; a box built without
    // one still has it standing.
    if (builder) builder->onRemove();
    // pos and yaw count only without a plot. On a plot the row's own values are converted here, so
    // callers can pass them raw.
    const Vector3 position = domain ? domain->worldPos(config.position) : pos;
    const double facing = domain ? domain->worldYaw(config.yaw) : yaw;
    auto figure = std::make_shared<GameGetEquip>(match, shared_from_this());
    figure->place(position, facing);
    placeDisplay(position, facing);
    if (!domain) {
        npc = std::move(figure);
        return;
    }
    // The plot takes over the figure, and only a plot's box adds its value to the building
    // progress.
    domain->equipboxs.push_back(std::move(figure));
    domain->addBuildProgress(config.value);
}

void GameEquipBox::placeDisplay(const Vector3& position, double yaw) const {
    EngineWorld& world = match.room.engineWorld();
    if (config.type == EquipType::Clothes) {
        // A box at height 64 shows its suit at 66, facing the same way as the figure.
        world.addActorNpc({position.x, position.y + clothesDisplayHeight, position.z}, yaw, config.clothesActor,
                          EngineWorld::figure([](host::NpcEntity& display) { display.setSkillName(idle); }));
        return;
    }
    // Combined and everlasting, so that it stays one item and never goes; only ladders can be picked up.
    const Vector3 at{position.x + itemDisplayOffset.x, position.y + itemDisplayOffset.y,
                     position.z + itemDisplayOffset.z};
    world.addEntityItem(config.armsId, 1, 0, itemDisplayLife, at, VectorUtil::ZERO, true, true);
}

void GameEquipBox::getEquip(GamePlayer& player) {
    // A box without a plot serves everybody. On a plot the owner is served, and others only if the
    // row marks the box as shared.
    if (domain && !domain->isDomainPlayer(player) && !config.isShare) {
        match.room.msgSender().sendCenterTipsToTarget(player.rakssid, boxTipSeconds, Messages::occSpecialHas());
        return;
    }
    switch (config.type) {
        case EquipType::Clothes: return giveClothes(player);
        case EquipType::Potion:
            // The hint comes with each hit, but the effect is added only while the player's potion
            // list lacks this box's id.
            match.potions.hintPotionEffect(player, config.effect.id);
            if (std::ranges::count(player.life.ownPotionIds, config.id) == 0)
                match.potions.addPotionEffect(player, config);
            return;
        case EquipType::Weapon: return giveWeapon(player);
        case EquipType::Skill: return giveSkillItem(player);
        default: return;
    }
}

void GameEquipBox::giveClothes(GamePlayer& player) {
    // Only the last suit is remembered, so changing back to an earlier one is allowed while taking
    // the same one twice is not.
    if (player.life.ownLastClothesId == config.id) {
        match.room.msgSender().sendCenterTipsToTarget(player.rakssid, boxTipSeconds, Messages::clothceHave());
        return;
    }
    const int sex = static_cast<int>(player.getSex());
    // The first piece that fits wins, and sex 0 fits everybody; a piece for all that stands first
    // in the row hides the ones after it.
    const auto fits = std::ranges::find_if(
        config.clothes, [&](const ClothesPiece& piece) { return piece.sex == 0 || piece.sex == sex; });
    // Nothing fits: looks, health and the remembered suit all stay as they were.
    if (fits == config.clothes.end()) return;
    match.room.engineWorld().changePlayerActor(player, fits->actor);
    player.life.ownLastClothesId = config.id;
    changePlayerMaxHp(player);
}

void GameEquipBox::changePlayerMaxHp(GamePlayer& player) const {
    // The last suit's bonus is taken off before the new one is added, so bonuses do not pile up.
    // With a maximum of 120, of which 20 came from the old suit, a suit worth 50 gives 150.
    const double health = player.maxHealth - player.lastAddMaxHp + config.clothesHp;
    player.maxHealth = health;
    player.lastAddMaxHp = config.clothesHp;
    player.changeMaxHealth(health);
}

void GameEquipBox::giveWeapon(GamePlayer& player) {
    MsgSender& sender = match.room.msgSender();
    const int item = config.armsId;
    auto& owned = player.life.ownEquipIds;
    const std::string damageKey = std::to_string(item);
    // An empty enchantment cell, or a first enchantment of id 0, is a plain weapon.
    const bool enchanted = !config.enchantments.empty() && config.enchantments.front().first != 0;
    // Does not return: the code below still handles stacks and bullets. Since the item is noted as
    // owned here, a single weapon is not given a second time in plain form further down.
    if (enchanted) {
        if (holds(owned, item)) {
            sender.sendCenterTipsToTarget(player.rakssid, boxTipSeconds, Messages::clothceHave());
        } else {
            std::vector<host::Enchantment> enchantments;
            for (const auto& [id, level] : config.enchantments) enchantments.push_back({id, level});
            player.addEnchantmentsItem(item, 1, 0, enchantments);
            player.ownWeaponDamage.insert_or_assign(damageKey, config.damage);
            owned.push_back(item);
        }
    }
    // Stacked items go by what the player holds now, not by the owned list, so used ones are
    // refilled. With a stack of 16 he gets 16 when he has none, 6 when he has 10, and only a tip
    // when he has 16 or more.
    if (config.num > 1) {
        const int held = player.getItemNumById(item);
        const int missing = held == 0 ? config.num : std::max(0, config.num - held);
        if (missing > 0)
            player.addItem(item, missing);
        else
            sender.sendCenterTipsToTarget(player.rakssid, boxTipSeconds, Messages::clothceHave());
        player.ownWeaponDamage.insert_or_assign(damageKey, config.damage);
        return;
    }
    const bool hasBullets = config.bulletId != 0;
    // The first time he gets the weapon with its full count of bullets; later hits only refill the
    // bullets.
    if (!holds(owned, item)) {
        player.addItem(item, 1);
        player.ownWeaponDamage.insert_or_assign(damageKey, config.damage);
        if (hasBullets && config.bulletCount > 0) player.addItem(config.bulletId, config.bulletCount);
        owned.push_back(item);
        return;
    }
    if (!hasBullets) return;
    // With 30 bullets to a weapon, a player holding 12 gets 18; one holding 40 would come to -10,
    // which the maximum turns into 0.
    const int topUp = std::max(0, config.bulletCount - player.getItemNumById(config.bulletId));
    if (topUp > 0) player.addItem(config.bulletId, topUp);
}

void GameEquipBox::giveSkillItem(GamePlayer& player) {
    auto& owned = player.life.ownEquipIds;
    // A repeated hit gives nothing and sends no tip.
    if (holds(owned, config.armsId)) return;
    player.addItem(config.armsId, 1);
    owned.push_back(config.armsId);
    match.room.msgSender().sendCenterTipsToTarget(player.rakssid, boxTipSeconds, Messages::skillHave());
}

double GameEquipBoxBuilder::getPrice() const {
    const auto sold = box.lock();
    // A box that is gone costs 0, yet is not sold for that: onBuild locks the same pointer and
    // stops.
    return sold ? sold->getPrice() : 0;
}

// Expects world coordinates; offerEquipBox has already converted them for a plot.
void GameEquipBoxBuilder::place(const Vector3& position, double yaw) {
    const auto sold = box.lock();
    if (!sold) return;
    create(position, yaw, sold->config.builderActor, sold->config.name, sold->config.price);
}

void GameEquipBoxBuilder::onBuild(GamePlayer& player, double price) {
    const auto sold = box.lock();
    // Checked before the charge, so that nobody pays for a box that is gone or already built.
    if (!sold || sold->isBuilt()) return;
    takePrice(player, price);
    onRemove();
    // The raw values of the row are right for both kinds of box, since buildEquipBox converts them
    // for a plot.
    sold->buildEquipBox(sold->config.position, sold->config.yaw);
    match.room.msgSender().sendCenterTipsToTarget(player.rakssid, boxTipSeconds, Messages::buildsucceed());
    player.tmepownEquipIds.push_back(sold);
}

void GameGetEquip::place(const Vector3& position, double yaw) {
    const auto built = box.lock();
    if (!built) return;
    const EquipBoxRow& row = built->config;
    entityId = match.room.engineWorld().addActorNpc(position, yaw, row.actor,
                                                    EngineWorld::figure([&](host::NpcEntity& figure) {
                                                        figure.setSkillName(idle);
                                                        figure.setHaloEffectName(row.equipEffect);
                                                    }));
    // Registered only after entityId is set, and only while a shared pointer owns the figure,
    // which shared_from_this requires.
    match.manager.npcs.add(shared_from_this());
}

void GameGetEquip::onPlayerHit(GamePlayer& player) {
    // The lock keeps the box alive while it gives; if the box is gone, the hit does nothing.
    if (const auto built = box.lock()) built->getEquip(player);
}

void GameGetEquip::onRemove() {
    if (removed) return;
    removed = true;
    match.room.engineWorld().removeEntity(entityId);
}

} // namespace gamelayer::g1025
