#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/value/Value.h"
#include "host/HostEvent.h"

namespace gamelayer::host::client {

class LocalPlayer;
class World;

/// The game that the client is in. Leaving it raises `GameDestroyEvent` later, never inside the call.
class GameApi {
public:
    virtual ~GameApi() = default;

    /// Such as "g1001".
    virtual std::string getGameType() const = 0;
    /// Whether the game runs as an app of its own.
    virtual bool isEnableIndie() const = 0;
    /// Whether the device counts as low-end.
    virtual bool isLowerDevice() const = 0;
    /// The local user. Known from `GameInitEvent` on.
    virtual UserId getPlatformUserId() const = 0;
    /// What `setChina` was last told.
    virtual bool isChina() const = 0;
    /// Tells the engine in which region its server runs.
    virtual void setChina(bool isChina) = 0;
    /// The address of the platform's client web service, to which request paths are appended.
    virtual std::string getBaseUrl() const = 0;
    /// The game's folder below the root folder, without a "/" at either end. The layer reads its "setting" folder.
    virtual std::string getScriptPath() const = 0;
    /// Hands over one of the app's function switches. It is called inside `Client::startGame`, before any event.
    virtual void addFunctionConfig(std::string_view key, const Value& value) = 0;

    /// The local player's present entity; empty before the world has loaded.
    virtual std::shared_ptr<LocalPlayer> getPlayer() const = 0;
    /// Empty outside a game.
    virtual std::shared_ptr<World> getWorld() const = 0;
    /// Acts as if the screen had been touched at that point.
    virtual void handleTouchClick(double x, double y) = 0;

    /// Leaves this game for one of the given type.
    virtual void resetGame(std::string_view gameType, UserId targetId, std::string_view mapId) = 0;
    /// Leaves the game for the app.
    virtual void exitGame(std::string_view reason) = 0;
    /// Asks to enter, as a player, the game of the followed user.
    virtual void followEnterGame(UserId followed, std::string_view gameType) = 0;
};

// A game's events come in this order, after `Client::startGame`: init, map loaded, world loaded, ready, destroy.

/// The first event of a game. No other is handled before it.
struct GameInitEvent : HostEvent<void(std::string_view gameType)> {
    static constexpr std::string_view name = "GameInitEvent";
};

/// Names the map's folder and the client's root folder, both without a "/" at the end.
struct GameLoadMapSuccessEvent : HostEvent<void(std::string_view mapPath, std::string_view rootPath)> {
    static constexpr std::string_view name = "GameLoadMapSuccessEvent";
};

/// The world and the local player's entity exist.
struct LuaLoadWorldEndEvent : HostEvent<void()> {
    static constexpr std::string_view name = "LuaLoadWorldEndEvent";
};

/// The built-in windows exist. The server must hear that the player is ready only after this.
struct GameReadyEvent : HostEvent<void()> {
    static constexpr std::string_view name = "GameReadyEvent";
};

/// A frame, with the time since the last one.
struct GameMainTickEvent : HostEvent<void(std::chrono::duration<double, std::milli> frameTime)> {
    static constexpr std::string_view name = "GameMainTickEvent";
};

/// The server has sent the player off.
struct GameOverEvent : HostEvent<void(std::string_view message)> {
    static constexpr std::string_view name = "GameOverEvent";
};

/// The last event of a game. It is never raised inside another event or inside a call from the layer.
struct GameDestroyEvent : HostEvent<void()> {
    static constexpr std::string_view name = "GameDestroyEvent";
};

/// A development host asks for the game logic to be reloaded. Compiled code cannot be, and the answer is true.
struct LuaHotUpdateEvent : HostEvent<bool()> {
    static constexpr std::string_view name = "LuaHotUpdateEvent";
    static constexpr bool unanswered = true;
};

/// The host wants the layer's screens out of the way.
struct HideAllLayoutEvent : HostEvent<void()> {
    static constexpr std::string_view name = "HideAllLayoutEvent";
};

/// The host no longer needs the layer's screens out of the way. They stay hidden.
struct RecoverAllLayoutEvent : HostEvent<void()> {
    static constexpr std::string_view name = "RecoverAllLayoutEvent";
};

/// The host asks for one of the layer's screens by the name of its layout file.
struct ShowPluginLayoutEvent : HostEvent<void(std::string_view layoutName, std::string_view params)> {
    static constexpr std::string_view name = "ShowPluginLayoutEvent";
};

/// The player asks for the settings menu. False keeps it closed.
struct ShowSettingMenuEvent : HostEvent<bool()> {
    static constexpr std::string_view name = "ShowSettingMenuEvent";
    static constexpr bool unanswered = true;
};

} // namespace gamelayer::host::client
