/*
 * Plays animations from a small XML file on the MiniMap window and checks, step by step, what they
 * do to it and when they call back. The file is written before the game starts, since it is read
 * during the start. After that, play() begins an animation by name and step() advances the game by
 * one update interval of 50 ms, so the expected values can be counted in steps.
 */
#include "engine_client/ui/GuiTest.h"
#include "engine_client/ui/anim/GUIAnimManager.h"

namespace gamelayer::client {
namespace {

using namespace testing;

// The log gives the row of an unusable part, counted from the xml declaration, so a row added or
// removed here shifts the 17 and 18 expected in the last test. A move lists both relative parts
// before both pixel parts: "1,0.5,100,50" ends at x {1, 100} and y {0.5, 50}.
constexpr std::string_view animations = R"(<?xml version="1.0"?>
<guiAnims sync="true">
  <guiAnim animName="fade"><subAnim animType="alpha" time="1000" alphaStart="1" alphaEnd="0"/></guiAnim>
  <guiAnim animName="fade"><subAnim animType="alpha" time="50" alphaStart="1" alphaEnd="1"/></guiAnim>
  <guiAnim animName="quickFade" sync="1"><subAnim animType="alpha" time="300" alphaStart="1" alphaEnd="0"/></guiAnim>
  <guiAnim animName="still" sync="true"><subAnim animType="scale" time="500" scaleStart="2" scaleEnd="2"/></guiAnim>
  <guiAnim animName="sequence" sync="false">
    <subAnim animType="move" time="100" moveStart="0,0,0,0" moveEnd="0,0,10,0"/>
    <subAnim animType="move" time="75" moveStart="0,0,10,0" moveEnd="0,0,30,0"/>
  </guiAnim>
  <guiAnim animName="together" sync="true">
    <subAnim animType="move" time="200" moveStart="0,0,0,0" moveEnd="1,0.5,100,50"/>
    <subAnim animType="scale" time="400" scaleStart="1" scaleEnd="3"/>
  </guiAnim>
  <guiAnim animName="empty">
    <subAnim animType="spin" time="100"/>
    <subAnim animType="alpha" time="0" alphaStart="0" alphaEnd="1"/>
    <subAnim animType="move" time="100" moveStart="0,0" moveEnd="0,0,1,1"/>
  </guiAnim>
</guiAnims>)";

class Animations : public GuiTest {
protected:
    void SetUp() override {
        files.write("map/guiAnim/guiAnim.xml", animations);
        startGame();
        // These frames carry no time, so the first step of a test is still one whole interval.
        rig.frame(0ms);
        rig.frame(0ms);
    }

    void play(std::string_view name, std::function<void()> callBack = {}) {
        rig.game().guiAnimManager().playGUIAnim(map().handle(), name, std::move(callBack));
    }
    void step() { rig.frame(GUIAnimManager::getUpdateTime()); }
    standin::client::Node& map() const { return windows["MiniMap"]; }
};

// The first of the two "fade" entries wins, or the callback would come far sooner. "still" ends at
// its first step because its start and end are equal. "empty" has no usable part left but still
// calls back, while an unknown name does not.
TEST_F(Animations, EachCallsBackOnceAtItsLastStep) {
    // "fade" is a sequence, and so calls back one step after its twentieth; rounding gives "quickFade" a seventh.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"fade", {21}},    {"quickFade", {7}}, {"still", {1}}, {"sequence", {5}},
        {"together", {8}}, {"empty", {1}},     {"unknown", {}}};
    for (const auto& [name, expected] : cases) {
        // The callback reads this counter by reference, so a call made inside play() itself would
        // be recorded as 0.
        int tick = 0;
        std::vector<int> calledAt;
        play(name, [&] { calledAt.push_back(tick); });
        for (tick = 1; tick <= 30; ++tick) step();
        EXPECT_EQ(calledAt, expected) << name;
    }
    // The extra step that rounding causes must not push alpha below its end value.
    EXPECT_THAT(numbers("SetAlpha", 1), Each(Ge(0)));
    EXPECT_EQ(map().alpha, 0);
}

TEST_F(Animations, AMoveStopsAtItsEndBesideALongerPart) {
    play("together");
    std::vector<Dim> heights;
    for (int tick = 1; tick <= 5; ++tick) {
        step();
        heights.push_back(map().y);
    }
    EXPECT_THAT(heights, ElementsAre(Dim{0.125, 12.5}, Dim{0.25, 25}, Dim{0.375, 37.5}, Dim{0.5, 50}, Dim{0.5, 50}));
    // One long frame makes up for the three steps of scaling that are left.
    rig.frame(1s);
    EXPECT_EQ(map().x, (Dim{1, 100}));
    EXPECT_EQ(map().scale, (Vector3{3, 3, 3}));
}

TEST_F(Animations, ACallbackMayStartTheNextWhichWaitsForItsOwnStep) {
    play("still", [&] { play("sequence"); });
    std::vector<double> places;
    for (int tick = 1; tick <= 5; ++tick) {
        step();
        places.push_back(map().x.offset);
    }
    // The first step belongs to "still". The second part of "sequence" lasts 75 ms, which is
    // rounded up to two steps, so it moves by 10 each time, from 10 to 20 to 30.
    EXPECT_THAT(places, ElementsAre(0, 5, 10, 20, 30));
}

TEST_F(Animations, OutliveTheirWindowButNotTheirGame) {
    int calls = 0;
    play("together", [&] { ++calls; });
    play("fade", [&] { calls += 10; });
    rig.game().guiManager().destroyGUIWindow(map().handle());
    // Half a second covers the eight steps of "together" but not the 21 of "fade", which is
    // dropped with the game. Had it survived, the sum would be 11.
    rig.frame(500ms);
    rig.destroyGame();
    startGame();
    rig.run(2s);
    EXPECT_EQ(calls, 1);
}

TEST_F(Animations, UnusablePartsAndAMissingFileAreLogged) {
    EXPECT_THAT(rig.logLines(), IsSupersetOf({AllOf(HasSubstr("guiAnim.xml:17:"), HasSubstr("a time above 0")),
                                              AllOf(HasSubstr("guiAnim.xml:18:"), HasSubstr("moveStart"))}));
    rig.destroyGame();
    rig.startGame(gameType);
    EXPECT_THAT(rig.logLines(), Contains("[Error] FileUtil.getConfigFromXml guiAnim/guiAnim.xml failed"));
}

} // namespace
} // namespace gamelayer::client
