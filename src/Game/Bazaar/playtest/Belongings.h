#pragma once

#include <functional>
#include <string_view>

#include "Game/Bazaar/playtest/Trader.h"
#include "engine_server/player/Players.h"

namespace gamelayer::playtest {
class Witness;
}

namespace gamelayer::g9000 {

/// Loads, changes and saves the traders' documents, and testifies to every state that they have.
class Belongings {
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

private:
    void onLoaded(UserId user, const std::string& subKey, Object& document) const;

    server::Room& room;
    const playtest::Witness& witness;
    server::Players<Trader> traders;
};

} // namespace gamelayer::g9000
