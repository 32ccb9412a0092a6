#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/value/Value.h"

namespace gamelayer {

class Random;

namespace host {
class HostApi;
}

namespace server {

class BaseMain;
class BasePlayer;
class CommonDataEvents;
class DBManager;
class PlayerManager;
struct RoomSettings;

/// The arguments of a GM command. The client decides how many there are and of what kind.
class GMParams {
public:
    GMParams() = default;
    explicit GMParams(std::span<const Value> arguments) : values(arguments) {}

    /// Counts from 0. Null where there is none.
    Value operator[](std::size_t index) const { return index < values.size() ? values[index] : nullptr; }

private:
    std::span<const Value> values;
};

/// Runs the commands of the clients' GM panel: for everybody on a test build, otherwise only for the users whom the
/// room's settings list. Every refusal is silent.
class GMHelper {
public:
    /// The sender may be a watcher, and so not of the mode's player class.
    using Command = std::function<void(BasePlayer& sender, GMParams params)>;

    GMHelper(host::HostApi& hostApi, const RoomSettings& roomSettings, const BaseMain& baseMain,
             CommonDataEvents& commonDataEvents, PlayerManager& playerManager, DBManager& dbManager, Random& generator);
    GMHelper(const GMHelper&) = delete;
    GMHelper& operator=(const GMHelper&) = delete;

    /// Begins to listen to the clients.
    void init();
    /// Adds a command, or replaces the one of that name.
    void registerCommand(std::string name, Command command);
    /// Asks for no permission. A name that is no command does nothing.
    void callCommand(BasePlayer& player, std::string_view name, GMParams params = {}) const;

private:
    void onMessage(UserId senderId, const Value& message) const;

    void findLifePlayer(BasePlayer& sender);
    void addItem(BasePlayer& sender, const Value& itemId) const;
    void clearDBAndLogout(BasePlayer& sender);
    void changeCloth(BasePlayer& sender, const Value& partName, bool fromStart);

    host::HostApi& host;
    const RoomSettings& settings;
    const BaseMain& main;
    CommonDataEvents& commonData;
    PlayerManager& players;
    DBManager& documents;
    Random& random;
    std::map<std::string, Command, std::less<>> commands;
    /// The clothes last tried on, by part. All senders share them.
    std::map<std::string, int> clothesIds;
};

} // namespace server
} // namespace gamelayer
