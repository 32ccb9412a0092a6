#include "engine_client/analytics/GameAnalytics.h"

#include "engine_client/data/BasePlayer.h"
#include "engine_client/manager/PlayerManager.h"
#include "engine_client/util/ClientHelper.h"

namespace gamelayer::client {

void GameAnalytics::init(bool enable, UnixTime serverTs, std::string_view custom1, std::string_view custom2) {
    settings.enable = enable;
    settings.offsetTs = client.clock().now() - serverTs;
    settings.custom01 = custom1;
    settings.custom02 = custom2;
    eventCache.initClientInfo();
}

void GameAnalytics::destroy() {
    settings.enable = false;
    eventCache.sendEvents();
}

void GameAnalytics::resourceSink(OptionalText action, OptionalText itemId, int coinId, double amount) {
    add(analytics::resourceEvent(analytics::Flow::Sink, action, itemId, coinId, amount));
}

void GameAnalytics::resourceSource(OptionalText action, OptionalText itemId, int coinId, double amount) {
    add(analytics::resourceEvent(analytics::Flow::Source, action, itemId, coinId, amount));
}

void GameAnalytics::design(double value, const std::vector<std::string>& parts) {
    add(analytics::designEvent(value, parts));
}

void GameAnalytics::add(std::optional<Object> event) {
    if (settings.enable && event) eventCache.addEventCache(std::move(*event));
}

std::optional<std::string> GameAnalytics::newDesign(std::string_view event, Object eventMap, OptionalText parentId) {
    ClientGame* game = client.game();
    const auto player = settings.enable && game ? game->playerManager().getClientPlayer() : nullptr;
    if (!player) return std::nullopt;
    std::string id = analytics::completeRecord(eventMap, {.event = event,
                                                          .user = player->userId,
                                                          .gameType = game->getGameType(),
                                                          .time = client.clock().now(),
                                                          .counter = reportCount++,
                                                          .parentId = parentId});
    client.clientHelper().dataReport(event, toJson(eventMap));
    return id;
}

} // namespace gamelayer::client
