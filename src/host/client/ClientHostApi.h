#pragma once

#include "host/Subjects.h"

namespace gamelayer::host {

class EngineApi;
class HttpApi;
class PrefsApi;

namespace client {

class AnalyticsApi;
class AppApi;
class DebugApi;
class EffectApi;
class GameApi;
class ItemApi;
class LanguageApi;
class MessageApi;
class NetworkApi;
class SoundApi;
class UserApi;
class ViewApi;
class WindowApi;

/// All that the engine offers on a player's device. It and what it hands out must outlive the `Client`.
class ClientHostApi : public Subjects {
public:
    virtual ~ClientHostApi() = default;

    virtual AnalyticsApi& analytics() = 0;
    virtual AppApi& app() = 0;
    virtual DebugApi& debug() = 0;
    virtual EffectApi& effects() = 0;
    virtual EngineApi& engine() = 0;
    virtual GameApi& game() = 0;
    virtual ItemApi& items() = 0;
    virtual HttpApi& http() = 0;
    virtual LanguageApi& language() = 0;
    virtual MessageApi& messages() = 0;
    virtual NetworkApi& network() = 0;
    /// The prefs outlive a game.
    virtual PrefsApi& prefs() = 0;
    virtual SoundApi& sounds() = 0;
    virtual UserApi& users() = 0;
    virtual ViewApi& view() = 0;
    virtual WindowApi& windows() = 0;
};

} // namespace client
} // namespace gamelayer::host
