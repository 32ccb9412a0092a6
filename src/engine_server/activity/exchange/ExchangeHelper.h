#pragma once

#include <string_view>

#include "engine_base/Clock.h"
#include "engine_base/value/Value.h"
#include "engine_server/RoomExtension.h"

namespace gamelayer {
class Guard;
}

namespace gamelayer::server {

class GMHelper;
class PlayerManager;
class WebService;
struct GameEvents;

/// Collects the props that a player has got for this game in the platform's collect-and-exchange programme, and hands
/// them to the mode through `CommonReceiveRewardEvent`. While that has no subscriber they stay with the platform.
class ExchangeHelper final : public RoomExtension {
public:
    ExchangeHelper(const Clock& time, Guard& failureGuard, const GameEvents& gameEvents,
                   const PlayerManager& playerManager, WebService& webService, GMHelper& gmHelper);
    ExchangeHelper(const ExchangeHelper&) = delete;
    ExchangeHelper& operator=(const ExchangeHelper&) = delete;

    void onPlayerMaySave(BasePlayer& player) override;

private:
    void receiveExchangeProps(const BasePlayer& player);
    void addExchangeProps(const BasePlayer& player, const Value& propsId, const Value& propsCount,
                          const Value& expiryTime);
    void onListed(UserId user, const Value& list);
    void give(UserId user, std::string_view gamePropsId, const Value& prop);

    const Clock& clock;
    Guard& guard;
    const GameEvents& events;
    const PlayerManager& players;
    WebService& web;
};

} // namespace gamelayer::server
