#include "playtest/chaos/SettlementCheck.h"

#include <utility>

#include <fmt/core.h>

#include "engine_server/player/PlayerManager.h"
#include "host/server/PlayerApi.h"
#include "playtest/chaos/Traffic.h"

namespace gamelayer::playtest {

SettlementCheck::SettlementCheck(Rig& judgedRig, Verdict& runVerdict, bool paysTheDeparted)
    : rig(judgedRig), verdict(runVerdict), paysDeparted(paysTheDeparted) {
    rig.trace.observe(std::bind_front(&SettlementCheck::onEntry, this));
    rig.platform.observe({.onRequest = std::bind_front(&SettlementCheck::onRequest, this)});
}

void SettlementCheck::onEntry(const standin::TraceEntry& entry) {
    const bool isLogin = entry.name == host::PlayerLoginEvent::name;
    if (!isLogin && entry.name != host::PlayerLogoutEvent::name) return;
    const Rakssid rakssid{entry[0].int64()};
    const auto connection = rig.host.connection(rakssid);
    if (!connection) return;
    const standin::User& user = connection->user;
    if (user.isAnnounced && user.attr.followEnterType == host::FollowEnterType::Watch) return;

    Visitor& visitor = visitors[user.attr.userId];
    if (isLogin) {
        // A user whom the room no longer holds begins a stay of his own, even while the host still holds his earlier
        // connection: the room let go of him when it logged him out itself, and may pay him for each stay.
        const bool isHeld = rig.room().playerManager().getPlayerByUserId(user.attr.userId) != nullptr;
        if (!std::exchange(visitor.connection, rakssid) || !isHeld) visitor.turns.push_back({.round = round});
    } else if (visitor.connection == rakssid) {
        visitor.connection.reset();
        visitor.turns.back().end = rig.scheduler.elapsed();
    }
}

void SettlementCheck::onRoundStart() {
    if (std::exchange(hasBegun, true) || paidAny) onNextRound();
}

void SettlementCheck::onNextRound() {
    ++round;
    for (auto& [user, visitor] : visitors) {
        if (!visitor.connection) continue;
        visitor.turns.back().end = rig.scheduler.elapsed();
        visitor.turns.push_back({.round = round});
    }
}

void SettlementCheck::onRequest(const standin::WebRequest& request) {
    const bool isExperience = Traffic::isExperienceUpload(request);
    if (!isExperience && !Traffic::isSettlement(request)) return;
    const Value body = Traffic::decode(request.body);
    if (!body.is_array()) return pay(Value(request.param("userId")), Rule::settledOnce);
    for (const Value& item : elements(body)) {
        if (!isExperience) pay(member(item, "userId"), Rule::settledOnce);
        if (asNumber(member(item, "experienceGet")) > 0) pay(member(item, "userId"), Rule::experienceOnce);
    }
}

void SettlementCheck::pay(const Value& userId, std::string_view rule) {
    // A user who cannot be read is paid by nobody: the platform refuses the request, which breaks a rule of its own.
    const auto user = asUserId(userId);
    if (!user) return;
    paidAny = true;
    // Experience is uploaded with the next tick, by when its turn may be over.
    const auto grace = rule == Rule::experienceOnce ? 1s : 0s;
    std::vector<Turn>& turns = visitors[*user].turns;
    for (Turn& turn : turns) {
        const bool isOpen = !turn.end || rig.scheduler.elapsed() <= *turn.end + grace;
        if (isOpen && turn.paid.insert(rule).second) return;
    }
    // One who has gone, and not come back, may be paid for his last stay of this round.
    if (paysDeparted && !turns.empty()) {
        Turn& last = turns.back();
        if (last.end && last.round == round && last.paid.insert(rule).second) return;
    }
    verdict.breach(rule, fmt::format("user {} is paid once more than he has played", user->value()));
}

} // namespace gamelayer::playtest
