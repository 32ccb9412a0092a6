/*
 * Compares a document with its cached state, queues the difference as a delta and posts it, alone
 * or in a batch. The reply decides what becomes of a body: success unlocks its documents and
 * consumes their orders, failure repeats it, and a refusal rereads its documents to rebuild their
 * deltas. The cache runs ahead of the service, as it takes on a state before the delta is posted,
 * so a lost delta must take the cached state with it. Locks last from the start of a cycle until
 * it succeeds, fails or is rebuilt.
 */
#include "engine_server/documents/DocumentSaver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include <fmt/core.h>

#include "engine_base/Guard.h"
#include "engine_base/value/TableUtil.h"
#include "engine_server/GameEvents.h"
#include "engine_server/documents/DataErrorExit.h"
#include "engine_server/documents/DocumentCache.h"
#include "engine_server/pay/OrderManager.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {
namespace {

constexpr int attemptsPerCycle = 4;
constexpr int cyclesBeforeLoss = 3;
constexpr std::size_t flushCount = 20;
constexpr UnixTime flushSeconds = 60;

// Goes down through nested elements and members, so one infinite or NaN number at any depth is
// enough to refuse the save.
bool isFinite(const Value& value) {
    if (value.is_double()) return std::isfinite(value.get_double());
    return std::ranges::all_of(elements(value), isFinite) &&
           std::ranges::all_of(members(value), [](const auto& entry) { return isFinite(entry.value()); });
}

// Adds the two key members, so callers must test `changes` for emptiness before the call. The size
// is taken afterwards and covers them.
Delta deltaOf(const DocumentKey& key, Object changes, std::uint64_t saveNumber) {
    changes["userId"] = key.userId.text();
    changes["subKey"] = key.subKey.text();
    Delta delta{.key = key, .saveNumber = saveNumber};
    delta.data = std::move(changes);
    delta.size = TableUtil::getTableByte(delta.data);
    return delta;
}

std::set<DocumentKey> keysOf(const SaveBody& body) {
    std::set<DocumentKey> keys;
    for (const Delta& delta : body) keys.insert(delta.key);
    return keys;
}

/// Of the latest delta of that document; 0 if the body holds none.
std::uint64_t lastSaveNumber(const SaveBody& body, const DocumentKey& key) {
    const auto found = std::ranges::find(body.rbegin(), body.rend(), key, &Delta::key);
    return found != body.rend() ? found->saveNumber : 0;
}

} // namespace

/// A refused body while its documents are read again. The deltas of each one that arrives are taken out.
struct DocumentSaver::Refusal {
    SaveBody body;
    int attempt;
    std::size_t rereadsLeft;
};

void DocumentSaver::save(const DocumentKey& key, const Object& document, bool immediate) {
    // A refusal only logs. Cache, queue and orders stay as they were, so the next save is compared
    // with the same old state.
    const auto refuse = [&](std::string_view reason) {
        log.print(fmt::format("DBManager:savePlayerData, {}: [{}#{}]", reason, key.userId.text(), key.subKey.text()));
    };
    const Value* cached = cache.find(key);
    if (!cached) return refuse("not cache");
    if (DocumentCache::hasState(document, *cached)) {
        // Goods that are already used up leave no change, yet they are not lost and must not be refunded.
        orders.noteSave(key);
        return;
    }

    Value state = DocumentCache::stateOf(document);
    Object changes = TableUtil::makeDelta(*cached, state);
    if (!std::ranges::all_of(changes, [](const auto& entry) { return isFinite(entry.value()); })) {
        return refuse("a number is not finite");
    }
    // The cached state may move on only now that the changes are worked out and found finite.
    // `cached` is not used after this.
    cache.advance(key, std::move(state));
    const std::uint64_t saveNumber = orders.noteSave(key);
    if (changes.empty()) return;

    queue.append(deltaOf(key, std::move(changes), saveNumber));
    // While the document is locked the delta just waits. `onSaved` does not send it; a later flush
    // or immediate save does.
    if (immediate && !queue.isLocked(key)) startCycle(queue.take(key));
}

bool DocumentSaver::isFlushDue() const {
    // Exactly 60 seconds are not enough, but 20 deltas are. `flush` leaves `lastFlush` alone while
    // the queue is empty, so after a longer idle time the first delta is due at once.
    return clock.now() - lastFlush > flushSeconds || queue.count() >= flushCount ||
           queue.size() >= SaveQueue::DEFAULT_PUSH_SIZE;
}

void DocumentSaver::flush() {
    if (queue.count() == 0) return;
    // Each cycle locks its documents, so the next `takeBatch` passes over whatever else they have
    // waiting.
    for (SaveBody body = queue.takeBatch(); !body.empty(); body = queue.takeBatch()) startCycle(std::move(body));
    lastFlush = clock.now();
}

void DocumentSaver::startCycle(SaveBody body) {
    for (const Delta& delta : body) queue.lock(delta.key);
    post(std::move(body), 1);
}

