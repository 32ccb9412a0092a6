#pragma once

#include <memory>

#include "Game/g1025/server/Builders.h"

namespace gamelayer::g1025 {

struct EquipBoxRow;
class GameGetEquip;

/// A box of equipment: offered by a builder, then built as a pick-up figure that hands out what the box holds.
class GameEquipBox {
public:
    /// Without a plot: a demo box of the lobby, which serves everybody.
    GameEquipBox(GameMatch& gameMatch, GameDomain* boxDomain, const EquipBoxRow& row);

    GameDomain* const domain;
    const EquipBoxRow& config;

    void getEquip(GamePlayer& player);
    /// Places the pick-up figure; the position serves only a box without a plot.
    void buildEquipBox(const Vector3& pos, double yaw);
    /// Takes its builder, and its pick-up figure once built, out of the world and the registry; harmless twice.
    void onRemove();

private:
    GameMatch& match;
};

/// Offers a box of the plot, or of no plot, with its builder.
std::shared_ptr<GameEquipBox> offerEquipBox(GameMatch& match, GameDomain* domain, const EquipBoxRow& row);
/// Builds the box at once, as a plot does for its owner who left: its builder goes and its value counts.
void buildRemainingEquipBox(GameDomain& domain, const EquipBoxRow& row);

/// The pick-up figure of a built box.
class GameGetEquip final : public GameNpc {
public:
    void onPlayerHit(GamePlayer& player) override;
    void onTick() {}
    void onRemove();
};

} // namespace gamelayer::g1025
