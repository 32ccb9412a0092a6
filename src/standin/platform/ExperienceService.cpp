/*
 * Serves the experience rule and the users' accounts, and adds uploaded gains to the accounts. The
 * rule and accounts are read anew on each request, so a change made through the public members
 * shows in the next reply.
 */
#include "standin/platform/ExperienceService.h"

#include "engine_base/util/NumberUtil.h"

namespace gamelayer::standin {
namespace {

Object defaultRule() {
    Object levels;
    // The keys are level numbers as text: "1" maps to 100 and "10" to 1000.
    for (int level = 1; level <= 10; ++level) levels[toText(level)] = 100 * level;
    return {
        {"needSettle", true},
        {"appVersion", 1000},
        {"maxExpPerDay", 1000},
        {"gameCoefficient", 100},
        {"upgradeRule", std::move(levels)},
        {"recessionRule", Object{{"500", 50}}},
        {"timeExpRule", Object{{"1", 10}, {"2", 20}, {"3", 30}}},
        {"campBonusRule", Object{{"1", 10}, {"2", 20}}},
    };
}

} // namespace

ExperienceService::ExperienceService(WebPlatform& platform) : rule(defaultRule()) {
    platform.get("/activity/api/v1/inner/activity/games/settlement/rule",
                 [this](const WebRequest&) { return WebReply{rule}; });
    platform.get("/activity/api/v1/inner/activity/games/user/exp", [this](const WebRequest& request) {
        // Asking about an unknown user creates his account with the defaults, level 1 and no
        // experience.
        const Account& known = account(request.userId());
        return WebReply{Object{{"userId", request.userId().value()},
                               {"level", known.level},
                               {"experience", known.experience},
                               {"expGetToday", known.expGetToday}}};
    });
    platform.post("/activity/api/v1/inner/activity/games/records", [this](const WebRequest& request) {
        for (const Field& gain : request.json().nonEmptyItems()) {
            // Gains add up, also within one upload: records of 30 and 20 for the same user raise
            // his total for today by 50.
            account(UserId{gain["userId"].int64()}).expGetToday += gain["experienceGet"].number();
        }
        return WebReply{};
    });
}

} // namespace gamelayer::standin
