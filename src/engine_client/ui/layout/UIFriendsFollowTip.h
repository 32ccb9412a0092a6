#pragma once

#include <string_view>

#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::client {

/// Sets the text of one of follow mode's tips, and makes the frame around it wide enough.
void setFollowTip(const Window& frame, const StaticText& label, std::string_view text);

/// Tells a player for a moment that a friend has begun to watch him, or has joined his game.
class UIFriendsFollowTip final : public IGUILayout {
public:
    using IGUILayout::IGUILayout;

    void onShow(const ShowParams& params) override;

private:
    void onLoad() override;
    bool isIgnoreLock() const override { return true; }
    void onGetFollowerInfo(std::string_view userName, std::string_view textKey);

    StaticText stText;
    TimerKey hideTimer;
};

} // namespace gamelayer::client
