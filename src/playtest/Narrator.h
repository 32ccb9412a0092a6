#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

#include "playtest/Rig.h"

namespace gamelayer::playtest {

/// Tells a run as a person would: a short line for each thing that matters, and the result as a table.
class Narrator {
public:
    Narrator(const Rig& playedRig, std::ostream& output) : rig(playedRig), out(output) {}

    /// Tells what has happened since the last call. A new phase heads what the ticks of this instant brought.
    void afterTicks() { catchUp(rig.scheduler.milliseconds()); }
    /// The same, but a new phase follows what the players did to bring it about.
    void afterPlayers() { catchUp(rig.scheduler.milliseconds() + 1); }
    void printResult() const;

private:
    void catchUp(std::int64_t phaseBegan);
    void tell(const standin::TraceEntry& entry);
    void tellMessage(const standin::TraceEntry& entry);
    void say(std::int64_t milliseconds, const std::string& line);
    std::string who(const Value& rakssid) const;
    std::string messageName(const Value& number) const;

    const Rig& rig;
    std::ostream& out;
    std::size_t told = 0;
    std::string phase;
    /// A line that the mode prints over and over is told once.
    std::string lastPrint;
    std::map<std::int64_t, std::string> names;
    /// When each tip was last shown, so that a countdown is told once and not every second.
    std::map<std::string, std::int64_t> lastTips;
};

} // namespace gamelayer::playtest
