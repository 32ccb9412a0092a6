/*
 * Stamps each finding with the scheduler's time, files it as a breach or an accepted loss, and
 * posts a line about it for the rig to narrate.
 */
#include "playtest/chaos/Verdict.h"

#include <algorithm>

#include <fmt/core.h>

#include "playtest/Rig.h"

namespace gamelayer::playtest {

std::string Finding::text() const {
    // Fractions are cut off: 65,900 ms gives 65 s, shown as 1:05.
    const std::int64_t seconds = milliseconds / 1000;
    return fmt::format("{} (at {}:{:02}): {}", what, seconds / 60, seconds % 60, detail);
}

void Verdict::breach(std::string_view rule, std::string detail) {
    // A repeated breach is dropped here, so it is not narrated either.
    if (std::ranges::count(broken, rule, &Finding::what) == 0) add(broken, "BREACH", rule, std::move(detail));
}

void Verdict::acceptLoss(std::string_view loss, std::string detail) {
    add(accepted, "accepted loss", loss, std::move(detail));
}

void Verdict::add(std::vector<Finding>& list, std::string_view label, std::string_view what, std::string detail) {
    // `what` is kept as a view, so its text must outlive the verdict, as the constants do.
    list.push_back({rig.scheduler.milliseconds(), what, std::move(detail)});
    // Later, because a check may be looking at the trace's last entry right now.
    rig.scheduler.post([&told = rig, line = fmt::format("{}: {}", label, list.back().text())] { told.narrate(line); });
}

} // namespace gamelayer::playtest
