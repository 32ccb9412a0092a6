#pragma once

#include <string_view>
#include <vector>

#include "engine_base/Guard.h"
#include "host/server/TimerApi.h"

namespace gamelayer::server {

class BasePlayer;

/// A feature that runs beside any mode, such as the activities. The framework calls it at these points and otherwise
/// knows nothing of it.
class RoomExtension {
public:
    virtual ~RoomExtension() = default;

    /// Last at game init.
    virtual void onGameInit() {}
    /// At ready, after the mode's callback, as soon as the player's documents may be saved.
    virtual void onPlayerMaySave(BasePlayer& /*player*/) {}
    /// Last at ready.
    virtual void onPlayerReady(BasePlayer& /*player*/) {}
    /// Whenever a ready player's state must reach the platform now, and for every player when the server closes.
    virtual void onSavePlayer(BasePlayer& /*player*/) {}
    /// At logout, while he is still registered.
    virtual void onPlayerLogout(BasePlayer& /*player*/) {}
    /// Last at logout.
    virtual void onPlayerGone(BasePlayer& /*player*/) {}
    /// Every second.
    virtual void onTick(host::Ticks /*ticks*/) {}
};

/// The extensions of a room, called in the order in which they were added.
class RoomExtensions {
public:
    /// The extension must live as long as the room runs.
    void add(RoomExtension& extension) { all.push_back(&extension); }

    /// `extensions.call(&RoomExtension::onPlayerReady, player)`
    template <class... Params, class... Args>
    void call(void (RoomExtension::*hook)(Params...), Args&&... args) const {
        forEach([&](RoomExtension& extension) { (extension.*hook)(args...); });
    }

    /// The same where they save: a failure of one is logged under `where`, and the others are still called.
    template <class... Params, class... Args>
    void callGuarded(Guard& guard, std::string_view where, void (RoomExtension::*hook)(Params...),
                     Args&&... args) const {
        forEach([&](RoomExtension& extension) { guard.run(where, [&] { (extension.*hook)(args...); }); });
    }

private:
    template <class Visit>
    void forEach(Visit visit) const {
        for (std::size_t index = 0; index < all.size(); ++index) visit(*all[index]);
    }

    std::vector<RoomExtension*> all;
};

} // namespace gamelayer::server
