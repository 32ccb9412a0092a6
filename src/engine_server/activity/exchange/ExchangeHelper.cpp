/*
 * Moves props from the web service to the mode in three steps: list them, consume each id, then
 * give every prop of that id. The answers come later, so the callbacks carry the user id and look
 * the player up again instead of keeping a reference to him. A prop is given only after its id has
 * been consumed, and an expired one is not handed on.
 */
#include "engine_server/activity/exchange/ExchangeHelper.h"

#include <map>

#include "engine_base/Guard.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/GMHelper.h"
#include "engine_server/GameEvents.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {
namespace {

constexpr UnixTime neverExpires = 0;

/// The fallback if the field is missing or empty; none if it holds something that is no number.
std::optional<double> numberOr(const Value& field, double fallback) {
    // With a fallback of 1, a missing field gives 1, the text "3" gives 3, and a text such as
    // "abc" gives none, which makes the caller skip the prop.
    return field.is_null() || asText(field) == "" ? fallback : asNumber(field);
}

} // namespace

ExchangeHelper::ExchangeHelper(const Clock& time, Guard& failureGuard, const GameEvents& gameEvents,
                               const PlayerManager& playerManager, WebService& webService, GMHelper& gmHelper)
    : clock(time), guard(failureGuard), events(gameEvents), players(playerManager), web(webService) {
    gmHelper.registerCommand("receiveExchangeProps",
                             [this](BasePlayer& sender, GMParams) { receiveExchangeProps(sender); });
    gmHelper.registerCommand("addExchangeProps", [this](BasePlayer& sender, GMParams params) {
        addExchangeProps(sender, params[0], params[1], params[2]);
    });
}

void ExchangeHelper::onPlayerMaySave(BasePlayer& player) {
    if (!PlayerManager::isAIPlayer(player)) receiveExchangeProps(player);
}

void ExchangeHelper::addExchangeProps(const BasePlayer& player, const Value& propsId, const Value& propsCount,
                                      const Value& expiryTime) {
    // Without an id nothing is sent; a missing count or expiry goes out as an empty text.
    if (const auto id = asText(propsId)) {
        web.SetExchangeProp(player.userId, *id, asText(propsCount).value_or(""), asText(expiryTime).value_or(""));
    }
}

void ExchangeHelper::receiveExchangeProps(const BasePlayer& player) {
    if (!events.CommonReceiveRewardEvent.hasSubscriber()) return;
    web.GetExchangeProp(player.userId, [this, user = player.userId](const Value& list) { onListed(user, list); });
}

void ExchangeHelper::onListed(UserId user, const Value& list) {
    // What he could not keep stays with the platform until his next ready.
    const PlayerPtr player = players.getPlayerByUserId(user);
    if (!player || !player->checkReady() || !player->mayBuy()) return;

    // Props are grouped because consuming works by id: two entries with the same id cause one
    // request, and its answer gives both.
    std::map<std::string, Array> propsById;
    for (const Value& prop : elements(list)) {
        if (const auto id = asText(member(prop, "gamePropsId"))) propsById[*id].push_back(prop);
    }
    // The platform confirms an id to one request only, so collections that overlap give nothing twice.
    for (const auto& group : propsById) {
        // The group is captured by value, since the map is gone when the answer arrives.
        web.ConsumeExchangeProp(user, group.first, [this, user, group](const Value&) {
            for (const Value& prop : group.second) {
                guard.run("CommonReceiveRewardEvent", [&] { give(user, group.first, prop); });
            }
        });
    }
}

void ExchangeHelper::give(UserId user, std::string_view gamePropsId, const Value& prop) {
    const PlayerPtr player = players.getPlayerByUserId(user);
    // An id such as "2:15" becomes type "2" and reward "15"; one that does not split into exactly
    // two parts gives nothing.
    const std::vector<std::string> typeAndId = StringUtil::split(gamePropsId, ":");
    const auto amount = numberOr(member(prop, "propsAmount"), 1);
    const auto exactExpire = numberOr(member(prop, "expire"), neverExpires);
    const auto expire = exactExpire ? truncateTo<UnixTime>(*exactExpire) : std::nullopt;
    if (!player || typeAndId.size() != 2 || !amount || !expire) return;

    const UnixTime now = clock.now();
    if (*expire != neverExpires && *expire <= now) return;
    // The mode gets the time left, not the end: at 1000, an expiry of 1600 becomes 600. Expired
    // props have returned above, so at least 1 is left and 0 can only mean that the prop never
    // expires.
    const std::int64_t seconds = *expire == neverExpires ? 0 : *expire - now;
    events.CommonReceiveRewardEvent.invoke(*player, typeAndId[0], typeAndId[1], *amount, seconds);
}

} // namespace gamelayer::server
