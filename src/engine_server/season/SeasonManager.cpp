/*
 * Turns the gathered honour changes into one list and posts it in a single request; with nothing
 * waiting, no request goes out.
 */
#include "engine_server/season/SeasonManager.h"

#include "engine_server/BaseMain.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {

void SeasonManager::trySaveHonorResult() {
    if (WaitSaveHonorCache.empty()) return;
    Array list;
    // Emptying the cache first keeps a change from being sent twice.
    for (const auto& [userId, honor, level] : std::exchange(WaitSaveHonorCache, {})) {
        list.push_back(
            Object{{"userId", userId.value()}, {"integral", honor}, {"level", level}, {"gameId", types.mode}});
    }
    web.SaveUsersHonor(std::move(list));
}

} // namespace gamelayer::server
