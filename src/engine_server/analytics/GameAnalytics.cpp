/*
 * Builds analytics events and writes the design log. An event passes through addEvent, which drops
 * it while recording is off, into the session cache; the cache adds the client's data and later
 * hands a whole batch back to sendEvents for the host. Design records skip the cache and go
 * straight to the file that init opens.
 */
#include "engine_server/analytics/GameAnalytics.h"

#include <filesystem>
#include <fstream>

#include "engine_base/util/NumberUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/GameServer.h"
#include "engine_server/RoomSettings.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "host/EngineApi.h"
#include "host/server/AnalyticsApi.h"

namespace gamelayer::server {

// The cache gets this object while it is still being built: the settings and the log stream are
// declared after it and do not exist yet. Its constructor may therefore only keep the reference.
GameAnalytics::GameAnalytics(host::AnalyticsApi& analyticsApi, const host::EngineApi& engineApi, const Clock& time,
                             const LogUtil& logUtil, const RoomSettings& roomSettings, const GameTypes& gameTypes,
                             const GameServer& gameServer, const PlayerManager& playerManager, Random uuidSource)
    : collector(analyticsApi),
      engine(engineApi),
      clock(time),
      log(logUtil),
      room(roomSettings),
      types(gameTypes),
      server(gameServer),
      players(playerManager),
      sessions(*this, time, logUtil, roomSettings.mainPackageName, uuidSource) {}

// Defined here because the header only forward-declares the file stream, and deleting it needs the
// full type.
GameAnalytics::~GameAnalytics() = default;

void GameAnalytics::init(bool enable, UnixTime serverTs, std::string_view custom1, std::string_view custom2) {
    state.enable = enable;
    // If the clock shows 1000 and the collector 940, the offset is 60, and getClientTs at 1010
    // returns 950.
    state.offsetTs = clock.now() - serverTs;
    state.custom01 = custom1;
    state.custom02 = custom2;
    openDesignLog();
}

void GameAnalytics::openDesignLog() {
    const bool isDeveloper = engine.getQeldPlatform().isWindow();
    const std::string directory = isDeveloper ? room.workingFolder + "GameAnalytics" : room.designLogDirectory;
    const std::string name = isDeveloper ? toText(clock.now()) : server.getServerConfig().gameId;
    // A failure shows when a record cannot be written.
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    // Append mode keeps earlier lines when the same name is opened again, as happens with a game
    // id.
    designLog = std::make_unique<std::ofstream>(directory + '/' + name + ".log", std::ios::app);
}

void GameAnalytics::sendEvents(UserId userId, Array events) {
    const PlayerPtr player = players.getPlayerByUserId(userId);
    // The cache has already let go of the batch, so events of a player who is no longer registered
    // are lost.
    if (player && !events.empty()) collector.asyncEvents(player->rakssid, toJson(std::move(events)), state.retryTimes);
}

void GameAnalytics::addEvent(UserId userId, Object event) {
    if (state.enable) sessions.addEventCache(userId, std::move(event));
}

void GameAnalytics::sessionStart(UserId userId) {
    addEvent(userId, {{"category", "user"}});
}

void GameAnalytics::sessionEnd(UserId userId, UnixTime length) {
    // The mark is set before the event is added, so a second call, or one for a user without
    // client info, adds nothing.
    if (sessions.markSessionEnded(userId)) addEvent(userId, {{"category", "session_end"}, {"length", length}});
}

void GameAnalytics::resourceSink(UserId userId, std::optional<std::string_view> action,
                                 std::optional<std::string_view> itemId, int coinId, double amount) {
    addEvent(userId, analytics::resourceEvent(analytics::Flow::Sink, action, itemId, coinId, amount));
}

void GameAnalytics::resourceSource(UserId userId, std::optional<std::string_view> action,
                                   std::optional<std::string_view> itemId, int coinId, double amount) {
    addEvent(userId, analytics::resourceEvent(analytics::Flow::Source, action, itemId, coinId, amount));
}

void GameAnalytics::design(UserId userId, double value, const std::vector<std::string>& parts) {
    if (auto event = analytics::designEvent(value, parts)) addEvent(userId, std::move(*event));
}

std::optional<std::string> GameAnalytics::newDesign(UserId userId, std::string_view event, Object eventMap,
                                                    std::optional<std::string_view> parentId) {
    if (!state.enable) return std::nullopt;
    // Completes the map in place and returns its id. The counter rises with each record, even if
    // the line cannot be written.
    std::string id =
        analytics::completeRecord(eventMap, {event, userId, types.mode, clock.now(), recordCount++, parentId});
    if (const Value& info = sessions.getClientInfo(userId); !info.is_null()) {
        for (const char* field :
             {"os_version", "app_version", "ram_memory", "version_code", "package_name", "manufacturer"}) {
            const Value& value = member(info, field);
            // Missing fields become empty texts, so a line with client info has all six. They
            // overwrite the caller's fields of the same names.
            eventMap[field] = value.is_null() ? Value("") : value;
        }
    }

    // The stream is there once recording is on, since init sets both. The flush passes each line
    // on at once instead of leaving it in the buffer.
    if (designLog->is_open()) {
        *designLog << toJson(std::move(eventMap)) << '\n' << std::flush;
    } else {
        log.log("new report file create fail", LogLevel::Error);
    }
    return id;
}

} // namespace gamelayer::server
