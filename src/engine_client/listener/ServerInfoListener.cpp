/*
 * Handles two server messages: one sets a flag on the host's game, the other renames a user. A
 * name whose user the host can't find yet is retried on a timer until the lookups run out.
 */
#include "engine_client/listener/ServerInfoListener.h"

#include "engine_base/timer/LuaTimer.h"
#include "engine_client/event/CommonDataEvents.h"
#include "host/client/GameApi.h"
#include "host/client/UserApi.h"

namespace gamelayer::client {
namespace {

// The first lookup is immediate, so 60 of them span 59 seconds. After the last one the name is
// dropped.
constexpr int nameLookups = 60;
constexpr Millis nameLookupInterval = 1s;

} // namespace

void ServerInfoListener::subscribeServerInfo() {
    const auto onServerInfo = [this](Payload& payload) { game.setChina(payload.builder().getBoolParam("isChina")); };
    commonData.registerCallBack("ServerInfo", onServerInfo, PayloadForm::KeyValue);
}

void ServerInfoListener::subscribePlayerNames() {
    const auto onPlayerName = [this](Payload& payload) {
        const auto userId = asUserId(member(payload.json(), "userId"));
        const auto name = asText(member(payload.json(), "name"));
        if (!userId || !name) throw PayloadError("SyncPlayerName lacks the user or the name");
        syncPlayerName(*userId, *name, nameLookups);
    };
    commonData.registerCallBack("SyncPlayerName", onPlayerName, PayloadForm::Json);
}

void ServerInfoListener::syncPlayerName(UserId userId, const std::string& name, int lookupsLeft) {
    if (host::client::User* user = users.findUser(userId)) {
        user->userName = name;
    } else if (lookupsLeft > 1) {
        // The capture copies the name, because the reference it came by is gone when the timer
        // fires.
        timer.schedule([=, this] { syncPlayerName(userId, name, lookupsLeft - 1); }, nameLookupInterval);
    }
}

} // namespace gamelayer::client
