/*
 * Lets the user watch another player, with a camera that either follows that player or moves
 * freely. An `IntoFollowMode` message starts a repeated lookup; once the player is found,
 * `onIntoFollowMode` hides the ordinary interface, shows this screen and sets the UI lock. From
 * then on `onTick` chooses the viewed entity and the visible controls from `followerId` and
 * `camera`. The lock has to be off whenever a screen is to open, so the methods here lift it and
 * set it again around that.
 */
#include "engine_client/ui/layout/UIFriendFollow.h"

#include <cmath>

#include "engine_base/util/NumberUtil.h"
#include "engine_client/Game.h"
#include "engine_client/data/BasePlayer.h"
#include "engine_client/manager/PlayerManager.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/ui/layout/CustomDialog.h"
#include "engine_client/ui/layout/UIFriendsFollowTip.h"
#include "engine_client/util/ClientHelper.h"
#include "engine_client/util/Lang.h"
#include "host/PrefsApi.h"
#include "host/client/ClientHostApi.h"
#include "host/client/GameApi.h"
#include "host/client/ViewApi.h"

namespace gamelayer::client {
namespace {

constexpr std::string_view headTextPref = "RenderHeadText";
constexpr int lookupAttempts = 120;
constexpr Millis lookupInterval = 250ms;
constexpr Millis joinLockTime = 6s;
constexpr double eyeHeight = 1.62;
constexpr double fullTurn = 360;
constexpr double degreesPerSecond = 360;

/// One step from `own` in the direction of `difference`, or the target itself if that is nearer.
double turn(double own, double target, double difference, double step) {
    // Beyond the nearness test, `difference` gives only the direction. With a step of 6, going
    // from 10 to 90 yields 16, while going from 10 to 14 lands on 14 and does not overshoot.
    return difference == 0 || std::abs(difference) < step ? target : own + std::copysign(step, difference);
}

/// The language key of why the room cannot be joined; none if it can.
std::optional<std::string_view> refusalOf(std::string_view status) {
    if (status == "full") return "gui.lang.server.full.cannot.join.game";
    if (status == "onlyWatch" || status == "gameStart" || status == "privateParty") {
        return "gui.lang.cannot.join.game.in.this.mode";
    }
    // A status not listed above, even an unknown one, counts as joinable.
    return std::nullopt;
}

} // namespace

void UIFriendFollow::onLoad() {
    btnJoin = getChildWindow<Button>("FriendsFollow-Join");
    stFree = getChildWindow<StaticText>("FriendsFollow-Camera-Info-Text1");
    stFollow = getChildWindow<StaticText>("FriendsFollow-Camera-Info-Text2");
    stFollowedName = getChildWindow<StaticText>("FriendsFollow-Camera-Info-Text3");
    siCamera = getChildWindow<StaticImage>("FriendsFollow-Camera-Image");
    siTip = getChildWindow<StaticImage>("FriendsFollow-Tip-Bg");
    stTip = getChildWindow<StaticText>("FriendsFollow-Tip-Text");

    control = getChildWindow("Main-Control");
    flyingControls = getChildWindow("Main-FlyingControls");
    jumpControls = getChildWindow("Main-Jump-Controls");
    fly = getChildWindow("Main-Fly");
    poleControl = getChildWindow("Main-PoleControl");
    poleControlMove = getChildWindow("Main-PoleControl-Move");

    btnJoin->SetText(game.lang().getString("gui.lang.joinGame"));
    stFree->SetText(game.lang().getString("gui.lang.free.perspective"));
    stFollow->SetText(game.lang().getString("gui.lang.follow.perspective"));
    registerHandlers();
}

void UIFriendFollow::registerHandlers() {
    onTap(getChildWindow("FriendsFollow-Quit"), [this] { onQuit(); });
    onTap(btnJoin, [this] { onJoin(); });
    onTap(getChildWindow("FriendsFollow-Change-Camera"), [this] {
        game.clientHelper().dataReport("follow_game_switch");
        onCameraChange(isFreePerspective() ? Camera::Follow : Camera::Free);
    });

    registerDataCallBack("IntoFollowMode", [this](Payload& payload) {
        const auto userId = toInt64(payload.text());
        // Text that is not a number is refused here, before any state has changed.
        if (!userId) throw PayloadError("IntoFollowMode names no user");
        lookForFollowed(UserId{*userId}, lookupAttempts);
    });
    registerDataCallBack("JoinGameStatus", [this](Payload& payload) { onJoinGameStatus(payload.text()); });
    registerEvent<host::client::ShowSettingMenuEvent>([this] {
        // With nobody followed the event passes untouched. Otherwise it brings up the question
        // whether to quit, and the handler returns false.
        if (!followerId) return true;
        onQuit();
        return false;
    });
}

// The player may not be known yet, so this asks again every 250 ms. The first of the 120 attempts
// is made at once, which leaves 119 waits, or 29.75 seconds; after that it gives up silently. The
// local player counts as not found, since nobody can follow themselves.
void UIFriendFollow::lookForFollowed(UserId userId, int attemptsLeft) {
    const auto player = game.playerManager().getPlayerByUserId(userId);
    if (player && !player->isLocalPlayer()) {
        onIntoFollowMode(*player);
    } else if (attemptsLeft > 1) {
        after(lookupInterval, [=, this] { lookForFollowed(userId, attemptsLeft - 1); });
    }
}

void UIFriendFollow::onIntoFollowMode(const BasePlayer& player) {
    // Read only on the first entry. A second one would find the false written below, and
    // `restorePrefs` would then put back the wrong value.
    if (!formerRenderHeadText) formerRenderHeadText = game.prefs().getBoolPrefs(headTextPref);
    game.prefs().putBoolPrefs(headTextPref, false);
    hideOrdinaryInterface();
    // That hid this screen too, and the lock from an earlier start would keep it hidden, quit button and all.
    if (followerId) setLock(false);
    // In spite of its name, this holds the user who is being followed.
    followerId = player.userId;
    show(player.getName());
    setLock(true);
}

void UIFriendFollow::hideOrdinaryInterface() {
    GUIManager& manager = game.guiManager();
    manager.hideAllLayout();
    manager.hideAllSubLayout();
    const Window mainControl = manager.getMainControl();
    // The children are hidden one by one and the main control itself stays as it is, so that
    // single children can be shown again.
    for (int index = 0; index < mainControl->GetChildCount(); ++index) {
        mainControl->GetChildByIndex(index)->SetVisible(false);
    }
    manager.getToolBar()->SetVisible(false);
    getChildWindow<Layout>("MiniMap")->SetVisible(false);
}

void UIFriendFollow::setLock(bool on) {
    game.prefs().putBoolPrefs(GUIManager::lockPref, on);
}

void UIFriendFollow::restorePrefs() {
    // Without a value, follow mode was never entered, and neither preference is touched.
    if (!formerRenderHeadText) return;
    setLock(false);
    game.prefs().putBoolPrefs(headTextPref, *formerRenderHeadText);
}

void UIFriendFollow::onShow(const ShowParams& followedName) {
    onCameraChange(Camera::Follow);
    stFollowedName->SetText(followedName.value_or(""));
    // The host shows these two by itself, so they are moved out of view.
    getChildWindow("Main-MoveState")->SetXPosition(relative(99));
    getChildWindow("Main-Watch-Battle-Tip")->SetXPosition(relative(98));
}

void UIFriendFollow::onCameraChange(Camera chosen) {
    using PersonView = host::client::ViewApi::PersonView;
    camera = chosen;
    // The image name ends in the number of the enumerator, so reordering `Camera` would change the
    // pictures.
    siCamera->SetImage("set:friends_follow.json image:perspective_" + toText(static_cast<int>(camera)));
    game.host().view().setPersonView(isFreePerspective() ? PersonView::First : PersonView::ThirdFromBehind);
    stFree->SetVisible(isFreePerspective());
    stFollow->SetVisible(!isFreePerspective());
    stFollowedName->SetVisible(!isFreePerspective());
}

void UIFriendFollow::onTick(Millis frameTime) {
    const auto clientPlayer = game.playerManager().getClientPlayer();
    const auto own = clientPlayer ? clientPlayer->Player : nullptr;
    // Comes before the early return, so the controls are set even while there is no own player;
    // that case counts as not flying.
    checkMoveControlVisible(own && own->getIsFlying());
    if (!own) return;

    host::client::ViewApi& view = game.host().view();
    const auto followedPlayer = followerId ? game.playerManager().getPlayerByUserId(*followerId) : nullptr;
    const auto followed = followedPlayer ? followedPlayer->Player : nullptr;
    // The followed player is looked up anew each tick. While they are missing the view falls back
    // to the own player, and it returns to them once they are found again.
    if (!followed) return view.renderViewEntity(own);

    own->setActorInvisible(true);
    if (isFreePerspective()) return view.renderViewEntity(own);
    // The own player is carried along, 1.62 above the followed position: (10, 64, 5) becomes (10,
    // 65.62, 5). A switch to the free perspective therefore starts from there.
    own->setPosition(VectorUtil::add3(followed->getPosition(), {0, eyeHeight, 0}));
    // While the user moves the mouse, their own looking around is left alone.
    if (!view.isMouseMoving()) onPlayerMouseMoving(*own, *followed, frameTime);
    view.renderViewEntity(followed);
}

void UIFriendFollow::checkMoveControlVisible(bool isFlying) const {
    // In the follow perspective all six are hidden. In the free one the pole replaces the ordinary
    // control, and the flying controls replace the fly and jump ones.
    const bool mayMove = isFreePerspective();
    const bool usePole = game.host().view().usePole();
    control->SetVisible(mayMove && !usePole);
    poleControl->SetVisible(mayMove && usePole);
    poleControlMove->SetVisible(mayMove && usePole);
    fly->SetVisible(mayMove && !isFlying);
    jumpControls->SetVisible(mayMove && !isFlying);
    flyingControls->SetVisible(mayMove && isFlying);
}

// In spite of its name, `onTick` calls this when the mouse is not moving.
void UIFriendFollow::onPlayerMouseMoving(PlayerEntity& own, const PlayerEntity& followed, Millis frameTime) {
    const double step = degreesPerSecond * (frameTime / 1s);
    // The remainder drops whole turns. From 10 to 350 the difference is 340, more than 180, so it
    // becomes -340 and the yaw falls from 10 through 0 instead of climbing the long way.
    double yawDifference = std::fmod(followed.getYaw() - own.getYaw(), fullTurn);
    // The other way round is shorter.
    if (std::abs(yawDifference) > fullTurn / 2) yawDifference = -yawDifference;
    own.setRotationYaw(turn(own.getYaw(), followed.getYaw(), yawDifference, step));
    own.setRotationPitch(turn(own.getPitch(), followed.getPitch(), followed.getPitch() - own.getPitch(), step));
}

void UIFriendFollow::onJoin() {
    if (isJoinLocked || !followerId) return;
    game.clientHelper().dataReport("follow_game_enter");
    game.host().game().followEnterGame(*followerId, game.getGameType());
    // Further taps are ignored for six seconds, so one request is not sent several times.
    isJoinLocked = true;
    after(joinLockTime, [this] { isJoinLocked = false; });
}

void UIFriendFollow::onJoinGameStatus(std::string_view status) {
    const auto refusal = refusalOf(status);
    // Each status sets both tip and button, so a joinable one also undoes an earlier refusal.
    siTip->SetVisible(refusal.has_value());
    btnJoin->SetEnabled(!refusal);
    if (refusal) setFollowTip(siTip, stTip, game.lang().getString(*refusal));
}

void UIFriendFollow::onQuit() {
    // The dialog cannot open under the lock, though it can close.
    setLock(false);
    // The left button gets no listener, so its tap only closes the dialog and the following goes
    // on.
    game.customDialog()
        .builder()
        .setContentText(game.lang().getString("gui.message.exit.game"))
        .setLeftText("gui.cancel")
        .setRightText("gui.sure")
        .setRightClickListener(whileAlive([this] {
            game.clientHelper().dataReport("follow_quit_watch");
            game.facade().exitGame();
        }))
        .show();
    // Set again at once and not after the answer, since `show` does not wait for one.
    setLock(true);
}

} // namespace gamelayer::client
