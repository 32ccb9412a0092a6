/*
 * Keeps groups of user IDs and starts a group's next game in two web requests. `takeGroupStart`
 * copies the group into a `Start` and asks for the dispatch address of the region most members
 * share; `requestParty` asks that address for a game server; `sendToParty` tells each member where
 * to go. The `Start` is passed along by value in the web callbacks, so it does not depend on the
 * group list. Members may leave between the steps, hence each step looks the players up again. A
 * Windows host skips both requests and sends the members to a local server.
 */
#include "engine_server/GameGroupManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/util/StringUtil.h"
#include "engine_server/RoomSettings.h"
#include "engine_server/analytics/GameAnalyticsCache.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"
#include "host/EngineApi.h"

namespace gamelayer::server {
namespace {

constexpr int defaultRegion = 1001;
constexpr int developmentPort = 19130;

} // namespace

GameGroupManager::GameGroupManager(const host::EngineApi& engineApi, const host::RoomManagerApi& roomManagerApi,
                                   const LogUtil& logUtil, const RoomSettings& roomSettings,
                                   const PlayerManager& playerManager, PacketSender& packetSender,
                                   WebService& webService, const GameAnalyticsCache& analyticsCache)
    : engine(engineApi),
      roomManager(roomManagerApi),
      log(logUtil),
      settings(roomSettings),
      players(playerManager),
      packets(packetSender),
      web(webService),
      clients(analyticsCache) {}

// Touches no existing group; the new count is first compared when somebody is next added. Leaving
// out the game type also clears an earlier default.
void GameGroupManager::setAutoStart(bool isAutoStart, int memberCount, std::optional<std::string> gameType) {
    autoStart = isAutoStart;
    startCount = memberCount;
    defaultGameType = std::move(gameType);
}

// Compare the result with the list's length before using it as an index. It holds only until
// groups are next removed, since that moves the later ones up.
std::size_t GameGroupManager::groupOf(UserId userId) const {
    const auto holdsHim = [&](const Members& group) { return std::ranges::find(group, userId) != group.end(); };
    return static_cast<std::size_t>(std::ranges::find_if(groups, holdsHim) - groups.begin());
}

void GameGroupManager::addUser(UserId userId, UserId targetId, Started callback) {
    // Checked before the call, because `addUsers` would already have made a new group for a target
    // without one.
    if (players.getPlayerByUserId(userId)) addUsers({userId}, targetId, std::move(callback));
}

void GameGroupManager::addUsers(const std::vector<UserId>& userIds, UserId targetId, Started callback) {
    if (userIds.empty()) return;
    const std::size_t index = groupOf(targetId);
    Members& group = index < groups.size() ? groups[index] : groups.emplace_back();
    for (const UserId userId : userIds) {
        if (players.getPlayerByUserId(userId)) group.push_back(userId);
    }
    // Compared once, after the whole batch. With a count of 4, two joining two start the game,
    // while two joining three make five and do not. If no start follows, the callback is dropped.
    if (autoStart && std::ssize(group) == startCount) takeGroupStart(userIds.front(), {}, {}, std::move(callback));
}

void GameGroupManager::removeUser(UserId userId) {
    for (Members& group : groups) std::erase(group, userId);
    // A group is only ever found through a member.
    std::erase_if(groups, [](const Members& group) { return group.empty(); });
}

int GameGroupManager::getGroupUserCount(UserId userId) const {
    const std::size_t index = groupOf(userId);
    return index < groups.size() ? static_cast<int>(groups[index].size()) : 0;
}

void GameGroupManager::takeGroupStart(UserId userId, const std::optional<std::string>& gameType, std::string mapId,
                                      Started callback) {
    const std::size_t index = groupOf(userId);
    if (index == groups.size()) return;
    // The members are copied because the group itself is erased below, before the web service
    // answers.
    Start start{.members = groups[index], .mapId = std::move(mapId), .callback = std::move(callback)};
    if (const auto& target = gameType ? gameType : defaultGameType) start.gameType = *target;
    if (engine.getQeldPlatform().isWindow()) return sendToDevelopmentServer(start);

    // Removed before the request goes out, so that a second start cannot find the group while the
    // first is waiting.
    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(index));
    web.GetDispatchUrl(pickRegion(start.members),
                       [this, start](const Value& cluster, int) { requestParty(start, cluster); });
}

