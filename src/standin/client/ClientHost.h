#pragma once

#include <string>
#include <string_view>

#include "host/client/ClientHostApi.h"
#include "standin/Engine.h"
#include "standin/client/App.h"
#include "standin/client/Device.h"
#include "standin/client/Game.h"
#include "standin/client/Link.h"
#include "standin/client/Network.h"
#include "standin/client/Tools.h"
#include "standin/client/gui/Windows.h"

namespace gamelayer::standin::client {

/// A headless engine on a player's device. Its lines in the trace bear the user's name.
class ClientHost final : public host::client::ClientHostApi {
public:
    ClientHost(Scheduler& scheduler, Trace& trace, host::HttpApi& platform, const Identity& user);

    Link& link() { return clientLink; }
    /// Sets up what the engine has anew in each game.
    void beginGame(std::string_view gameType);
    /// Drops it again, with all that was queued for the game.
    void endGame();

    App& analytics() override { return appPart; }
    App& app() override { return appPart; }
    Tools& debug() override { return toolsPart; }
    Effects& effects() override { return effectsPart; }
    Engine& engine() override { return enginePart; }
    Game& game() override { return gamePart; }
    Tools& items() override { return toolsPart; }
    host::HttpApi& http() override { return web; }
    Language& language() override { return languagePart; }
    Device& messages() override { return devicePart; }
    Network& network() override { return networkPart; }
    Prefs& prefs() override { return prefsPart; }
    Device& sounds() override { return devicePart; }
    Game& users() override { return gamePart; }
    Device& view() override { return devicePart; }
    Windows& windows() override { return windowsPart; }

private:
    Link clientLink;
    host::HttpApi& web;
    Engine enginePart{clientLink.record};
    Prefs prefsPart{clientLink.record};
    App appPart{clientLink.record};
    Device devicePart{clientLink.record};
    Effects effectsPart{clientLink.record};
    Language languagePart;
    Network networkPart{clientLink};
    Tools toolsPart{clientLink.record};
    Windows windowsPart{clientLink.record};
    Game gamePart;
};

} // namespace gamelayer::standin::client
