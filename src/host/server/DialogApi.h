#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// Dialogs that ask a player to confirm. The answer comes later as an event that carries the `extra` text back
/// unchanged, never inside the call, and may never come. Optional.
class DialogApi {
public:
    static constexpr std::string_view subjectName = "DialogApi";

    virtual ~DialogApi() = default;
    /// Asks him to confirm a text shown as it is. The answer is `CustomTipMsgEvent`.
    virtual void sendCustomTip(Rakssid player, std::string_view text, std::string_view extra) = 0;
    /// Asks him to confirm paying so much of that currency, with a text of the client's language table. The dialog
    /// charges nothing: the answer is `ConsumeTipMsgEvent`, and the layer charges.
    virtual void showConsumeCoinTip(Rakssid player, std::string_view textKey, int coinId, double price,
                                    std::string_view extra) = 0;
};

/// A player answers `sendCustomTip`: `isRight` when he confirmed.
struct CustomTipMsgEvent : HostEvent<void(Rakssid, std::string_view extra, bool isRight)> {
    static constexpr std::string_view name = "CustomTipMsgEvent";
};

/// A player answers `showConsumeCoinTip`: `isRight` when he agreed to pay.
struct ConsumeTipMsgEvent : HostEvent<void(Rakssid, std::string_view extra, bool isRight)> {
    static constexpr std::string_view name = "ConsumeTipMsgEvent";
};

} // namespace gamelayer::host
