#pragma once

#include <string_view>

#include "engine_base/Ids.h"

namespace gamelayer::host {

/// A text of the client's language table.
struct MessageId {
    int number = 0;
    /// For people who read logs and traces; it never travels. It lives as long as the program.
    std::string_view name;
};

enum class DisplayKind { Chat = 0, TopTip = 1, BottomTip = 2, CenterTip = 3, OtherTip = 4, RightTip = 5 };

/// Texts that players see. The target is one connection or `everyone`; an unknown one is ignored.
class MessageApi {
public:
    virtual ~MessageApi() = default;
    /// Shows a text of the language table, filled with the arguments, which are joined by tabs.
    virtual void broadCastMsgByType(Rakssid target, DisplayKind kind, int seconds, MessageId message,
                                    std::string_view args) = 0;
    /// Shows a text unchanged.
    virtual void broadCastMsg(Rakssid target, DisplayKind kind, int seconds, std::string_view text) = 0;
    /// Shows an entry of the kill feed.
    virtual void sendKillMsg(Rakssid target, std::string_view json) = 0;
    /// Shows him that he has got so many of that item; it gives him nothing.
    virtual void notifyGetItem(Rakssid player, int itemId, int itemMeta, int itemNum) = 0;
    /// Shows the killer the notice of his kill or streak: that icon, with that sound, for `stayMs` after an
    /// animation of `animateMs`.
    virtual void notifyKills(Rakssid killer, std::string_view icon, int sound, int stayMs, int animateMs) = 0;
    /// Shows him what a supply gave him: its kind by the host's numbers, its image and how much.
    virtual void sendSupplyTip(Rakssid player, int kind, std::string_view image, double value) = 0;
    /// Shows him that he has got so much of something that is no item, by its image; it gives him nothing.
    virtual void notifyGetGoods(Rakssid player, std::string_view image, double count) = 0;
};

} // namespace gamelayer::host
