#pragma once

#include <map>

#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// Account experience: the rule of every game, and what each user has.
class ExperienceService {
public:
    struct Account {
        int level = 1;
        double experience = 0;
        /// Uploads are added here; they change neither level nor experience.
        double expGetToday = 0;
    };

    explicit ExperienceService(WebPlatform& platform);

    /// As the service sends it. At first: clients from version 1000 on; 10, 20 and 30 for one, two and more minutes;
    /// 10 % more for a win, and 20 % among two camps or more; half from 500 a day on, and 1000 a day at most; and ten
    /// levels, of which level n takes 100 n.
    Object rule;

    Account& account(UserId user) { return accounts[user]; }

private:
    std::map<UserId, Account> accounts;
};

} // namespace gamelayer::standin
