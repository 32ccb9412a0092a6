#pragma once

#include <memory>

#include "Game/g1025/server/Builders.h"

namespace gamelayer::g1025 {

struct EquipBoxRow;
class GameGetEquip;
class GameEquipBoxBuilder;

/// A box of equipment: offered by a builder, then built as a pick-up figure that hands out what the box holds.
class GameEquipBox : public std::enable_shared_from_this<GameEquipBox> {
public:
    /// Without a plot: a demo box of the lobby, which serves everybody.
    GameEquipBox(GameMatch& gameMatch, GameDomain* boxDomain, const EquipBoxRow& row);

    GameDomain* const domain;
    const EquipBoxRow& config;
    /// Until the box is built.
    std::shared_ptr<GameEquipBoxBuilder> builder;
    /// The pick-up figure of a box without a plot; a plot's box puts its figure into the plot's list instead.
    std::shared_ptr<GameGetEquip> npc;

    /// Hands him the box's equipment, once in each life.
    void getEquip(GamePlayer& player);
    /// The clothes' health bonus, in place of that of the suit he wore.
    void changePlayerMaxHp(GamePlayer& player) const;
    /// The owner of its plot; none without a plot.
    GamePlayer* getPlayer() const;
    double getPrice() const;
    /// Places the pick-up figure, and takes the builder away if it still stands; the position serves only a box
    /// without a plot. A plot's box adds its value, which may end the match. Once only.
    void buildEquipBox(const Vector3& pos, double yaw);
    bool isBuilt() const { return built; }
    /// Takes its builder, and its pick-up figure once built, out of the world; harmless twice.
    void onRemove();

private:
    void giveClothes(GamePlayer& player);
    void giveWeapon(GamePlayer& player);
    void giveSkillItem(GamePlayer& player);
    void placeDisplay(const Vector3& position, double yaw) const;

    GameMatch& match;
    bool built = false;
};

/// Offers a box of the plot, or of no plot, with its builder. A plot records the box as offered.
std::shared_ptr<GameEquipBox> offerEquipBox(GameMatch& match, GameDomain* domain, const EquipBoxRow& row);
/// Builds the box at once, as a plot does for its owner who left: its builder goes and its value counts.
void buildRemainingEquipBox(GameDomain& domain, const EquipBoxRow& row);

/// Sells a box to the plot's owner.
class GameEquipBoxBuilder final : public GameBuilder {
public:
    GameEquipBoxBuilder(GameMatch& gameMatch, GameDomain* builderDomain, const std::shared_ptr<GameEquipBox>& sold)
        : GameBuilder(gameMatch, builderDomain), box(sold) {}

    double getPrice() const override;
    /// Takes the price, goes, builds the box and adds it to his own boxes, whose equipment comes back at each
    /// respawn.
    void onBuild(GamePlayer& player, double price) override;
    void place(const Vector3& position, double yaw);

private:
    std::weak_ptr<GameEquipBox> box;
};

/// The pick-up figure of a built box.
class GameGetEquip final : public GameNpc {
public:
    GameGetEquip(GameMatch& gameMatch, const std::shared_ptr<GameEquipBox>& built) : match(gameMatch), box(built) {}

    void onPlayerHit(GamePlayer& player) override;
    void onTick() {}
    /// Takes its figure out of the world; its display and its entry in the registry stay.
    void onRemove();
    void place(const Vector3& position, double yaw);

private:
    GameMatch& match;
    std::weak_ptr<GameEquipBox> box;
    bool removed = false;
};

} // namespace gamelayer::g1025
