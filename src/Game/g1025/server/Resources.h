#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/g1025/server/Builders.h"
#include "Game/g1025/server/WalkUp.h"

namespace gamelayer::g1025 {

struct PrivateResourceRow;
struct PublicResourceRow;
struct ResourceLevelRow;
class GameGetPrivateResource;
class GameGetPublicResource;

/// A plot's money stock: it grows, its owner collects it, others steal from it, and its owner buys upgrade levels.
/// It stays to the end of the match, also after its owner has left.
class GamePrivateResource {
public:
    GamePrivateResource(GameDomain& stockDomain, const std::shared_ptr<GamePlayer>& owner,
                        const PrivateResourceRow& row);

    GameDomain& domain;
    std::shared_ptr<GamePlayer> player;
    const PrivateResourceRow& resource;
    std::shared_ptr<GameGetPrivateResource> receiveNpc;
    int curLv = 0;
    /// May hold a fraction; payouts are whole.
    double stock = 0;
    /// Seconds of its own steps.
    std::int64_t timer = 0;
    /// The row's output and cap with the increments of the levels bought.
    double output;
    double resSaveMax;
    /// Added flat to each output by a box effect.
    double incrementOutput = 0;

    int maxLv() const;
    void onTick();
    /// Pays the player that share of the stock, rounded down.
    void getResource(GamePlayer& someone, double share);
    /// A collection by the owner, or a steal by anyone else.
    void onPlayerHit(GamePlayer& someone);
    void subResource(double amount);
    /// The price of the next level; beyond the last, one that cannot be paid.
    double getPrice() const;
    /// Buys the next level at that price; the row is the one whose figure sold it.
    void onBuild(GamePlayer& owner, double price, const ResourceLevelRow& sold);
    void enhanceResourceOutputIncrement(double value) { incrementOutput = value; }
    void onRemoveResourceOutputIncrement() { incrementOutput = 0; }
    bool isResourcePlayer(const GamePlayer& someone) const { return player.get() == &someone; }
    /// Writes the label.
    void syncStock() const;

private:
    void placeLevelNpc(const ResourceLevelRow& row);

    WalkUp walkUp;
};

/// Makes the stock of a prepared plot and puts up its collect figure.
std::shared_ptr<GamePrivateResource> makePrivateResource(GameDomain& domain, const std::shared_ptr<GamePlayer>& owner,
                                                         const PrivateResourceRow& row);
/// Puts up the figure that sells an upgrade level of the plot's stock.
void offerPromoteResource(GameDomain& domain, const ResourceLevelRow& row);

/// The figure at which a plot's stock is collected and stolen.
class GameGetPrivateResource final : public GameNpc {
public:
    explicit GameGetPrivateResource(GamePrivateResource& collected) : resource(collected) {}

    void onPlayerHit(GamePlayer& player) override { resource.onPlayerHit(player); }

    GamePrivateResource& resource;
};

/// The figure that sells the next level of the plot's stock, whichever row it stands for; at the last level a hit
/// does nothing.
class GamePromoteResource final : public GameBuilder {
public:
    GamePromoteResource(GameMatch& gameMatch, GameDomain& stockDomain, const ResourceLevelRow& row)
        : GameBuilder(gameMatch, &stockDomain), config(row) {}

    const ResourceLevelRow& config;

    void onCreate();
    void onPlayerHit(GamePlayer& player) override;
    double getPrice() const override;
    void onBuild(GamePlayer& player, double price) override;
};

/// What a level bought shows where its upgrade figure stood. Nobody can use it.
class GameResourceBuilding {
public:
    GameResourceBuilding(GameDomain& domain, const ResourceLevelRow& row);

    EntityId entityId;
};

/// A stock of the shared field, placed during the game time; its output and cap follow the number of players.
class GamePublicResource {
public:
    GamePublicResource(GameMatch& gameMatch, const PublicResourceRow& row);

    const PublicResourceRow& resource;
    double output;
    double resSaveMax;
    /// May hold a fraction, which a collection pays too.
    double stock = 0;
    bool isInit = false;
    /// Once placed.
    std::shared_ptr<GameGetPublicResource> receiveNpc;

    void onTick(std::int64_t tick);
    /// Pays the player the whole stock.
    void getResource(GamePlayer& player);
    void promoteResource(double addOutput, double addMaxStore);
    void reduceResource(double subOutput, double subMaxStore);
    void syncStock() const;

private:
    void place();
    void produce(std::int64_t tick);

    GameMatch& match;
    WalkUp walkUp;
};

/// The collect figure of a public stock, with its area hint.
class GameGetPublicResource final : public GameNpc {
public:
    GameGetPublicResource(GameMatch& gameMatch, GamePublicResource& collected)
        : match(gameMatch), resource(collected) {}

    void onCreate();
    void onPlayerHit(GamePlayer& player) override;
    bool inArea(const Vector3& pos) const;
    void onPlayerEnter(GamePlayer& player);
    void onPlayerQuit(GamePlayer& player);
    void removeResource();

private:
    GameMatch& match;
    GamePublicResource& resource;
    /// One for all players: anybody's move out lets the next move in show the hint again.
    bool isShowHint = false;
};

} // namespace gamelayer::g1025
