#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

enum class FollowEnterType { None = 0, Play = 1, Watch = 2 };

/// What the room service told the host of a user whom it sends here.
struct UserAttr {
    UserId userId;
    std::string requestId;
    std::string name;
    /// 0 if the room assigned none.
    int team = 0;
    int vip = 0;
    FollowEnterType followEnterType = FollowEnterType::None;
    /// The friend whom he follows.
    UserId targetUserId;
    /// 0 if unknown.
    int regionId = 0;
    std::string picUrl;
    std::string lang;
    std::string country;
};

/// The host's link to the room service.
class RoomManagerApi {
public:
    virtual ~RoomManagerApi() = default;
    /// None for a user who was not announced.
    virtual std::optional<UserAttr> getUserAttrInfo(UserId user) const = 0;
    /// Frees the place of a user who was announced and is not here.
    virtual void sendUserOut(UserId user, std::string_view requestId) = 0;

    bool isUserAttrExisted(UserId user) const { return getUserAttrInfo(user).has_value(); }
};

/// The room service announces a user, before he connects.
struct PlayerDynamicAttrEvent : HostEvent<void(const UserAttr&)> {
    static constexpr std::string_view name = "PlayerDynamicAttrEvent";
};

enum class RoomGameStatus { RUNNING = 2, SERVER_QUITTING = 5, PREPARING = 7, STARTED = 8, STARTED_CAN_ENTER = 10 };

/// The room service sees the room in a new status.
struct GameStatusChangeEvent : HostEvent<void(RoomGameStatus)> {
    static constexpr std::string_view name = "GameStatusChangeEvent";
};

/// A JSON message from the room service.
struct ReceiveRoomCommonMsgEvent : HostEvent<void(std::string_view text)> {
    static constexpr std::string_view name = "ReceiveRoomCommonMsgEvent";
};

} // namespace gamelayer::host
