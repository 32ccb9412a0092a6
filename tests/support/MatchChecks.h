#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "standin/platform/ExperienceService.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::test {

/// What the platform has been told of a user's match, over all reports.
struct MatchReport {
    int kills = 0;
    int rank = 0;
    int integral = 0;
    /// The rank type of the integral.
    int type = 0;
    bool isWin = false;
    bool isCount = false;

    friend bool operator==(const MatchReport&, const MatchReport&) = default;
    friend std::ostream& operator<<(std::ostream& out, const MatchReport& report) {
        return out << "kills " << report.kills << ", rank " << report.rank << ", integral " << report.integral
                   << ", type " << report.type << ", isWin " << report.isWin << ", isCount " << report.isCount;
    }
};

inline MatchReport reportOf(const playtest::Rig& game, const playtest::Actor& actor) {
    MatchReport sum;
    for (const auto& request : game.platform.requests("/reporting/list")) {
        for (const Field& report : request.json().items()) {
            if (report["userId"].int64() != actor.userId().value()) continue;
            sum.kills += report["kill"].integer();
            sum.rank += report["rank"].integer();
            sum.integral += report["integral"].integer();
            sum.type |= report["type"].integer();
            sum.isWin |= report["isWin"].exists();
            sum.isCount |= report["isCount"].exists();
        }
    }
    return sum;
}

/// How often the platform was asked to reward the user, alone or in a list.
inline int timesRewarded(const playtest::Rig& game, const playtest::Actor& actor) {
    auto times = game.platform.requests("/games/settlement?userId=" + actor.userId().text()).size();
    for (const auto& list : game.platform.requests("/settlement/list")) {
        for (const Field& entry : list.json().items()) times += entry["userId"].int64() == actor.userId().value();
    }
    return static_cast<int>(times);
}

inline double experienceOf(const playtest::Rig& game, const playtest::Actor& actor) {
    return game.platform.service<standin::ExperienceService>().account(actor.userId()).expGetToday;
}

/// For `RigOptions::prepare`: a win is worth a loss more for each camp, so that `campsOf` can tell their number.
inline void rewardEachCamp(playtest::Rig& game) {
    Object percentByCamps;
    for (int camps = 1; camps <= 9; ++camps) percentByCamps[std::to_string(camps)] = 100 * camps;
    game.platform.service<standin::ExperienceService>().rule["campBonusRule"] = percentByCamps;
}

/// Among how many camps he has won. The loser must have played as long.
inline long campsOf(const playtest::Rig& game, const playtest::Actor& winner, const playtest::Actor& loser) {
    return std::lround(experienceOf(game, winner) / experienceOf(game, loser)) - 1;
}

/// The sounds that were played to that target, but for the ticks of the countdowns.
inline std::vector<int> soundsOf(const playtest::Rig& game, Rakssid target = everyone) {
    std::vector<int> ids;
    for (const auto& played : game.calls("sendPlaySound")) {
        const int id = played[1].integer();
        if (played[0].int64() == target.value() && id != 11 && id != 12) ids.push_back(id);
    }
    return ids;
}

/// The arguments of every sending of the message to that target.
inline std::vector<std::string> argumentsOf(const playtest::Rig& game, host::MessageId message,
                                            Rakssid target = everyone) {
    std::vector<std::string> texts;
    for (const auto& sent : game.messages(message)) {
        if (sent[0].int64() == target.value()) texts.push_back(sent[4].text());
    }
    return texts;
}

/// Plays a match to its close. Each of these players must have been rewarded once and shown one result, and is sent off
/// with the message five seconds before the server stops, and has left by then.
inline void expectClose(playtest::Rig& game, const std::vector<playtest::Actor>& stayers, host::MessageId farewell) {
    game.runUntil([&] { return stayers.front().screen().gameOverCode.has_value(); }, "the send-off");
    const auto closedAt = game.scheduler.elapsed();
    game.runUntilStopped();
    // The wait is counted in the ticks of another timer.
    EXPECT_NEAR(std::chrono::duration<double>{game.scheduler.elapsed() - closedAt}.count(), 5, 0.9);
    for (const playtest::Actor& actor : stayers) {
        SCOPED_TRACE(actor.name());
        EXPECT_EQ(timesRewarded(game, actor), 1);
        EXPECT_EQ(actor.screen().gameSettlements.size(), 1);
        EXPECT_EQ(actor.screen().gameOverMessage.value().number, farewell.number);
        EXPECT_FALSE(actor.isConnected());
    }
}

/// With that change to its "config.yml" the mode must fail at game init, with an error that ends so.
inline void expectInitError(std::string_view gameType, std::string_view from, std::string_view to,
                            const std::string& error) {
    const EditedMap map{gameType};
    map.replace(from, to);
    playtest::Playtest game{gameType, {.map = map.path()}};
    EXPECT_FALSE(game.hasStarted());
    EXPECT_THAT(game.takeFailures(), testing::ElementsAre(testing::EndsWith(error)));
}

} // namespace gamelayer::test
