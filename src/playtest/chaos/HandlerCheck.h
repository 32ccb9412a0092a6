#pragma once

#include <string>

#include "engine_server/network/CommonDataEvents.h"
#include "host/server/NetworkApi.h"
#include "playtest/Rig.h"
#include "playtest/chaos/Verdict.h"

namespace gamelayer::playtest {

/// No handler fails, except to refuse what a client sent that cannot be read, and the platform can read every request.
class HandlerCheck {
public:
    HandlerCheck(Rig& judgedRig, Verdict& runVerdict) : rig(judgedRig), verdict(runVerdict) {
        rig.trace.observe([this](const standin::TraceEntry& entry) {
            if (entry.name != host::ClientCommonDataEvent::name) return;
            // What failed so far came before this message.
            judgeFailures();
            latestKey = entry[1].text();
            isLatestJson = tryParseJson(entry[2].text()).has_value();
        });
    }

    /// Judges what has happened since the last call.
    void look() {
        judgeFailures();
        const auto& unreadable = rig.platform.badRequests();
        if (!unreadable.empty()) verdict.breach(Rule::readableRequests, unreadable.front());
    }

private:
    void judgeFailures() {
        for (; seen < rig.failures().size(); ++seen) {
            const Guard::Failure& failure = rig.failures()[seen];
            if (failure.isRefusedPayload && isMalformed(failure)) continue;
            verdict.breach(Rule::noFailure, failure.where + " failed: " + failure.error);
        }
    }

    /// A refusal comes while its message is the latest, and is sound only if the key is read as JSON and the message
    /// is none.
    bool isMalformed(const Guard::Failure& refusal) {
        if (refusal.where != host::ClientCommonDataEvent::name || isLatestJson) return false;
        const auto forms = rig.room().commonDataEvents().keys();
        const auto form = forms.find(latestKey);
        return form != forms.end() && form->second == PayloadForm::Json;
    }

    Rig& rig;
    Verdict& verdict;
    std::size_t seen = 0;
    std::string latestKey;
    bool isLatestJson = true;
};

} // namespace gamelayer::playtest
