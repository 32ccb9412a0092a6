#pragma once

#include <optional>
#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"
#include "host/server/MessageApi.h"

namespace gamelayer::host {

/// Why a player is sent off, and what a mode answers to a login.
enum class GameOverCode {
    Success = 0,
    GameOver = 1,
    GameStarted = 2,
    PlayerIsEnough = 3,
    ReadyNoPlayer = 4,
    NoThisTeam = 5,
    LoadDBDataError = 6,
};

enum class GameStatus { Running = 1, Waiting = 2 };

/// How a match begins and ends for the players' clients.
class MatchApi {
public:
    virtual ~MatchApi() = default;
    /// The room counts as started: no further players are sent into it. What `started` changes beyond that is the
    /// host's; without it the call means what it always did.
    virtual void sendStartGame(int playerCount, std::optional<bool> started = {}) = 0;
    /// Tells one client, or `everyone`, whether a match runs.
    virtual void sendGameStatus(Rakssid target, GameStatus status) = 0;
    /// Tells every client whether the user is still in the match.
    virtual void broadCastPlayerLifeStatus(UserId user, bool isLife) = 0;
    /// Shows an eliminated player his own result. The flag is the client's to read.
    virtual void sendPlayerSettlement(Rakssid player, std::string_view json, bool flag) = 0;
    /// Shows a player the result of the match. The flag is the client's to read.
    virtual void sendGameSettlement(Rakssid player, std::string_view json, bool flag) = 0;
    /// Sends the player off. His logout is raised when his client has left, some seconds later and never inside this
    /// call; until then a `sendEnterOtherGame` for him still moves him.
    virtual void sendGameover(Rakssid player, MessageId message, GameOverCode code) = 0;
    /// The same by user id, with a key of the language table in place of a message id.
    virtual void sendGameoverByPlatformUserId(UserId user, std::string_view textKey, GameOverCode code) = 0;
    /// Undoes what players changed in the map, for a mode that plays round after round. Blocks that the layer set stay
    /// as it set them, whenever it did.
    virtual void resetMap() = 0;
    /// The room takes players again, so many being in it, for a new round.
    virtual void sendResetGame(int playerCount) = 0;
    /// Hands the platform a mode's own result list, a JSON array, for that player.
    virtual void sendSettlement(Rakssid player, std::string_view gameType, std::string_view json) = 0;
    /// Tells every client which team each user is in: a JSON list of `{userId, teamId}`.
    virtual void sendPlayerTeamInfo(std::string_view json) = 0;
    /// Tells the viewer's client that the user is now in that team.
    virtual void changePlayerTeam(Rakssid viewer, UserId changed, int team) = 0;
    /// Refreshes one client's display of how many players are still alive and how many he has killed.
    virtual void updateMemberLeftAndKill(Rakssid player, int playersLeft, int kills) = 0;
    /// Shows one client, or `everyone`, the game clock counting down from so many seconds, or hides it.
    virtual void syncGameTimeShowUi(Rakssid target, bool isShown, int seconds) = 0;
};

/// A player presses the button that takes him back to the hall. The host moves nobody: the layer sends him.
struct PlayerBackHallEvent : HostEvent<void(Rakssid)> {
    static constexpr std::string_view name = "PlayerBackHallEvent";
};

} // namespace gamelayer::host
