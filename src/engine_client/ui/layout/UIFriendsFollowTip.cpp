/*
 * Turns two data callbacks, one for a watcher and one for a friend who joins, into a tip that goes
 * away at a tap or after ten seconds. Both fill the same label and share one hide timer.
 */
#include "engine_client/ui/layout/UIFriendsFollowTip.h"

#include <algorithm>

#include "engine_base/util/StringUtil.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {
namespace {

constexpr Millis showTime = 10s;
constexpr double textMargin = 30;
constexpr double leastWidth = 450;

} // namespace

void setFollowTip(const Window& frame, const StaticText& label, std::string_view text) {
    // The width is the text's extent plus 30, but at least 450: an extent of 400 gives 450, and
    // one of 500 gives 530.
    frame->SetWidth(pixels(std::max(label->GetTextExtent(text) + textMargin, leastWidth)));
    label->SetText(text);
}

void UIFriendsFollowTip::onLoad() {
    stText = getChildWindow<StaticText>("FriendsFollowTip-Text");
    onTap(getChildWindow("FriendsFollowTip-Close"), [this] {
        game.timer().cancel(hideTimer);
        hide();
    });
    registerDataCallBack("WatcherInfo",
                         [this](Payload& payload) { onGetFollowerInfo(payload.text(), "user_watch_game"); });
    registerDataCallBack("FollowerInfo",
                         [this](Payload& payload) { onGetFollowerInfo(payload.text(), "user_follow_join_game"); });
}

void UIFriendsFollowTip::onGetFollowerInfo(std::string_view userName, std::string_view textKey) {
    setFollowTip(root, stText, StringUtil::replaceAll(game.lang().getString(textKey), "{}", userName));
    show();
}

void UIFriendsFollowTip::onShow(const ShowParams& /*params*/) {
    // Without this, the timer of an earlier tip could hide a newer one too soon.
    game.timer().cancel(hideTimer);
    hideTimer = after(showTime, [this] { hide(); });
}

} // namespace gamelayer::client
