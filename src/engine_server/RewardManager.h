#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Clock.h"
#include "engine_base/event/IScriptEvent.h"
#include "engine_base/value/Value.h"

namespace gamelayer::server {

class PlayerManager;
class WebService;
struct GameTypes;

/// Settles a round's rewards with the platform, at most once for each user and round, in whichever of the three ways.
/// A settlement that fails is not repeated, since that could pay twice.
class RewardManager {
public:
    /// Gets the reply's data, or null if there is none. By then the reply is written into the players' reward fields.
    /// It may be empty, and where nothing is to be sent it runs at once.
    using Settled = std::function<void(const Value& data)>;

    RewardManager(const Clock& time, const LogUtil& log, GameTypes& gameTypes, const PlayerManager& playerManager,
                  WebService& webService);

    /// Raised last in `startGame`, for the services that count by rounds.
    IScriptEvent<> roundStartEvent;

    /// For a mode that is settled under another game than its own.
    void setGameType(std::string_view gameType);
    const std::string& getGameType() const;

    /// Begins a round: a new round id, and everyone can be settled again.
    void startGame();
    /// Before the first round: the present number of players.
    int getStartPlayerCount() const;
    /// Before the first round: a minute ago.
    UnixTime getStartGameTime() const;
    UnixTime getGameRunningTime() const { return clock.now() - getStartGameTime(); }

    /// Whether his reward of this round has been queued or requested.
    bool isUserRewardFinish(UserId userId) const { return RewardHistory.contains(userId); }
    /// At logout: a user who comes back can be settled again.
    void removeRewardCache(UserId userId) { RewardHistory.erase(userId); }

    void addRewardQueue(UserId userId, std::optional<int> rank = {});
    /// Posts the queued ranks as one list. With none queued, `func` gets the empty text.
    void getQueueReward(Settled func = {});
    void getUserReward(UserId userId, std::optional<int> rank, Settled func = {});
    void getUserGoldReward(UserId userId, double gold, Settled func = {});

private:
    struct QueuedRank {
        UserId userId;
        std::optional<int> rank;
    };

    /// False if he was marked already.
    bool mark(UserId userId) { return RewardHistory.insert(userId).second; }
    Object settlementOf(std::optional<int> rank) const;

    const Clock& clock;
    GameTypes& types;
    const PlayerManager& players;
    WebService& web;
    std::optional<int> StartPlayerCount;
    std::optional<UnixTime> StartGameTime;
    std::vector<QueuedRank> WaitRewardCache;
    std::set<UserId> RewardHistory;
};

} // namespace gamelayer::server
