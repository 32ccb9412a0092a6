#pragma once

#include <functional>
#include <string_view>

#include <gmock/gmock.h>

#include "engine_server/BaseMain.h"
#include "playtest/Rig.h"
#include "support/Matchers.h"

namespace gamelayer::playtest {

/// A rig for a test. The test fails if the room's guard caught something that it did not take with `takeFailures`,
/// or if the platform could not serve a request.
class Playtest : public Rig {
public:
    using SetUp = std::function<void(server::Room&)>;

    explicit Playtest(std::string_view gameType, RigOptions options = {})
        : Rig(findScenario(scenarios(), gameType), std::move(options)) {}
    explicit Playtest(const Scenario& scenario, RigOptions options = {}) : Rig(scenario, std::move(options)) {}
    /// Plays a mode of the test's own, "g1000" unless it says otherwise, on the minimal mode's map: `setUp` registers
    /// its callbacks.
    explicit Playtest(SetUp setUp, RigOptions options = {}) : Rig(scenarioOf(std::move(setUp)), std::move(options)) {}

    ~Playtest() override { EXPECT_THAT(faults(), testing::IsEmpty()); }

    static Scenario scenarioOf(SetUp setUp) {
        const auto make = [setUp = std::move(setUp)](server::Room& room) {
            room.baseMain().setGameType("g1000");
            setUp(room);
            return std::make_unique<server::Mode>();
        };
        return {.mode = {{"g1000"}, "A test's own mode", make}, .folder = "Sample"};
    }
};

} // namespace gamelayer::playtest
