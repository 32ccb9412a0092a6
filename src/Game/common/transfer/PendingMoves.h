#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Game/common/Server.h"
#include "engine_base/Clock.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::common {

/// How a mode repeats its requests to move a player to another game server.
struct PendingMoveOptions {
    /// A request is repeated once so many seconds have passed since the last one.
    int resendAfter = 10;
    /// Exactly `resendAfter` seconds is not yet enough: the next second is.
    bool waitsPastLimit = true;
};

/// The players whom the room asked the host to move to another game server and who are still here. The move is asked
/// again while a player stays, for a server that was full or could not be reached. Entries are keyed by user; a
/// player who asks again replaces his entry.
class PendingMoves {
public:
    /// The game type to send a waiting player to; none to skip him this time.
    using Destination = std::function<std::optional<std::string>(const BasePlayer&)>;

    PendingMoves(Room& movesRoom, PendingMoveOptions moveOptions) : room(movesRoom), options(moveOptions) {}

    /// Asks the move of that player now (he is saved first) and keeps him, from this wall-clock second.
    void add(const BasePlayer& player, std::string_view gameType, std::string_view mapId = {});
    /// Forgets those whose connection no longer belongs to a registered player.
    void dropLeavers();
    /// Forgets the user.
    void remove(UserId userId) { players.erase(userId); }
    /// Asks again for each player whose last request is old enough, to the destination that `destination` gives
    /// now, or else the stored one. A player who is no longer registered is skipped, though his time is renewed.
    void resend(const Destination& destination = {});

    bool isWaiting(UserId userId) const { return players.contains(userId); }
    std::size_t size() const { return players.size(); }

private:
    struct Entry {
        Rakssid rakssid;
        std::string gameType;
        std::string mapId;
        /// Wall-clock second of the last request.
        UnixTime time = 0;
    };

    void send(Rakssid rakssid, UserId userId, const std::string& gameType, const std::string& mapId);

    Room& room;
    const PendingMoveOptions options;
    std::map<UserId, Entry> players;
};

} // namespace gamelayer::common
