#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine_base/payload/Processors.h"
#include "playtest/Rig.h"
#include "playtest/chaos/Mangler.h"

namespace gamelayer::playtest {

/// Sends every key that the room listens to, with payloads that are valid, mutated, wrongly typed or huge. The valid
/// ones are the framework's own and whatever the mode's script has sent so far.
class HostileClients {
public:
    HostileClients(Rig& playedRig, Random generator);
    HostileClients(const HostileClients&) = delete;
    HostileClients& operator=(const HostileClients&) = delete;

    /// Somebody sends one message, perhaps twice.
    void act();

private:
    void learn(const standin::TraceEntry& entry);
    std::string payloadFor(const std::string& key, PayloadForm form);
    std::string mutated(const std::string& sample, PayloadForm form);

    Rig& rig;
    Random random;
    Mangler mangler;
    std::map<std::string, std::vector<std::string>> samples;
    bool isSending = false;
};

} // namespace gamelayer::playtest
