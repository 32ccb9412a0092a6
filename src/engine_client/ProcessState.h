#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine_client/helper/RecordBoard.h"

namespace gamelayer::client {

/// What the services of one game leave to those of the next. It holds values only, never an object of a game.
struct ProcessState {
    bool enableIndie = false;
    bool lowerDevice = false;
    bool isCommonDataDebug = false;
    /// The last window id that was handed out.
    std::int64_t windowCount = 0;

    std::map<std::string, RecordBoard, std::less<>> recordBoards;
    std::int64_t recordRequestCount = 0;

    bool isRechargeEnabled = true;
    /// By coin id.
    std::map<int, std::string> moneyIcons{{1, "set:app_shop.json image:app_shop_diamonds_vask"},
                                          {2, "set:app_shop.json image:app_shop_gold"},
                                          {3, "set:drossvel.json image:drossvel_currency"}};
};

} // namespace gamelayer::client
