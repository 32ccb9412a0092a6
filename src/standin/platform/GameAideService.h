#pragma once

#include <map>

#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// The small services around a game. It keeps season honour. It only accepts mails, messages, likes, props and app
/// ranks, which a test finds among the platform's requests, and asked for any of those it has none.
class GameAideService {
public:
    struct Season {
        int segment = 1;
        /// Honour uploads are added here.
        double integral = 0;
    };

    explicit GameAideService(WebPlatform& platform);

    Season& season(UserId user) { return seasons[user]; }
    Season& lastSeason(UserId user) { return lastSeasons[user]; }

private:
    std::map<UserId, Season> seasons;
    std::map<UserId, Season> lastSeasons;
};

} // namespace gamelayer::standin
