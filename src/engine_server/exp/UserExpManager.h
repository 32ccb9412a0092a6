#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine_server/exp/ExpRule.h"

namespace gamelayer::server {

class GameAnalyticsCache;
class PlayerManager;
class RewardManager;
class WebService;
struct GameTypes;

/// Works out the account experience that players gain, shows it to them and uploads it.
///
/// A user gets one final gain a round. Until then he is shown a provisional gain every minute, which is uploaded only
/// if he leaves. While the rule is off, nothing happens.
class UserExpManager {
public:
    UserExpManager(host::PlatformApi& platformApi, const Clock& time, const GameTypes& gameTypes,
                   PlayerManager& playerManager, WebService& webService, const GameAnalyticsCache& analyticsCache,
                   RewardManager& rewardManager);
    UserExpManager(const UserExpManager&) = delete;
    UserExpManager& operator=(const UserExpManager&) = delete;

    /// Asks the platform for the rule, at game init. If that fails, experience stays off.
    void requestRule();
    const ExpRule& expRule() const { return rule; }

    /// Asks the platform for his level and experience.
    void getUserExpCache(UserId userId);
    /// Starts his state and shows it to him. A user who has one, as after a second login, keeps it.
    void addExpCache(UserId userId, int curLv, double curExp, double hasGet);
    /// His final gain of the round. Without `camps`, each player who started the round counts as one.
    void addUserExp(UserId userId, bool win, std::optional<int> camps = {});
    /// Everyone may gain again.
    void resetUserExpCache();
    /// Uploads the provisional gain of a user without a final one, and forgets him.
    void removeExpCache(UserId userId);

    // Called every second, in this order.
    void tryCalculationExp();
    void trySaveExpResult();

private:
    struct State {
        /// At login.
        int curLv;
        double curExp;
        /// Gained today, with the final gains made here.
        double hasGet;
        /// From when his play counts.
        UnixTime time;
        /// Gained in this stay as he is shown it, the provisional gain included.
        double addExp = 0;
        std::optional<double> provisionalGain;
        /// He has had this round's final gain.
        bool isAdd = false;
    };

    struct Upload {
        UserId userId;
        double gain;
    };

    bool takesPart(UserId userId) const;
    /// None if he gains nothing.
    std::optional<ExpRule::Gain> gainOf(const State& state, bool win, int camps) const;
    void addProvisionalExp(UserId userId);
    void sendExpResult(UserId userId, const State& state, ExpRule::Status status);
    void upload(const std::vector<Upload>& gains);

    host::PlatformApi& platform;
    const Clock& clock;
    const GameTypes& types;
    const PlayerManager& players;
    WebService& web;
    const GameAnalyticsCache& clients;
    const RewardManager& rewards;
    ExpRule rule;
    std::map<UserId, State> UserExpCache;
    std::vector<Upload> WaitSaveExpCache;
};

} // namespace gamelayer::server
