#pragma once

#include "engine_base/config/ActivityTables.h"
#include "engine_client/activity/ActivityPopups.h"
#include "engine_client/activity/CommonActivityReportUtil.h"
#include "engine_client/activity/lottery/LuckyLotteryAnswers.h"

namespace gamelayer::client {

/// What the screens of activities and of blind boxes share. It lasts as long as the game, and so outlives them.
struct ActivityServices {
    ActivityServices(ClientGame& game, const ActivityTables& mapTables)
        : tables(mapTables), reports(game), popups(game, mapTables.rewards), luckyAnswers(game) {}

    const ActivityTables& tables;
    const CommonActivityReportUtil reports;
    ActivityPopups popups;
    LuckyLotteryAnswers luckyAnswers;
};

} // namespace gamelayer::client
