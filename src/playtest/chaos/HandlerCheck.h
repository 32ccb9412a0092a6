#pragma once

#include "host/server/NetworkApi.h"
#include "playtest/Rig.h"
#include "playtest/chaos/Verdict.h"

namespace gamelayer::playtest {

/// No handler fails, except to refuse what a client sent, and the platform can read every request.
class HandlerCheck {
public:
    HandlerCheck(const Rig& judgedRig, Verdict& runVerdict) : rig(judgedRig), verdict(runVerdict) {}

    /// Judges what has happened since the last call.
    void look() {
        for (; seen < rig.failures().size(); ++seen) {
            const Guard::Failure& failure = rig.failures()[seen];
            if (failure.isRefusedPayload && failure.where == host::ClientCommonDataEvent::name) continue;
            verdict.breach(Rule::noFailure, failure.where + " failed: " + failure.error);
        }
        const auto& unreadable = rig.platform.badRequests();
        if (!unreadable.empty()) verdict.breach(Rule::readableRequests, unreadable.front());
    }

private:
    const Rig& rig;
    Verdict& verdict;
    std::size_t seen = 0;
};

} // namespace gamelayer::playtest
