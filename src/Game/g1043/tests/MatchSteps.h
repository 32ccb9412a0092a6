#pragma once

#include <chrono>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/util/StringUtil.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Value.h"
#include "standin/platform/GameDataService.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::matchsteps {

/// A gun shot that kills: a plain "player" hit is one with the item in hand, which deals the hand's own damage.
inline bool shoot(const playtest::Actor& killer, const playtest::Actor& victim) {
    return killer.hit(victim, 1000, "player.gun");
}

/// A user enters with these documents of the hall, by sub-key.
inline playtest::Actor joinWith(playtest::Playtest& game, const std::map<int, std::string_view>& documents) {
    const standin::User user = game.newUser();
    for (const auto& [subKey, json] : documents) {
        game.platform.service<standin::GameDataService>().preset({"g1042", user.attr.userId, std::to_string(subKey)},
                                                                 parseJson(json).as_object());
    }
    return game.join(user);
}

/// What the store holds of the user under that sub-key.
inline Value stored(playtest::Playtest& game, const playtest::Actor& actor, int subKey) {
    return game.platform.service<standin::GameDataService>().stored({"g1042", actor.userId(), std::to_string(subKey)});
}

/// The task records of that type in what the store holds of his progress.
inline std::vector<Value> tasksOf(playtest::Playtest& game, const playtest::Actor& actor, int type) {
    std::vector<Value> found;
    const Value progress = stored(game, actor, 7);
    for (const Value& record : elements(member(progress, "task_progresses"))) {
        if (asInteger(member(record, "Type")) == type) found.push_back(record);
    }
    return found;
}

/// The ranks at which he was queued for the platform's reward.
inline std::vector<int> queuedRanks(const playtest::Playtest& game, const playtest::Actor& actor) {
    std::vector<int> ranks;
    for (const auto& list : game.platform.requests("/settlement/list")) {
        for (const Field& entry : list.json().items()) {
            if (entry["userId"].int64() == actor.userId().value()) ranks.push_back(entry["rank"].integer());
        }
    }
    return ranks;
}

/// Experience, money, keys and integral of a result screen's reward list.
inline std::vector<double> rewardOf(const Value& result) {
    std::vector<double> nums;
    for (const Value& row : elements(member(result, "reward_list")))
        nums.push_back(asNumber(member(row, "num")).value_or(-1));
    return nums;
}

/// Plays on second by second, the movers taking a step each second so that none of them stands idle.
inline void playMoving(playtest::Playtest& game, std::chrono::seconds span,
                       std::initializer_list<const playtest::Actor*> movers) {
    for (std::chrono::seconds done{0}; done < span; ++done) {
        for (const playtest::Actor* mover : movers) {
            Vector3 step = mover->position();
            step.x += done.count() % 2 ? -1 : 1;
            if (mover->isStanding()) mover->move(step);
        }
        game.run(std::chrono::seconds{1});
    }
}

/// The pairs of the last payload of that kind that he got, "a=1&b=2"; none when he got none.
inline std::map<std::string, std::string> lastPairs(const playtest::Playtest& game, const playtest::Actor& receiver,
                                                    std::string_view key) {
    std::map<std::string, std::string> pairs;
    const auto payloads = game.commonData(receiver, key);
    if (payloads.empty()) return pairs;
    for (const std::string& pair : StringUtil::split(payloads.back(), "&")) {
        const auto at = pair.find('=');
        if (at != std::string::npos) pairs[pair.substr(0, at)] = pair.substr(at + 1);
    }
    return pairs;
}

/// The last JSON payload of that kind that he got; null when he got none.
inline Value lastJson(const playtest::Playtest& game, const playtest::Actor& receiver, std::string_view key) {
    const auto payloads = game.commonData(receiver, key);
    return payloads.empty() ? Value{} : parseJson(payloads.back());
}

} // namespace gamelayer::g1043::matchsteps
