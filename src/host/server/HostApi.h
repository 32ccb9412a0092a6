#pragma once

#include "host/Subjects.h"

namespace gamelayer::host {

class AnalyticsApi;
class EngineApi;
class HttpApi;
class ItemApi;
class MatchApi;
class MessageApi;
class NetworkApi;
class PlatformApi;
class PlayerApi;
class PrefsApi;
class RoomManagerApi;
class ServerApi;
class ShopApi;
class SoundApi;
class TimerApi;

/// What an engine implements on a game server, by subject. Every server has the subjects below; the ones that only
/// some modes need are handed over with `offer`. All of it must outlive the room.
class HostApi : public Subjects {
public:
    virtual ~HostApi() = default;

    virtual AnalyticsApi& analytics() = 0;
    virtual EngineApi& engine() = 0;
    virtual HttpApi& http() = 0;
    virtual ItemApi& items() = 0;
    virtual MatchApi& match() = 0;
    virtual MessageApi& messages() = 0;
    virtual NetworkApi& network() = 0;
    virtual PlatformApi& platform() = 0;
    virtual PlayerApi& players() = 0;
    virtual PrefsApi& prefs() = 0;
    virtual RoomManagerApi& roomManager() = 0;
    virtual ServerApi& server() = 0;
    virtual ShopApi& shop() = 0;
    virtual SoundApi& sounds() = 0;
    virtual TimerApi& timers() = 0;
};

} // namespace gamelayer::host
