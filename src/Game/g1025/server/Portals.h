#pragma once

#include <memory>

#include "Game/g1025/server/Builders.h"

namespace gamelayer::g1025 {

struct PortalRow;
struct ExtraPortalRow;

/// Puts up the builder of the plot's portal.
void offerPortal(GameDomain& domain, const PortalRow& row);

/// A portal entry that carries players who walk into it or hit it.
class GameGetPortal final : public GameNpc {
public:
    void onTick(std::int64_t ticks);
    void onPlayerHit(GamePlayer& player) override;
};

/// A paid one-way portal, placed some seconds after the first portal was built.
class GameExtraPortal final : public GameNpc {
public:
    void onTick(std::int64_t ticks);
    void onPlayerHit(GamePlayer& player) override;
    /// He confirmed the payment dialog.
    void onPlayerSelected(GamePlayer& player);
};

} // namespace gamelayer::g1025
