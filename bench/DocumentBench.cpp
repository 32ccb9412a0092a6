/*
 * Measures what keeping a player's document costs: parsing it, saving it over and over with and
 * without a change, and the heap that is gained while the same users come and go. The save and
 * passing benchmarks play in a rig on the mode from `documentMode`, and end in `checkRun`, so that
 * a fault in the room voids the figure. Flushing the queued saves happens with the timer paused.
 */
#include <fmt/core.h>

#include "bench/Heap.h"
#include "bench/Quiet.h"
#include "engine_server/BaseMain.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::bench {
namespace {

using namespace playtest;
using namespace server;

constexpr int subKey = 1;

/// About 3 KB of JSON in some 60 nested objects.
Object playerDocument() {
    Object document{{"level", 17}, {"money", 12500}, {"title", "Keeper of the Islands"}};
    for (const char* group : {"bag", "skills", "quests"}) {
        // Three groups of 19 entries and the groups themselves make 3 * 19 + 3 = 60 nested
        // objects. The keys run from "100" to "118", and `SaveOneChange` relies on the last of
        // them.
        for (int index = 0; index < 19; ++index) {
            objectAt(document, group)[fmt::format("{}", 100 + index)] =
                Object{{"id", 2000 + index}, {"count", index * 3}, {"tag", "common"}, {"used", index % 2 == 0}};
        }
    }
    return document;
}

/// A mode whose players each keep one document, which counts their saves.
Scenario documentMode() {
    const auto make = [](Room& room) {
        room.baseMain().setGameType("g1000");
        DBManager& documents = room.dbManager();
        documents.addMustLoadSubKey(subKey);
        documents.setPlayerDBSaveFunction([&documents](BasePlayer& player, bool immediate) {
            documents.getPlayerData(player.userId, subKey, [&](UserId user, const std::string&, Object& document) {
                // The count lives in the document itself. A missing or non-integer "saves" reads
                // as 0, so the first save writes 1.
                document["saves"] = asInteger(member(document, "saves")).value_or(0) + 1;
                documents.savePlayerData(user, subKey, document, immediate);
            });
        });
        room.baseListener().registerCallBack<host::PlayerReadyEvent>([](BasePlayer&) { return 0; });
        return std::make_unique<Mode>();
    };
    return {.mode = {{"g1000"}, "Keeps a document", make}, .folder = "Sample"};
}

void ParseDocument(benchmark::State& state) {
    const std::string text = toJson(playerDocument());
    for (auto _ : state) benchmark::DoNotOptimize(parseJson(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ParseDocument);

/// Saves the document again and again, queued, after `change` has been at it.
void saveRepeatedly(benchmark::State& state, void (*change)(Object&, int round)) {
    constexpr int savesPerFlush = 2000;
    Rig rig{documentMode(), quiet(1)};
    const UserId user = rig.join().userId();
    DBManager& documents = rig.room().dbManager();
    Object document = playerDocument();
    documents.savePlayerData(user, subKey, document, true);
    int round = 0;
    for (auto _ : state) {
        change(document, ++round);
        documents.savePlayerData(user, subKey, document);
        // Rounds 2000, 4000 and so on go on to empty the queue, which bounds how much piles up
        // between two flushes.
        if (round % savesPerFlush != 0) continue;
        state.PauseTiming();
        // One call need not finish the work, so flushing and settling alternate until nothing is
        // being saved for this user.
        for (; documents.hasDataSaving(user); rig.settle()) documents.saveAllDataCache();
        state.ResumeTiming();
    }
    checkRun(state, rig);
}

void SaveUnchanged(benchmark::State& state) {
    saveRepeatedly(state, [](Object&, int) {});
}
BENCHMARK(SaveUnchanged);

void SaveOneChange(benchmark::State& state) {
    // The round number differs from the count already there each time: entry "118" starts at 18 *
    // 3 = 54, round 1 makes it 1, round 2 makes it 2. So no save here is of an unchanged document.
    saveRepeatedly(state,
                   [](Object& document, int round) { objectAt(objectAt(document, "quests"), "118")["count"] = round; });
}
BENCHMARK(SaveOneChange);

/// The same 50 users come and go so many times. `growth` is what the heap gained over the second half, in bytes.
void PassingUsers(benchmark::State& state) {
    constexpr int users = 50;
    Rig rig{documentMode(), quiet(users)};
    // Creates the actors once, so that the passes below can reconnect the same users instead of
    // adding new ones.
    for (int joined = 0; joined < users; ++joined) rig.join().leave();
    const auto pass = [&](std::int64_t times) {
        for (; times > 0; --times) {
            for (const Actor& actor : rig.actors()) actor.reconnect();
            rig.run(1s);
            for (const Actor& actor : rig.actors()) actor.leave();
            rig.run(2s);
        }
        // Both heap readings are taken after ten minutes of the rig's time with all actors gone,
        // so they compare like with like.
        rig.run(10min);
        return static_cast<double>(heapBytes());
    };
    for (auto _ : state) {
        // With an argument of 100, 50 passes run before the first reading and 50 more before the
        // second. What is allocated once and kept falls into the first half and does not count as
        // growth.
        const double halfway = pass(state.range(0) / 2);
        const double growth = pass(state.range(0) / 2) - halfway;
        state.counters["growth"] = growth;
    }
    checkRun(state, rig);
}
// One iteration is already the whole experiment; a second would start from a used rig and
// overwrite the counter.
BENCHMARK(PassingUsers)->Arg(100)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace gamelayer::bench