void DocumentSaver::post(SaveBody body, int attempt) {
    Array deltas;
    for (const Delta& delta : body) deltas.push_back(delta.data);
    web.SaveUserGameData(std::move(deltas), attempt > 1, [this, body = std::move(body), attempt](int code) {
        if (code == WebCode::Success) return onSaved(body);
        if (code == WebCode::SaveRefused) return onRefused(body, attempt);
        onAttemptFailed(body, attempt);
    });
}

void DocumentSaver::onSaved(const SaveBody& body) {
    for (const Delta& delta : body) {
        queue.unlock(delta.key);
        failedCycles.erase(delta.key);
    }
    for (const Delta& delta : body) orders.consumeOrder(delta.key, delta.saveNumber);
}

void DocumentSaver::onAttemptFailed(SaveBody body, int attempt) {
    // Attempts 1 to 3 lead straight to the next one with the locks kept; the fourth ends the
    // cycle.
    if (attempt < attemptsPerCycle) {
        post(std::move(body), attempt + 1);
    } else {
        onCycleFailed(std::move(body));
    }
}

void DocumentSaver::onCycleFailed(SaveBody body) {
    // Goes by document, so that two deltas of one document count as one failed cycle.
    for (const DocumentKey& key : keysOf(body)) {
        queue.unlock(key);
        ++failedCycles[key];
    }
    SaveBody repeated, lost;
    for (Delta& delta : body) {
        // Counts of 1 and 2 repeat the delta, and 3 loses it. All deltas of a document share its
        // count and so meet the same fate.
        SaveBody& fate = failedCycles[delta.key] < cyclesBeforeLoss ? repeated : lost;
        fate.push_back(std::move(delta));
    }
    queue.putBack(std::move(repeated));
    abandon(lost);
}

void DocumentSaver::abandon(const SaveBody& lost) {
    for (const Delta& delta : lost) logLoss(delta);

    // The cached state and the deltas behind the lost ones build on what the service never got. They go before any
    // listener can save.
    for (const DocumentKey& key : keysOf(lost)) {
        failedCycles.erase(key);
        queue.take(key);
        cache.drop(key);
        orders.restoreOrder(key);
    }
    for (const Delta& delta : lost) {
        const auto& [user, subKey] = delta.key;
        if (players.getPlayerByUserId(user)) {
            exit.sendOff(user);
            guard.run("SaveDBDataErrorEvent", [&] { events.SaveDBDataErrorEvent.invoke(user, subKey.text()); });
        } else {
            cache.dropPreviousCopies(user);
        }
    }
}

void DocumentSaver::logLoss(const Delta& delta) const {
    log.hostLog("[SCRIPT_EXCEPTION] save player data failed! result: " + toJson(delta.data));
    if (const Value* previous = cache.findPrevious(delta.key)) {
        log.hostLog(fmt::format("[Cache][userId: {}, subKey: {}] player data tmp cache: {}", delta.key.userId.text(),
                                delta.key.subKey.text(), toJson(*previous)));
    }
}

void DocumentSaver::onRefused(const SaveBody& body, int attempt) {
    const std::set<DocumentKey> keys = keysOf(body);
    // Shared by the callbacks, and counted in full before the first request goes out, so that an
    // early reply cannot bring the count to 0 too soon.
    const auto refusal = std::make_shared<Refusal>(Refusal{body, attempt, keys.size()});
    for (const DocumentKey& key : keys) {
        web.RereadUserGameData(key.userId, key.subKey.text(), attempt > 1,
                               [this, refusal, key](const Value& data) { onReread(*refusal, key, data); });
    }
}

void DocumentSaver::onReread(Refusal& refusal, const DocumentKey& key, const Value& data) {
    if (const auto stored = DocumentCache::documentIn(data)) {
        // Must be read before the erase, which removes the deltas that carry it.
        const std::uint64_t saveNumber = lastSaveNumber(refusal.body, key);
        std::erase_if(refusal.body, [&](const Delta& delta) { return delta.key == key; });
        replaceCache(key, *stored, saveNumber);
    }
    // Documents that could not be read keep their deltas in the body, and these go on as a failed
    // attempt under the old number: refused at attempt 2, they are posted again as attempt 3.
    if (--refusal.rereadsLeft == 0 && !refusal.body.empty()) onAttemptFailed(std::move(refusal.body), refusal.attempt);
}

/// Replaces all the document's unsaved deltas by one, from the stored document to the cached state.
void DocumentSaver::replaceCache(const DocumentKey& key, const Object& stored, std::uint64_t saveNumber) {
    // The rebuilt delta starts a fresh cycle, so earlier failures no longer count.
    failedCycles.erase(key);
    queue.unlock(key);
    // The new delta leads to the state of the latest save, so it pays for no order that came after that.
    saveNumber = std::max(saveNumber, lastSaveNumber(queue.take(key), key));

    const Value* cached = cache.find(key);
    if (!cached) return orders.restoreOrder(key);
    // A copy, because the stored document takes its place in the cache before the two are
    // compared.
    Value state = *cached;
    cache.add(key, stored);
    Object changes = TableUtil::makeDelta(*cache.find(key), state);
    cache.advance(key, std::move(state));
    if (!changes.empty()) startCycle({deltaOf(key, std::move(changes), saveNumber)});
}

} // namespace gamelayer::server
