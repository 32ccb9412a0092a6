#pragma once

#include <optional>
#include <string_view>

#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::host::client {
class PlayerEntity;
}

namespace gamelayer::client {

class BasePlayer;

/// What a watcher sees in place of the ordinary interface: it keeps the camera on the player whom he follows, and
/// lets him roam, join or quit. Once it is shown, it stays, with the UI lock on, until the game ends.
class UIFriendFollow final : public IGUILayout {
public:
    using IGUILayout::IGUILayout;

    void onShow(const ShowParams& followedName) override;
    void onTick(Millis frameTime) override;
    /// Undoes what following did to the prefs, which outlive the game.
    void restorePrefs();

private:
    using PlayerEntity = host::client::PlayerEntity;
    /// The numbers are part of the camera images' names.
    enum class Camera { Follow = 2, Free = 3 };

    void onLoad() override;
    void registerHandlers();

    /// The server may name the player before he is in sight, so the lookup is repeated.
    void lookForFollowed(UserId userId, int attemptsLeft);
    void onIntoFollowMode(const BasePlayer& player);
    void hideOrdinaryInterface();
    void setLock(bool on);

    void onCameraChange(Camera chosen);
    void checkMoveControlVisible(bool isFlying) const;
    static void onPlayerMouseMoving(PlayerEntity& own, const PlayerEntity& followed, Millis frameTime);

    void onJoin();
    void onJoinGameStatus(std::string_view status);
    void onQuit();

    bool isFreePerspective() const { return camera == Camera::Free; }

    /// The followed player; none until follow mode has begun.
    std::optional<UserId> followerId;
    Camera camera = Camera::Follow;
    bool isJoinLocked = false;
    std::optional<bool> formerRenderHeadText;

    Button btnJoin;
    StaticText stFree, stFollow, stFollowedName, stTip;
    StaticImage siTip, siCamera;
    Window control, flyingControls, jumpControls, fly, poleControl, poleControlMove;
};

} // namespace gamelayer::client
