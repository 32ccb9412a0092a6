#pragma once

#include <string_view>

#include "standin/server/ServerHost.h"

namespace gamelayer::playtest {

/// How a mode testifies what its players have and are given, so that the checks of documents and orders need not take
/// the framework's word. It only writes into the trace. A scenario offers it with `rig.host.add<Witness, Witness>()`;
/// without it, documents go unchecked and orders are checked only for being disposed once.
class Witness {
public:
    static constexpr std::string_view subjectName = "Witness";
    // The names in the trace.
    static constexpr std::string_view loadedName = "witness.loaded";
    static constexpr std::string_view hasName = "witness.has";
    static constexpr std::string_view grantedName = "witness.granted";

    explicit Witness(standin::ServerHost& host) : record(host.link->record) {}

    /// The framework handed the mode this document, and the player goes on from it.
    void loaded(UserId user, std::string_view subKey, const Object& document) const {
        record(loadedName, user, subKey, document);
    }
    /// His document has changed to this.
    void has(UserId user, std::string_view subKey, const Object& document) const {
        record(hasName, user, subKey, document);
    }
    /// He got goods. If their order waits for a save, `receipt` is the JSON pointer of a member that they added to
    /// that document for good.
    void granted(UserId user, std::string_view subKey = {}, std::string_view receipt = {}) const {
        record(grantedName, user, subKey, receipt);
    }

private:
    standin::Recorder record;
};

} // namespace gamelayer::playtest
