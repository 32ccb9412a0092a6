#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_base/Clock.h"
#include "engine_base/Ids.h"

namespace gamelayer::host {
class EngineApi;
}

namespace gamelayer::server {

class BasePlayer;
class GameAnalytics;
class GameServer;
class PlayerManager;
class RewardManager;
class WebService;
struct GameTypes;

/// Collects what the platform records of each user's play, one pending record a user, and posts it in batches.
/// Once the server is closing nothing more is recorded.
class ReportManager {
public:
    /// Whether a user's app points add up over the game, or are a best value.
    enum class RankType { Inc = 0, Max = 1 };

    ReportManager(const host::EngineApi& engineApi, const Clock& time, GameTypes& gameTypes,
                  const GameServer& gameServer, const PlayerManager& playerManager, WebService& webService,
                  GameAnalytics& gameAnalytics, RewardManager& rewardManager);
    ReportManager(const ReportManager&) = delete;
    ReportManager& operator=(const ReportManager&) = delete;

    void setGameType(std::string_view gameType);
    void setRankType(RankType type) { rankType = type; }
    /// Each user's next record carries the round id again.
    void clearRoundIdLock() { roundIdLock.clear(); }

    void reportUserKill(UserId userId, int kill);
    void reportUserTime(UserId userId, UnixTime seconds);
    void reportUserRank(UserId userId, int rank);
    /// He completed a match.
    void reportUserCount(UserId userId);
    void reportUserWin(UserId userId);
    void reportUserIntegral(UserId userId, double integral);
    void reportUserEnter(UserId userId);
    /// The end of his match. What is not above 0 is left out.
    void reportUserData(UserId userId, int kills, int rank = 0, int isCount = 0);

    /// The leaving report: ends his analytics session, reports his time and takes his app points.
    void onPlayerLogout(BasePlayer& player);
    /// Posts what is due. Called every second.
    void tryReportGameData();

private:
    struct Record {
        UserId userId;
        std::string gameId;
        bool isIndieGame = false;
        std::string appVersion;
        std::string packageName;
        int engineVersion = 0;
        /// Only in a user's first game report of a round.
        std::optional<std::string> roundId;
        int kill = 0;
        int rank = 0;
        UnixTime meanTime = 0;
        double integral = 0;
        RankType type = RankType::Inc;
        bool isCount = false;
        bool isWin = false;
        bool isEnter = false;
    };
    using Records = std::vector<Record>;

    // Null while the server is closing.
    Record* getUserReportCache(UserId userId);
    Record* getUserEnterCache(UserId userId);
    Record makeRecord(UserId userId) const;
    void tryReportEnterData();
    void post(Records& records);

    const host::EngineApi& engine;
    const Clock& clock;
    GameTypes& types;
    const GameServer& server;
    const PlayerManager& players;
    WebService& web;
    GameAnalytics& tracking;
    RankType rankType = RankType::Inc;
    Records gameReports;
    Records enterReports;
    UnixTime lastEnterPost;
    /// The users and round ids that a record has carried together.
    std::set<std::pair<UserId, std::string>> roundIdLock;
};

} // namespace gamelayer::server