// Each member with a known region has one vote. Members in regions 7, 8, 8 and 0 give one vote for
// 7 and two for 8, so 8 wins; the 0 does not count. In a tie the region met first wins, which is
// that of the earliest member, and without any vote the default is used.
int GameGroupManager::pickRegion(const Members& members) const {
    struct Tally {
        int regionId;
        int times = 0;
    };
    std::vector<Tally> tallies;
    for (const UserId userId : members) {
        const auto attributes = roomManager.getUserAttrInfo(userId);
        if (!attributes || attributes->regionId == 0) continue;
        const auto found = std::ranges::find(tallies, attributes->regionId, &Tally::regionId);
        // A new tally starts at 0, so the same increment serves for a first vote and for later
        // ones.
        ++(found != tallies.end() ? *found : tallies.emplace_back(Tally{attributes->regionId})).times;
    }
    const int region = tallies.empty() ? defaultRegion : std::ranges::max_element(tallies, {}, &Tally::times)->regionId;

    Array list;
    for (const auto& [regionId, times] : tallies) list.push_back(Object{{"regionId", regionId}, {"times", times}});
    log.log("[GroupRegionInfo]:" + toJson(std::move(list)), LogLevel::Info);
    log.log(fmt::format("[MaxTimesRegion]:{}", region), LogLevel::Info);
    return region;
}

void GameGroupManager::requestParty(const Start& start, const Value& cluster) {
    const auto* address = member(cluster, "dispUrl").if_string();
    if (!address || address->empty()) return fail(start, "[GameGroupStart] get dispatch url failed.");

    // Members who left while the address was being fetched are not announced to the new server.
    Array present;
    for (const UserId userId : start.members) {
        if (const PlayerPtr player = players.getPlayerByUserId(userId)) present.push_back(memberInfo(*player));
    }
    if (present.empty()) return;
    const Object request{
        {"gtype", start.gameType},           {"rid", member(cluster, "region")},
        {"ever", engine.getEngineVersion()}, {"prv", false},
        {"mem", std::move(present)},         {"mapid", start.mapId},
    };
    log.log("[GameGroupStart][Data]:" + toJson(request), LogLevel::Info);
    web.GetDispatchParty(std::string{*address}, request,
                         [this, start](const Value& party, int code) { sendToParty(start, party, code); });
}

Object GameGroupManager::memberInfo(const BasePlayer& player) const {
    // If the host has no attributes for the player, language and country still get usable values.
    const host::UserAttr attributes =
        roomManager.getUserAttrInfo(player.userId).value_or(host::UserAttr{.lang = "en", .country = "US"});
    return {
        {"uid", player.userId.value()},
        {"name", player.name},
        {"pioneer", true},
        {"picUrl", attributes.picUrl},
        {"country", attributes.country},
        {"lang", attributes.lang},
        {"appVersion", clients.getAppVersion(player.userId)},
    };
}

void GameGroupManager::sendToParty(const Start& start, const Value& party, int code) {
    // A missing address becomes an empty text and so fails the check for two parts below, as does
    // one without a port. A success code alone is therefore not enough.
    const auto address = StringUtil::split(asText(member(party, "gaddr")).value_or(""), ":");
    if (code != WebCode::Success || address.size() < 2) {
        return fail(start, fmt::format("[GameGroupStart] get dispatch party failed. [code]:{}", code));
    }
    // The request IDs are keyed by the user ID as text, whereas `memberInfo` sends that ID as a
    // number.
    for (const UserId userId : start.members) {
        sendDispatchInfo(userId, {{"ip", address[0]},
                                  {"port", address[1]},
                                  {"mapId", member(party, "mid")},
                                  {"mapUrl", member(party, "downurl")},
                                  {"requestId", member(member(party, "requestIds"), userId.text())},
                                  {"gameType", start.gameType}});
    }
    // Reports the members as they were at the start, including those who have left since.
    if (start.callback) start.callback(true, start.members);
}

// Needs no answer from the web service: address and request ID are fixed, and the game type also
// serves as the map ID.
void GameGroupManager::sendToDevelopmentServer(const Start& start) {
    for (const UserId userId : start.members) {
        sendDispatchInfo(userId, {{"ip", "127.0.0.1"},
                                  {"port", developmentPort},
                                  {"mapId", start.gameType},
                                  {"mapUrl", settings.developmentMapUrl},
                                  {"requestId", "1"},
                                  {"gameType", start.gameType}});
    }
}

// The network ID is taken from the player at the moment of sending. For a user who is gone,
// nothing is sent.
void GameGroupManager::sendDispatchInfo(UserId userId, const Object& info) {
    if (const PlayerPtr player = players.getPlayerByUserId(userId)) packets.sendDispatchInfo(player->rakssid, info);
}

void GameGroupManager::fail(const Start& start, std::string_view line) const {
    log.log(line, LogLevel::Error);
    // The callback is optional, and calling an empty `std::function` would throw.
    if (start.callback) start.callback(false, start.members);
}

} // namespace gamelayer::server
