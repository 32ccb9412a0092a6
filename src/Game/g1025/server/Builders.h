#pragma once

#include <string_view>

#include "Game/g1025/server/GameNpc.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::g1025 {

class GameMatch;
class GameDomain;

/// A figure that sells one part of a plot to the plot's owner: it shows its price over its head and, hit by the owner
/// with enough money, takes the money, goes, and builds its part.
class GameBuilder : public GameNpc {
public:
    /// A builder of no plot sells to nobody.
    GameBuilder(GameMatch& gameMatch, GameDomain* builderDomain) : match(gameMatch), domain(builderDomain) {}

    virtual double getPrice() const = 0;
    /// Takes the price, takes the figure away and builds; a watched building advert calls it with less.
    virtual void onBuild(GamePlayer& player, double price) = 0;

    /// The owner buys with enough money; without, he is offered the building advert and told.
    void onPlayerHit(GamePlayer& player) override;
    bool isSamePlayer(const GamePlayer& player) const;
    /// Takes the figure out of the world and of the registry; harmless twice.
    void onRemove();

    GameDomain* getDomain() const { return domain; }

protected:
    /// Puts up the figure, "name=($price)" over its head ("#" being no name), and registers it.
    void create(const Vector3& position, double yaw, std::string_view actor, std::string_view name, double price);
    /// Takes the price from the buyer.
    void takePrice(GamePlayer& player, double price) const;

    /// Whether a stranger's hit is answered with a tip.
    virtual bool tellsStrangers() const { return true; }
    /// How long the tip stays that tells the owner his money is short.
    virtual int noMoneySeconds() const { return 2; }

    GameMatch& match;
    GameDomain* const domain;
};

} // namespace gamelayer::g1025
