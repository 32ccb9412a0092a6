#pragma once

#include <functional>
#include <string_view>

#include "Game/Bazaar/playtest/Trader.h"
#include "engine_server/RoomExtension.h"
#include "engine_server/player/Players.h"

namespace gamelayer::playtest {
class Witness;
}

namespace gamelayer::g9000 {

/// Loads, changes and saves the traders' documents, and testifies to every state that they have. It runs beside the
/// activities to see their saves, which the framework makes without the mode.
class Belongings final : public server::RoomExtension {
public:
    Belongings(server::Room& modeRoom, int saveInterval);
    Belongings(const Belongings&) = delete;
    Belongings& operator=(const Belongings&) = delete;

    void load(const Trader& trader);
    /// False, and nothing changes, if the document has not arrived or he has had his last save.
    bool change(Trader& trader, std::string_view subKey, const std::function<void(Object&)>& edit) const;
    void save(const Trader& trader, bool immediate) const;
    /// Due whenever the framework may have saved his activities.
    void lookAtActivities(const Trader& trader) const;

    void onSavePlayer(server::BasePlayer& player) override;
    void onTick(host::Ticks ticks) override;

private:
    void onLoaded(UserId user, const std::string& subKey, Object& document) const;

    server::Room& room;
    const playtest::Witness& witness;
    server::Players<Trader> traders;
};

} // namespace gamelayer::g9000
