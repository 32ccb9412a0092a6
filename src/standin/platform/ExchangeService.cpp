/*
 * Keeps a list of props per user, which grants extend, reads return whole and notifications empty
 * of one id. The handlers hold a pointer to this service, so it must stay in place for as long as
 * the platform may call them.
 */
#include "standin/platform/ExchangeService.h"

#include <algorithm>

namespace gamelayer::standin {

ExchangeService::ExchangeService(WebPlatform& platform) {
    constexpr std::string_view propsPath = "/activity/api/v1/inner/collect/exchange/game/props";
    platform.get(propsPath, [this](const WebRequest& request) { return WebReply{props(request.userId())}; });
    platform.post(propsPath, [this, &clock = platform.clock()](const WebRequest& request) {
        // A grant names the seconds for which the prop lasts.
        const int lifetime = asInteger(request.field("expiryDate").value()).value_or(0);
        // With the clock at 1000, an expiryDate of 60 gives an expire of 1060. A missing or
        // non-positive lifetime gives 0, which means no end, and a missing amount counts as 1.
        stock(request.userId(), request.param("gamePropsId"), request.field("propsAmount").optionalNumber().value_or(1),
              lifetime > 0 ? clock.now() + lifetime : 0);
        return WebReply{};
    });
    platform.post("/activity/api/v1/inner/collect/exchange/game/notify",
                  [this](const WebRequest& request) { return consume(request); });
}

void ExchangeService::stock(UserId user, std::string_view gamePropsId, double propsAmount, UnixTime expire) {
    props(user).push_back(Object{{"gamePropsId", gamePropsId}, {"propsAmount", propsAmount}, {"expire", expire}});
}

WebReply ExchangeService::consume(const WebRequest& request) {
    Array& held = props(request.userId());
    // Moves the props to keep to the front and returns the leftover tail, which still has to be
    // erased. An empty tail means nothing matched, so repeating a request that succeeded gets code
    // 2.
    const auto taken = std::ranges::remove_if(
        held, [&](const Value& prop) { return asText(member(prop, "gamePropsId")) == request.param("gamePropsId"); });
    if (taken.empty()) return {.code = 2, .message = "NO SUCH PROP"};
    held.erase(taken.begin(), taken.end());
    return {true};
}

} // namespace gamelayer::standin
