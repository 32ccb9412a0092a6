/*
 * Follows another player on a simulated client and checks the view, the controls, the join button
 * and the notices. Server messages such as IntoFollowMode and JoinGameStatus start or change
 * things, and the tests then run frames or simulated time before they look at windows, entities
 * and recorded calls. The fixture starts a game in its constructor, so each test begins inside
 * one.
 */
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;

// The id must stay 2, because the tests name this player by the text "2" in their messages.
const standin::client::Identity ann{UserId{2}, "Ann"};

class FollowMode : public ClientTest {
protected:
    FollowMode() { startGame(); }

    // The entity is spawned before the message, so following can begin at once instead of waiting
    // for it. It is returned so that a test can turn it.
    std::shared_ptr<standin::client::Player> followAnn() {
        auto entity = rig.host().game().spawnPlayer(ann);
        rig.receive("IntoFollowMode", "2");
        return entity;
    }
    standin::client::Player& own() { return *rig.host().game().player(rig.userId()); }
    // Frames run first so that a change made just before takes effect. The names come back in the
    // fixed order of the list below, which lets callers compare with ElementsAre.
    std::vector<std::string> shownControls() {
        rig.runFrames();
        std::vector<std::string> shown;
        for (const std::string name :
             {"Control", "PoleControl", "PoleControl-Move", "Jump-Controls", "Fly", "FlyingControls"}) {
            if (windows.isShown("Main-" + name)) shown.push_back(name);
        }
        return shown;
    }

    standin::client::Windows& windows = rig.windows();
    standin::client::Device& view = rig.host().view();
};

// A message naming the own user has no effect. Player 3 appears after 31 seconds, too late, and is
// not followed. Ann appears after 29 seconds, inside the limit, and following starts within the
// next 300 ms.
TEST_F(FollowMode, WaitsHalfAMinuteForAnotherPlayerToComeIntoSight) {
    rig.receive("IntoFollowMode", rig.userId().text());
    rig.receive("IntoFollowMode", "3");
    rig.run(31s);
    rig.host().game().spawnPlayer({UserId{3}, "late"});
    rig.receive("IntoFollowMode", "2");
    rig.run(29s);
    EXPECT_FALSE(windows.isShown("FriendsFollow"));
    // Merely waiting for a player does not yet block the setting menu.
    EXPECT_TRUE(rig.raise<host::client::ShowSettingMenuEvent>());

    rig.host().game().spawnPlayer(ann);
    rig.run(300ms);
    EXPECT_THAT(windows.shownTexts("FriendsFollow"), UnorderedElementsAre("Join", "Following", "Ann"));
    EXPECT_EQ(windows["Main-MoveState"].x.scale, 99);
}

// One turn a second is 360 degrees, so a frame of 16 ms allows 5.76. From 10 to 350 the shorter
// way leads down through 0, hence 4.24, and from 350 to 10 it leads up to 355.76. From 17.28 to 20
// only 2.72 are left, less than a step, so the view lands on the target.
TEST_F(FollowMode, TheViewTurnsTheShorterWayAtOneTurnASecond) {
    struct Case {
        double own, followed, afterOneFrame;
    };
    const auto followed = followAnn();
    for (const Case& each : {Case{0, 20, 5.76},
                             {0, -20, -5.76},
                             {17.28, 20, 20},
                             {10, 350, 4.24},
                             {350, 10, 355.76},
                             {-9, 350, -14.76},
                             {-11, 350, 350}}) {
        own().yaw = each.own;
        followed->yaw = each.followed;
        rig.frame(16ms);
        EXPECT_NEAR(own().yaw, each.afterOneFrame, 1e-9) << each.own << " to " << each.followed;
    }

    // Pitch does not wrap as yaw does: it heads straight for -200, although going round the other
    // way would be only 160 degrees.
    followed->pitch = -200;
    rig.frame(16ms);
    EXPECT_NEAR(own().pitch, -5.76, 1e-9);
    // While the player drags the view, following leaves the angle alone, so the second frame adds
    // nothing.
    view.isDraggingView = true;
    rig.frame(16ms);
    EXPECT_NEAR(own().pitch, -5.76, 1e-9);
}

TEST_F(FollowMode, OnlyTheFreeCameraShowsTheControlsThatThePlayerUses) {
    followAnn();
    EXPECT_THAT(shownControls(), IsEmpty());

    windows.tap("FriendsFollow-Change-Camera");
    EXPECT_THAT(shownControls(), ElementsAre("Control", "Jump-Controls", "Fly"));
    // Both flags change what the free camera shows: a joystick swaps Control for the two pole
    // controls, and flying swaps the jump controls and Fly for FlyingControls.
    view.hasJoystick = own().isFlying = true;
    EXPECT_THAT(shownControls(), ElementsAre("PoleControl", "PoleControl-Move", "FlyingControls"));

    windows.tap("FriendsFollow-Change-Camera");
    EXPECT_THAT(shownControls(), IsEmpty());
    EXPECT_EQ(windows["FriendsFollow-Camera-Image"].image, "set:friends_follow.json image:perspective_2");
}

