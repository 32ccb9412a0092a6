#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "playtest/client/ClientRig.h"
#include "standin/platform/WebPlatform.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace gamelayer::test {

/// A plug-in that is nothing but what `setUp` registers.
inline client::PluginFactory pluginThat(std::function<void(client::ClientGame&)> setUp) {
    return [setUp = std::move(setUp)](client::ClientGame& game) {
        setUp(game);
        return std::make_unique<client::Plugin>();
    };
}

/// One client without a server. The test fails if its guard caught a failure that the test did not take.
class ClientTest : public testing::Test {
protected:
    explicit ClientTest(playtest::ClientOptions options = {})
        : rig(scheduler, trace, platform, withPlugin(std::move(options))) {}

    void TearDown() override {
        if (rig.isInGame()) rig.destroyGame();
        EXPECT_THAT(rig.takeFailures(), testing::IsEmpty());
    }

    /// Starts a game of `gameType`, with "map/" and "game/setting/" of `files`.
    client::ClientGame& startGame() {
        rig.startGame(gameType, folders());
        return rig.game();
    }
    playtest::ClientFolders folders() const { return {.map = files.path("map"), .root = files.path(".")}; }

    static constexpr std::string_view gameType = "g9001";
    /// What the plug-in of `gameType` does as it is made.
    std::function<void(client::ClientGame&)> plugin = [](client::ClientGame&) {};
    TempFolder files;
    standin::Scheduler scheduler;
    standin::Trace trace{scheduler};
    standin::WebPlatform platform{scheduler, trace};
    playtest::ClientRig rig;

private:
    playtest::ClientOptions withPlugin(playtest::ClientOptions options) {
        options.plugins.emplace(gameType, pluginThat([this](client::ClientGame& game) { plugin(game); }));
        return options;
    }
};

} // namespace gamelayer::test
