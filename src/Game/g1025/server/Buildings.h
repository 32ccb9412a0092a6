#pragma once

#include <memory>
#include <string>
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
/// Takes a bought builder out of the world and of the registry before it builds; false when it was bought already,
/// so that nothing is built twice.
bool takeDownBuilder(GameBuilder& builder);

/// Sells a building: bought, it stamps the building, may hand the owner an item, counts its value and lets the
/// builders appear that waited for it.
class GameBuilding final : public GameBuilder {
public:
    GameBuilding(GameDomain& buildingDomain, const BuildingRow& row);

    const BuildingRow& config;

    void place();
    double getPrice() const override;
    void onBuild(GamePlayer& player, double price) override;
    void buildBuilding();
    void rewardLadders(const BuildingRow& row);

protected:
    int noMoneySeconds() const override { return 1; }
};

/// A plot's gate: offered, then built with its two guards, and opened and closed by its owner.
class GameGate : public std::enable_shared_from_this<GameGate> {
public:
    GameGate(GameDomain& gateDomain, const GateRow& row);

    GameDomain& domain;
    const GateRow& config;
    std::vector<std::shared_ptr<GameGuard>> guards;
    /// No gate blocks stand until its guards are bought.
    bool isOpen = true;
    /// Set when a plate in the plot was let go: the gate then closes by itself.
    bool isCanClose = false;
    /// Counts the seconds of the closing; never reset on opening, so only the first closing takes two.
    int timer = 0;
    /// Where its schematic stands, and how it is mirrored.
    const Vector3i pos;
    const bool xImage;
    const bool zImage;

    void toggleGate();
    void openGate();
    void closeGate();
    void onTick();
    void buildGuard();
    GamePlayer* getPlayer() const;
    double getPrice() const;
    double getValue() const;
};

/// Sells a gate's two guards, with which the gate closes.
class GameGateBuilder final : public GameBuilder {
public:
    explicit GameGateBuilder(const std::shared_ptr<GameGate>& sold);

    const std::shared_ptr<GameGate> gate;

    void place();
    double getPrice() const override;
    void onBuild(GamePlayer& player, double price) override;
};

/// A guard of a gate: the owner's hit opens and closes it.
class GameGuard final : public GameNpc {
public:
    explicit GameGuard(GameGate& guarded) : gate(guarded) {}

    GameGate& gate;

    /// Puts up the figure with its name, shown as written, and registers it.
    void place(const Vector3& position, double yaw, const std::string& actor, const std::string& name);
    void onPlayerHit(GamePlayer& player) override;
    void openDoor();
    void onRemove();
};

/// The block rules of the race: only ladders are broken and placed, explosions break nothing, and pressure plates in
/// a plot open its owner's gate.
void registerBlockListener(GameMatch& match);

} // namespace gamelayer::g1025
