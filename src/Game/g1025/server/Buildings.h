#pragma once

#include <memory>
#include <vector>

#include "Game/g1025/server/Builders.h"

namespace gamelayer::g1025 {

struct BuildingRow;
struct GateRow;
class GameGuard;

/// Puts up the builder of a building on the plot.
void offerBuilding(GameDomain& domain, const BuildingRow& row);
/// Puts up the builder of the plot's gate.
void offerGate(GameDomain& domain, const GateRow& row);

/// A plot's gate: offered, then built with its two guards, and opened and closed by its owner.
class GameGate {
public:
    GameGate(GameDomain& gateDomain, const GateRow& row);

    GameDomain& domain;
    const GateRow& config;
    std::vector<std::shared_ptr<GameGuard>> guards;
    bool isOpen = true;
    bool isCanClose = false;
    int timer = 0;

    void toggleGate();
    void openGate();
    void closeGate();
    void onTick();
    void buildGuard();
    GamePlayer* getPlayer() const;
};

/// A guard of a gate: the owner's hit opens and closes it.
class GameGuard final : public GameNpc {
public:
    explicit GameGuard(GameGate& guarded) : gate(guarded) {}

    GameGate& gate;

    void onPlayerHit(GamePlayer& player) override;
    void openDoor();
    void onRemove();
};

/// The block rules of the race: only ladders are broken and placed, explosions break nothing, and pressure plates in
/// a plot open its owner's gate.
void registerBlockListener(GameMatch& match);

} // namespace gamelayer::g1025
