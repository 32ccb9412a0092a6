/*
 * Answers a read from the cache, or waits while a save of the document is pending, or asks the
 * service. `onReply` sends the read round again if the reply is stale or unusable, and `giveUp`
 * ends it after too many failures. A computer-driven player's read ends without an answer.
 */
#include "engine_server/documents/DocumentLoader.h"

#include <fmt/core.h>

#include "engine_base/timer/LuaTimer.h"
#include "engine_server/GameEvents.h"
#include "engine_server/documents/DataErrorExit.h"
#include "engine_server/documents/DocumentCache.h"
#include "engine_server/documents/SaveQueue.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {
namespace {

constexpr int requestsPerRead = 4;
constexpr auto saveWait = 1s;

} // namespace

void DocumentLoader::attempt(const Read& read) {
    const DocumentKey& key = read.key;
    const PlayerPtr player = players.getPlayerByUserId(key.userId);
    if (player && PlayerManager::isAIPlayer(*player)) return;

    if (cache.find(key)) {
        Object document = cache.copyOf(key);
        read.receiver(document, true);
    } else if (queue.isPending(key)) {
        // A request now could bring back the state from before that save.
        timer.schedule([this, read] { attempt(read); }, saveWait);
    } else {
        web.GetUserGameData(key.userId, key.subKey.text(), read.failedRequests > 0,
                            [this, read, wasDropped = cache.watchForDrop(key)](const Value& data) {
                                onReply(read, data, *wasDropped);
                            });
    }
}

void DocumentLoader::onReply(Read read, const Value& data, bool isOutdated) {
    // Another read was quicker, and saves may have moved the document on since.
    if (isOutdated || cache.find(read.key)) return attempt(std::move(read));

    if (auto document = DocumentCache::documentIn(data)) {
        read.receiver(*document, false);
    } else if (++read.failedRequests < requestsPerRead) {
        // With a limit of 4, failures 1 to 3 ask again and the fourth gives up; stale replies are
        // not counted.
        attempt(std::move(read));
    } else {
        giveUp(read.key);
    }
}

void DocumentLoader::giveUp(const DocumentKey& key) {
    // The receiver is not called; the event tells of the failure instead.
    exit.sendOff(key.userId);
    log.hostLog(
        fmt::format("[Error] get game data failed! userId: {}, subKey: {}", key.userId.text(), key.subKey.text()));
    events.GetDBDataErrorEvent.invoke(key.userId, key.subKey.text());
}

} // namespace gamelayer::server
