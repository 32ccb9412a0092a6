#include "engine_server/player/Minors.h"

#include <fmt/core.h>

#include "engine_base/timer/LuaTimer.h"
#include "engine_base/util/DateUtil.h"
#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"

namespace gamelayer::server::Minors {
namespace {

bool isNight(const Clock& clock) {
    const int hour = DateUtil::localHour(clock);
    return hour >= 22 || hour < 8;
}

void sendOff(Room& room, const BasePlayer& player, host::MessageId reason) {
    room.host().match().sendGameover(player.rakssid, reason, host::GameOverCode::GameOver);
}

} // namespace

void checkAtLogin(Room& room, const PlayerPtr& player) {
    if (player->gameTimeToday < 0) return;
    room.log().log(
        fmt::format("[CheckMinors] [userId]={} [gameTimeToday]={}", player->userId.value(), player->gameTimeToday),
        LogLevel::Info);
    if (isNight(room.clock())) return sendOff(room, *player, IMessages::msgNightCurfew);

    // Tied to this very object, or the timer of an earlier visit would end a later one.
    const auto timeIsUp = [&room, visit = std::weak_ptr{player}] {
        const PlayerPtr minor = visit.lock();
        if (minor && room.playerManager().getPlayerByUserId(minor->userId) == minor) {
            sendOff(room, *minor, IMessages::msgPlayTimeUsedUp);
        }
    };
    room.luaTimer().schedule(timeIsUp, std::chrono::seconds{player->gameTimeToday});
}

void enforceCurfew(Room& room) {
    if (!isNight(room.clock())) return;
    for (const PlayerPtr& player : room.playerManager().copyPlayers()) {
        if (player->gameTimeToday >= 0) sendOff(room, *player, IMessages::msgNightCurfew);
    }
}

} // namespace gamelayer::server::Minors
