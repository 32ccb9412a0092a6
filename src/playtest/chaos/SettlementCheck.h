#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "playtest/Rig.h"
#include "playtest/chaos/Verdict.h"

namespace gamelayer::playtest {

/// Within one stay nobody is settled, or given experience, twice for one round. It counts the requests that reach the
/// platform against the stays that the host has seen. A mode that pays those who have left may pay a player's last stay
/// once after it has ended, within its round.
class SettlementCheck {
public:
    SettlementCheck(Rig& judgedRig, Verdict& runVerdict, bool paysTheDeparted = false);
    SettlementCheck(const SettlementCheck&) = delete;
    SettlementCheck& operator=(const SettlementCheck&) = delete;

    /// Everybody may be paid once more.
    void onNextRound();
    /// A reward round begins, in a mode that settles each of its rounds. What comes before the first one belongs to
    /// it, unless somebody was paid already: a mode may settle a round that ended before it began, as a duel left
    /// during its preparation.
    void onRoundStart();

private:
    /// The part of one stay that lies in one round.
    struct Turn {
        std::optional<standin::Scheduler::Duration> end;
        int round = 0;
        /// The rules under which he has been paid for it.
        std::set<std::string_view> paid;
    };
    struct Visitor {
        /// A second login takes the stay over to its own connection.
        std::optional<Rakssid> connection;
        std::vector<Turn> turns;
    };

    void onEntry(const standin::TraceEntry& entry);
    void onRequest(const standin::WebRequest& request);
    void pay(const Value& userId, std::string_view rule);

    Rig& rig;
    Verdict& verdict;
    const bool paysDeparted;
    int round = 0;
    bool hasBegun = false;
    bool paidAny = false;
    std::map<UserId, Visitor> visitors;
};

} // namespace gamelayer::playtest
