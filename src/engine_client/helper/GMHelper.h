#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine_base/timer/LuaTimer.h"
#include "engine_base/value/Field.h"
#include "engine_client/helper/GMSetting.h"

namespace gamelayer::host::client {
class DebugApi;
}

namespace gamelayer::client {

class ClientGame;

/// The GM commands of one game: the panel's table, and what a command does on the client itself.
class GMHelper {
public:
    /// Gets the list of the command's parameters.
    using Command = std::function<void(const Field& params)>;

    explicit GMHelper(ClientGame& clientGame);
    GMHelper(const GMHelper&) = delete;
    GMHelper& operator=(const GMHelper&) = delete;

    GMSetting& setting() { return table; }
    /// Sets what the command of that name does on the client.
    void registerCommand(std::string_view name, Command command);
    /// Sends the command to the server, whichever side knows it, and then carries it out here if it is known here.
    void callCommand(std::string_view name, const Array& params = {});

    /// Makes the panel, hidden, and the button that opens it.
    void createScreens();

private:
    void registerDebugCommands();
    void registerPerformanceCommands();
    void registerGraphicsCommands();
    /// For a command whose effect the open panel would cover or distort.
    void registerHidingCommand(std::string_view name, Command command);
    void printResultsAfter(Millis delay, int detail);

    ClientGame& game;
    host::client::DebugApi& debug;
    GMSetting table;
    std::map<std::string, Command, std::less<>> commands;
};

} // namespace gamelayer::client
