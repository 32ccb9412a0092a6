#pragma once

#include <memory>
#include <string>

#include "Game/g1025/server/Builders.h"

namespace gamelayer::g1025 {

struct PrivateResourceRow;
struct PublicResourceRow;
struct ResourceLevelRow;
class GameGetPublicResource;

/// A plot's money stock: it grows, its owner collects it, others steal from it, and its owner buys upgrade levels.
class GamePrivateResource {
public:
    GamePrivateResource(GameDomain& stockDomain, const std::shared_ptr<GamePlayer>& owner,
                        const PrivateResourceRow& row);

    GameDomain& domain;
    std::shared_ptr<GamePlayer> player;
    const PrivateResourceRow& resource;
    double stock = 0;
    double incrementOutput = 0;

    void onTick();
    void subResource(double amount);
    void enhanceResourceOutputIncrement(double value) { incrementOutput = value; }
    void onRemoveResourceOutputIncrement() { incrementOutput = 0; }
};

/// Makes the stock of a prepared plot and puts up its collect figure.
std::shared_ptr<GamePrivateResource> makePrivateResource(GameDomain& domain, const std::shared_ptr<GamePlayer>& owner,
                                                         const PrivateResourceRow& row);
/// Puts up the figure that sells an upgrade level of the plot's stock.
void offerPromoteResource(GameDomain& domain, const ResourceLevelRow& row);

/// A stock of the shared field.
class GamePublicResource {
public:
    GamePublicResource(GameMatch& gameMatch, const PublicResourceRow& row);

    const PublicResourceRow& resource;
    /// Once placed.
    std::shared_ptr<GameGetPublicResource> receiveNpc;

    void onTick(std::int64_t tick);
    void promoteResource(double addOutput, double addMaxStore);
    void reduceResource(double subOutput, double subMaxStore);

private:
    GameMatch& match;
};

/// The collect figure of a public stock, with its area hint.
class GameGetPublicResource final : public GameNpc {
public:
    void onPlayerHit(GamePlayer& player) override;
    bool inArea(const Vector3& pos) const;
    void onPlayerEnter(GamePlayer& player);
    void onPlayerQuit(GamePlayer& player);
    void removeResource();
};

} // namespace gamelayer::g1025
