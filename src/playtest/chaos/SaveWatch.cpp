/*
 * Decides whether the loss of a document's changes can be excused, by counting for each document
 * the requests under way and the saves that failed in a row. Requests raise the first count;
 * replies lower it and judge the save. The excuse weighs both counts, together with the times at
 * which the room began to close and stopped. Replies that come after the stop are ignored, so
 * their requests stay counted as unanswered.
 */
#include "playtest/chaos/SaveWatch.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_server/GameServer.h"
#include "playtest/chaos/Traffic.h"
#include "playtest/chaos/Verdict.h"
#include "standin/platform/GameDataService.h"

namespace gamelayer::playtest {

std::string describe(const DocumentName& document) {
    return fmt::format("document \"{}\" of user {}", document.second, document.first.value());
}

SaveWatch::SaveWatch(Rig& watchedRig) : rig(watchedRig) {
    rig.platform.observe({std::bind_front(&SaveWatch::onRequest, this), std::bind_front(&SaveWatch::onReply, this)});
    rig.room().gameServer().closingEvent.registerCallBack([this] {
        // Only the first closing counts; a repeated event must not shorten the measured time.
        if (!closedAt) closedAt = rig.scheduler.elapsed();
    });
    rig.trace.observe([this](const standin::TraceEntry& entry) {
        if (entry.name == "stopServer" && !stoppedAt) stoppedAt = rig.scheduler.elapsed();
    });
}

Value SaveWatch::stored(const DocumentName& document) const {
    const auto found = records.find(document);
    if (found == records.end()) return {};
    // The table is the one named by the latest request, so a document that was never requested
    // cannot be looked up.
    return rig.platform.service<standin::GameDataService>().stored(
        {found->second.table, document.first, document.second});
}

std::optional<std::string_view> SaveWatch::excuseFor(const DocumentName& document) const {
    constexpr int threeCyclesOfFour = 12;
    const auto found = records.find(document);
    if (found == records.end()) return std::nullopt;
    // The twelfth failure in a row excuses the loss, the eleventh does not.
    if (found->second.failures >= threeCyclesOfFour) return Loss::failedCycles;
    // A closing server sends all that it can with every tick, so whatever it still holds waits for a reply.
    const auto awaitsReply = [&](const DocumentName& name) { return records.at(name).unanswered > 0; };
    // If a save of A and B was refused, a pending read of B holds A back too. The lookup by `at`
    // succeeds because that save's request made a record for both.
    const bool waits = awaitsReply(document) || std::ranges::any_of(found->second.refusedWith, awaitsReply);
    return waits && stoppedInTime() ? std::optional{Loss::stop} : std::nullopt;
}

bool SaveWatch::stoppedInTime() const {
    constexpr auto closingTime = 5s;
    // Closed at 60 s, a stop at 64.9 s excuses nothing, one at 65 s does.
    return rig.hasStopped() && closedAt && stoppedAt && *stoppedAt - *closedAt >= closingTime;
}

std::set<DocumentName> SaveWatch::documentsOf(const standin::WebRequest& request) {
    if (Traffic::isRead(request)) return {{request.userId(), request.param("subKey")}};
    if (!Traffic::isSave(request)) return {};
    std::set<DocumentName> documents;
    const Value body = Traffic::decode(request.body);
    for (const Value& delta : elements(body)) {
        // A set, so two deltas for one document count as one request. Unreadable names become
        // defaults instead of being skipped.
        documents.emplace(asUserId(member(delta, "userId")).value_or(UserId{}),
                          asText(member(delta, "subKey")).value_or(""));
    }
    return documents;
}

void SaveWatch::onRequest(const standin::WebRequest& request) {
    for (const DocumentName& document : documentsOf(request)) {
        records[document].table = request.param("tableName");
        ++records[document].unanswered;
    }
}

void SaveWatch::onReply(const standin::WebRequest& request, std::string_view reply) {
    if (rig.hasStopped()) return;
    const std::set<DocumentName> documents = documentsOf(request);
    // The set is derived from the same request as in `onRequest`, which keeps the count balanced.
    for (const DocumentName& document : documents) --records[document].unanswered;
    if (!Traffic::isSave(request)) return;

    const Value code = member(Traffic::decode(reply), "code");
    for (const DocumentName& document : documents) {
        Record& record = records[document];
        // Only code 1 ends the run of failures; any other outcome extends it.
        record.failures = deepEqual(code, 1) ? 0 : record.failures + 1;
        record.refusedWith = deepEqual(code, standin::GameDataService::refused) ? documents : std::set<DocumentName>{};
    }
}

} // namespace gamelayer::playtest
