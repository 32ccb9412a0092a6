#pragma once

#include <vector>

#include "engine_base/Ids.h"

namespace gamelayer::server {

class WebService;
struct GameTypes;

/// Uploads changes of the users' season honour, by which the platform matches them.
class SeasonManager {
public:
    SeasonManager(const GameTypes& gameTypes, WebService& webService) : types(gameTypes), web(webService) {}

    /// A penalty is negative.
    void addUserHonor(UserId userId, double honor, int level = 1) {
        WaitSaveHonorCache.push_back({userId, honor, level});
    }
    /// Posts the changes so far. Called every second.
    void trySaveHonorResult();

private:
    struct Change {
        UserId userId;
        double honor;
        int level;
    };

    const GameTypes& types;
    WebService& web;
    std::vector<Change> WaitSaveHonorCache;
};

} // namespace gamelayer::server
