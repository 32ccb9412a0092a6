#pragma once

#include <memory>
#include <set>
#include <string>

#include "Game/g1025/server/Builders.h"
#include "Game/g1025/server/WalkUp.h"

namespace gamelayer::g1025 {

struct PortalRow;
struct ExtraPortalRow;

/// Puts up the builder of the plot's portal.
void offerPortal(GameDomain& domain, const PortalRow& row);

/// A plot's portal, offered by its builder and, once bought, an entry that carries the owner away. The first one
/// bought in a match also puts up the go-back entry and opens the extra portals.
class GamePortal : public std::enable_shared_from_this<GamePortal> {
public:
    /// Without a plot, owner or row: what carries the players of an extra portal.
    GamePortal(GameMatch& gameMatch, GameDomain* portalDomain, std::shared_ptr<GamePlayer> owner, const PortalRow* row);

    GameMatch& match;
    GameDomain* const domain;
    /// The plot's owner when it was offered.
    const std::shared_ptr<GamePlayer> player;
    const PortalRow* const config;

    void buildPortal();
    /// Carries him there, as the host puts him, without a lift.
    void hitPortal(Rakssid rakssid, const Vector3& position) const;
    GamePlayer* getPlayer() const { return player.get(); }
    double getPrice() const;
    double getValue() const;
};

/// Sells a plot's portal. It answers nobody but the owner.
class GamePortalBuilder final : public GameBuilder {
public:
    explicit GamePortalBuilder(const std::shared_ptr<GamePortal>& sold);

    const std::shared_ptr<GamePortal> portal;

    void place();
    double getPrice() const override;
    void onBuild(GamePlayer& player, double price) override;

protected:
    bool tellsStrangers() const override { return false; }
};

/// A portal entry that carries players who walk into it or hit it: a plot's entry its owner alone, within the
/// cool-down that all plots' entries share; the go-back entry everybody with a plot to his own.
class GameGetPortal final : public GameNpc {
public:
    GameGetPortal(const std::shared_ptr<GamePortal>& owned, bool goBack);

    const std::shared_ptr<GamePortal> portal;
    const bool isGoBackPortal;
    Vector3 initPos;
    /// Those who stand in its zone, and whom it has served on this visit.
    WalkUpSet ClllisionPlayers;

    void place(const Vector3& position, double yaw, const std::string& actor, const std::string& name);
    void onTick(std::int64_t ticks);
    void update();
    void onPlayerHit(GamePlayer& player) override;
};

/// A paid one-way portal, placed some seconds after the first portal was built. Anybody may use it, each trip paid.
class GameExtraPortal final : public GameNpc {
public:
    GameExtraPortal(GameMatch& gameMatch, const ExtraPortalRow& row);

    const ExtraPortalRow& config;
    /// Its seconds since the extra portals opened.
    int timer = 0;
    bool isCreate = false;
    /// Once placed.
    std::shared_ptr<GamePortal> portal;

    void onTick(std::int64_t ticks);
    void onCreate();
    /// Asks him to pay for the trip.
    void onPlayerHit(GamePlayer& player) override;
    /// He confirmed the payment dialog.
    void onPlayerSelected(GamePlayer& player);

private:
    GameMatch& match;
    /// Those asked to pay who have not answered yet: an answer without a question, or a second one, buys nothing.
    std::set<UserId> asked;
};

} // namespace gamelayer::g1025
