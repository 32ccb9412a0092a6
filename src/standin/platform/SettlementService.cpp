#include "standin/platform/SettlementService.h"

#include <algorithm>

namespace gamelayer::standin {

SettlementService::SettlementService(WebPlatform& platform) {
    platform.post("/game/api/v1/users/games/settlement", [this](const WebRequest& request) {
        return WebReply{pay(request.userId(), goldsForRank(request.json()["rank"].integer()))};
    });
    platform.post("/game/api/v1/users/games/settlement/golds", [this](const WebRequest& request) {
        return WebReply{pay(request.userId(), request.field("golds").number())};
    });
    platform.post("/game/api/v1/users/inner/games/settlement/list", [this](const WebRequest& request) {
        Array rewards;
        for (const Field& entry : request.json().nonEmptyItems()) {
            rewards.push_back(pay(UserId{entry["userId"].int64()}, goldsForRank(entry["rank"].integer())));
        }
        return WebReply{std::move(rewards)};
    });
    platform.post("/game/api/v2/inner/users/games/reporting/list", [](const WebRequest& request) {
        for (const Field& record : request.json().nonEmptyItems()) record["userId"].required();
        return WebReply{};
    });
}

int SettlementService::goldsForRank(int rank) {
    return 110 - 10 * std::clamp(rank, 1, 10);
}

double SettlementService::goldsPaid(UserId user) const {
    return accounts.contains(user) ? accounts.at(user).golds : 0;
}

int SettlementService::timesSettled(UserId user) const {
    return accounts.contains(user) ? accounts.at(user).settlements : 0;
}

Object SettlementService::pay(UserId user, double golds) {
    Account& account = accounts[user];
    account.golds += golds;
    ++account.settlements;
    return {
        {"userId", user.value()}, {"golds", golds},       {"available", available},
        {"hasGet", hasGet},       {"adSwitch", adSwitch},
    };
}

} // namespace gamelayer::standin
