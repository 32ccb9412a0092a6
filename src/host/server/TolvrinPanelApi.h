#pragma once

#include <string_view>
#include <vector>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// So many of an item, as the exploration's panels show them.
struct TolvrinCommon {
    int itemId = 0;
    int num = 0;
    friend bool operator==(const TolvrinCommon&, const TolvrinCommon&) = default;
};

/// The panels of the exploration rounds. Optional.
class TolvrinPanelApi {
public:
    static constexpr std::string_view subjectName = "TolvrinPanelApi";

    virtual ~TolvrinPanelApi() = default;
    /// Shows the player his haul, a JSON text `{"item_list": [...]}`, or hides it.
    virtual void showTolvrinExItem(Rakssid player, bool isShown, std::string_view json) = 0;
    /// Shows the player what he holds: `kind` 0 for a tool with its durability left, 1 for anything else; or hides it.
    virtual void showTolvrinExCurrentItemInfo(Rakssid player, bool isShown, std::string_view description, int kind,
                                              int durability) = 0;
    /// Shows everybody the task panel, a JSON text, or hides it. A hand-in raises `TolvrinerExTaskFinishEvent`.
    virtual void showTolvrinExTask(bool isShown, std::string_view json) = 0;
    /// Shows everybody one figure of the panel: kind 1 is the seconds of play left, kind 3 the chests still to find.
    virtual void showTolvrinExTip(int kind, int value) = 0;
    /// Shows the player what he has just gained; it gives him nothing.
    virtual void sendTolvrinGain(Rakssid player, const std::vector<TolvrinCommon>& goods) = 0;
};

/// A player asks to begin the round.
struct TolvrinerExBeginEvent : HostEvent<void(Rakssid)> {
    static constexpr std::string_view name = "TolvrinerExBeginEvent";
};

/// A player hands in so many of that item on the task panel. The host takes nothing from him: the layer does.
struct TolvrinerExTaskFinishEvent : HostEvent<void(Rakssid, int itemId, int itemNum)> {
    static constexpr std::string_view name = "TolvrinerExTaskFinishEvent";
};

} // namespace gamelayer::host
