#pragma once

#include "engine_base/value/Value.h"

namespace gamelayer::host::client {
class GameApi;
}

namespace gamelayer::client {

class FileUtil;

/// The switches by which an app turns functions of the game off.
class FunctionSetting {
public:
    FunctionSetting(const FileUtil& fileUtil, host::client::GameApi& gameApi) : files(fileUtil), game(gameApi) {}

    /// Reads the switches and hands them to the host. Before any map has loaded, the root is the working folder.
    void init();

    bool disableFriend() const { return isSet("friend"); }
    /// Only tells what the file says; the switch that the lack-of-money dialog obeys is `PayHelper`'s.
    bool disableRecharge() const { return isSet("recharge"); }

private:
    bool isSet(std::string_view key) const;

    const FileUtil& files;
    host::client::GameApi& game;
    Value config;
};

} // namespace gamelayer::client