// The followed player is remembered by user id, not by entity. After a death the view goes back to
// the own player, and a newly spawned entity with the same id is picked up without another
// message.
TEST_F(FollowMode, TheViewFallsBackWhileTheFollowedPlayerHasNoEntity) {
    followAnn();
    rig.host().game().killPlayer(ann.userId);
    rig.runFrames();
    EXPECT_EQ(view.viewedUser, rig.userId());

    rig.host().game().logOutPlayer(ann.userId);
    rig.runFrames();
    rig.host().game().spawnPlayer(ann);
    rig.runFrames();
    EXPECT_EQ(view.viewedUser, ann.userId);
}

TEST_F(FollowMode, JoinAsksAtMostOnceInSixSeconds) {
    // With no leave handler the current game goes on, so the later presses still find their
    // window.
    rig.host().game().onLeave = nullptr;
    followAnn();
    // The presses come at 0, 4 and 8 seconds. The second falls inside the six seconds and is
    // ignored, the third does not, which makes two requests and two reports.
    for (int press = 0; press < 3; ++press) {
        windows.tap("FriendsFollow-Join");
        rig.run(4s);
    }

    EXPECT_THAT(rig.calls("followEnterGame"), AllOf(SizeIs(2), Each(Call(R"(followEnterGame(2, "g9001"))"))));
    EXPECT_THAT(rig.calls("dataReport"), AllOf(SizeIs(2), Each(Call(R"(dataReport("follow_game_enter", ""))"))));
}

TEST_F(FollowMode, TheJoinStatusSaysWhyJoiningIsNotPossible) {
    followAnn();
    const std::string notNow = "You cannot join this game now";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"full", {"The room is full"}}, {"normal", {}},    {"onlyWatch", {notNow}}, {"gameStart", {notNow}},
        {"privateParty", {notNow}},     {"unheard of", {}}};
    // All statuses arrive in one game, so each has to undo the one before: normal must clear the
    // tip of full and enable the button again.
    for (const auto& [status, tip] : cases) {
        rig.receive("JoinGameStatus", status);
        EXPECT_EQ(windows.shownTexts("FriendsFollow-Tip-Bg"), tip) << status;
        EXPECT_EQ(windows["FriendsFollow-Join"].enabled, tip.empty()) << status;
    }
}

// Starting to follow changes prefs and keeps the old values. A second start must not keep the
// changed values as the old ones, or they could not be restored. Both values are tried because one
// alone might match by chance what follow mode sets.
TEST_F(FollowMode, ASecondStartKeepsTheScreenAndThePrefsToGoBackTo) {
    for (const bool hadHeadText : {true, false}) {
        rig.host().prefs().putBoolPrefs("RenderHeadText", hadHeadText);
        followAnn();
        followAnn();
        EXPECT_TRUE(windows.tap("FriendsFollow-Quit"));
        // The left button only closes the dialog: following continues, as the lock that is still
        // set shows.
        EXPECT_TRUE(windows.tap("CustomDialog-Left-Button"));
        EXPECT_FALSE(windows.isShown("CustomDialog"));
        EXPECT_TRUE(rig.host().prefs().getBoolPrefs("LockUIShowAndHide"));

        rig.destroyGame();
        startGame();
        EXPECT_EQ(rig.host().prefs().getBoolPrefs("RenderHeadText"), hadHeadText);
        EXPECT_FALSE(rig.host().prefs().getBoolPrefs("LockUIShowAndHide"));
    }
}

// The name contains format marks and must appear as it is. The second notice comes after 9 seconds
// and is gone one second later, since the ten seconds still count from the first.
TEST_F(FollowMode, ASecondNoticeReplacesTheTipsTextButNotItsTime) {
    rig.receive("WatcherInfo", "%s{}");
    EXPECT_THAT(windows.shownTexts("FriendsFollowTip"), ElementsAre("%s{} is watching you"));
    EXPECT_EQ(windows["FriendsFollowTip"].GetPixelSize().x, 450);

    rig.run(9s);
    rig.receive("FollowerInfo", std::string(29, 'x'));
    EXPECT_THAT(windows.shownTexts("FriendsFollowTip"), ElementsAre(EndsWith("x has joined your game")));
    // The text has 29 letters from the name and 21 characters from the sentence, together the 50
    // used here.
    EXPECT_EQ(windows["FriendsFollowTip"].GetPixelSize().x, 50 * standin::client::Node::characterWidth + 30);
    rig.run(1s);
    EXPECT_FALSE(windows.isShown("FriendsFollowTip"));
}

// Following hides the first tip after 5 seconds. If its timer went on, it would close the second
// tip after 5 more; the tap at 9 seconds shows that the new tip is still there.
TEST_F(FollowMode, ATipThatWasHiddenEarlyGetsItsFullTimeAgainEvenUnderTheLock) {
    rig.receive("WatcherInfo", "Bob");
    rig.run(5s);
    followAnn();
    EXPECT_FALSE(windows.isShown("FriendsFollowTip"));

    rig.receive("WatcherInfo", "Cy");
    rig.run(9s);
    EXPECT_TRUE(windows.tap("FriendsFollowTip-Close"));
    EXPECT_FALSE(windows.isShown("FriendsFollowTip"));
}

} // namespace
} // namespace gamelayer::client
