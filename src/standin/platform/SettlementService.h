#pragma once

#include <map>

#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// Settles rounds and takes game reports. It pays for every request, so a user who is settled twice is paid twice.
class SettlementService {
public:
    /// The flags of every reward.
    static constexpr int available = 3, hasGet = 1, adSwitch = 1;

    explicit SettlementService(WebPlatform& platform);

    /// 100 for the winner, 10 less for each place behind him, and 10 at the least.
    static int goldsForRank(int rank);
    /// What all settlements of the user came to.
    double goldsPaid(UserId user) const;
    int timesSettled(UserId user) const;

private:
    struct Account {
        double golds = 0;
        int settlements = 0;
    };

    Object pay(UserId user, double golds);

    std::map<UserId, Account> accounts;
};

} // namespace gamelayer::standin
