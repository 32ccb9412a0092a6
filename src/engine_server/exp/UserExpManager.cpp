/*
 * Keeps a state for each user who takes part, from the platform's reply until he is removed. His
 * level and experience at login stay fixed, and each result is worked out from them plus `addExp`.
 * A provisional gain only changes what he is shown, while a final one also raises `hasGet` and
 * waits in `WaitSaveExpCache` for the next upload. Player removal and round start reach this code
 * through events.
 */
#include "engine_server/exp/UserExpManager.h"

#include <algorithm>

#include "engine_server/BaseMain.h"
#include "engine_server/RewardManager.h"
#include "engine_server/analytics/GameAnalyticsCache.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {
namespace {

constexpr UnixTime provisionalPeriod = 60;

} // namespace

UserExpManager::UserExpManager(host::PlatformApi& platformApi, const Clock& time, const GameTypes& gameTypes,
                               PlayerManager& playerManager, WebService& webService,
                               const GameAnalyticsCache& analyticsCache, RewardManager& rewardManager)
    : platform(platformApi),
      clock(time),
      types(gameTypes),
      players(playerManager),
      web(webService),
      clients(analyticsCache),
      rewards(rewardManager),
      rule(time) {
    // Both callbacks keep `this`, so the manager must live as long as these events can be raised.
    playerManager.removalEvent.registerCallBack([this](UserId userId) { removeExpCache(userId); });
    rewardManager.roundStartEvent.registerCallBack([this] { resetUserExpCache(); });
}

void UserExpManager::requestRule() {
    web.GetExpRule([this](const Value& data) {
        if (data.is_null()) return rule.disable();
        rule.initRule(data);
    });
}

void UserExpManager::getUserExpCache(UserId userId) {
    if (!rule.isEnable()) return;
    web.GetUserExp(userId, [this](const Value& data) {
        const auto user = asUserId(member(data, "userId"));
        const auto level = asInteger(member(data, "level"));
        // He may have left while the request was under way, and a state made then would miss the
        // removal that clears it.
        if (!user || !level || !players.getPlayerByUserId(*user)) return;
        addExpCache(*user, *level, asNumber(member(data, "experience")).value_or(0),
                    asNumber(member(data, "expGetToday")).value_or(0));
    });
}

bool UserExpManager::takesPart(UserId userId) const {
    // A client without a version code counts as version 0.
    const auto version = asNumber(member(clients.getClientInfo(userId), "version_code"));
    return rule.isEnable() && rule.admitsVersion(version.value_or(0));
}

void UserExpManager::addExpCache(UserId userId, int curLv, double curExp, double hasGet) {
    if (!takesPart(userId)) return;
    // A second ago, so that his first provisional gain does not come at once.
    if (!UserExpCache.try_emplace(userId, State{curLv, curExp, hasGet, clock.now() - 1}).second) return;
    const auto status = rule.isExpMaxToday(hasGet) ? ExpRule::Status::DAY_FULL : ExpRule::Status::UNDONE;
    platform.sendAppExpResult({userId, curLv, curLv, 0, curExp, curExp, rule.getAverageUpExp(curLv, curLv), status});
}

std::optional<ExpRule::Gain> UserExpManager::gainOf(const State& state, bool win, int camps) const {
    if (state.isAdd || rule.isMaxLevel(state.curLv)) return std::nullopt;
    // Worked out anew for the whole time since `state.time`, not on top of the last provisional
    // gain. `hasGet` holds only final gains from here, so nothing is counted twice.
    const ExpRule::Gain gain = rule.checkTodayExpFull(state.hasGet, rule.getAddExp(state.time, win, camps));
    return gain.exp > 0 ? std::optional{gain} : std::nullopt;
}

void UserExpManager::addUserExp(UserId userId, bool win, std::optional<int> camps) {
    const auto found = UserExpCache.find(userId);
    if (found == UserExpCache.end() || !takesPart(userId)) return;
    State& state = found->second;
    const auto gain = gainOf(state, win, camps.value_or(rewards.getStartPlayerCount()));
    if (!gain) return;

    // With 130 shown, 30 of it provisional, a final gain of 50 gives 150. Setting the old gain to
    // 0 keeps the next provisional one from subtracting it again.
    if (state.provisionalGain) state.addExp = std::max(state.addExp - std::exchange(*state.provisionalGain, 0), 0.0);
    state.hasGet += gain->exp;
    state.addExp += gain->exp;
    state.time = clock.now();
    state.isAdd = true;
    // Kept apart from the state, so that the gain is still uploaded if he leaves first.
    WaitSaveExpCache.push_back({userId, gain->exp});
    sendExpResult(userId, state, gain->status);
}

void UserExpManager::addProvisionalExp(UserId userId) {
    const auto found = UserExpCache.find(userId);
    if (found == UserExpCache.end() || !takesPart(userId)) return;
    State& state = found->second;
    const auto gain = gainOf(state, false, 0);
    if (!gain) return;

    // It replaces the last provisional gain, and leaves the final gains of earlier rounds standing.
    state.addExp = state.addExp - state.provisionalGain.value_or(0) + gain->exp;
    state.provisionalGain = gain->exp;
    sendExpResult(userId, state, gain->status);
}

void UserExpManager::sendExpResult(UserId userId, const State& state, ExpRule::Status status) {
    const auto [toLv, toExp] = rule.checkLvUp(state.curLv, state.curExp, state.addExp);
    platform.sendAppExpResult({userId, state.curLv, toLv, state.addExp, state.curExp, toExp,
                               rule.getAverageUpExp(state.curLv, toLv), status});
}

void UserExpManager::resetUserExpCache() {
    // `time` stays as it is, so play since the last final gain counts towards the next round.
    for (auto& [userId, state] : UserExpCache) state.isAdd = false;
}

void UserExpManager::removeExpCache(UserId userId) {
    const auto removed = UserExpCache.extract(userId);
    if (!removed) return;
    const State& state = removed.mapped();
    // After a final gain the provisional one no longer counts, and the final one has already been
    // queued for upload.
    if (!state.isAdd && state.provisionalGain) upload({{userId, *state.provisionalGain}});
}

void UserExpManager::tryCalculationExp() {
    const UnixTime now = clock.now();
    std::vector<UserId> due;
    for (const auto& [userId, state] : UserExpCache) {
        // True for one second in each minute, so a second without a call puts the gain off by a
        // minute. Right after a final gain the difference is 0, but `gainOf` then gives nothing.
        if ((now - state.time) % provisionalPeriod == 0) due.push_back(userId);
    }
    // A separate pass, so that the map is not being walked while results go out.
    for (const UserId userId : due) addProvisionalExp(userId);
}

void UserExpManager::trySaveExpResult() {
    // The list is emptied as it is handed over, so a gain is not sent twice; nothing here repeats
    // a failed upload.
    if (!WaitSaveExpCache.empty()) upload(std::exchange(WaitSaveExpCache, {}));
}

void UserExpManager::upload(const std::vector<Upload>& gains) {
    Array list;
    for (const auto& [userId, gain] : gains) {
        list.push_back(Object{{"userId", userId.value()}, {"experienceGet", gain}, {"gameId", types.mode}});
    }
    web.SaveUsersExp(std::move(list));
}

} // namespace gamelayer::server
