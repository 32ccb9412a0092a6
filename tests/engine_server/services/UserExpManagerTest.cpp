/*
 * Checks how play time turns into experience, what the player is shown of it and what is uploaded.
 * A player's account is read at login, each minute brings a provisional gain, and addUserExp makes
 * the round's gain final. The shown results come from the recorded calls and the uploads from the
 * platform's requests, so clearing the trace between steps does not lose an upload.
 */
#include "engine_server/RewardManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/services/ServiceTest.h"
#include "standin/platform/ExperienceService.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;
using standin::ExperienceService;
using standin::WebFault;

std::vector<std::string> uploads(const Rig& game) {
    return column(postedEntries(game, "/games/records"), "experienceGet");
}

struct Experience : Test {
    Playtest game{noRules};
    UserExpManager& experience = game.room().userExpManager();
    ExperienceService& service = game.platform.service<ExperienceService>();

    /// The results shown since the last call: (user, level, level after, gain, exp, exp after, average, status).
    std::vector<std::string> shown() {
        std::vector<std::string> results = game.callTexts({"sendAppExpResult"});
        // Cuts off the text before the bracket, so that just the arguments are compared.
        for (std::string& result : results) result.erase(0, result.find('('));
        game.trace.clear();
        return results;
    }
};

TEST_F(Experience, AFinalGainReplacesTheProvisionalOneAndLaterRoundsAddToIt) {
    // The account must be set before the join, because login reads it.
    service.account(UserId{1001}) = {.level = 1, .experience = 70};
    const Actor ann = game.join();
    EXPECT_THAT(shown(), ElementsAre("(1001, 1, 1, 0, 70, 70, 100, 0)"));
    game.run(58s);
    EXPECT_THAT(shown(), IsEmpty());
    game.run(61s);
    EXPECT_THAT(shown(), ElementsAre("(1001, 1, 1, 10, 70, 80, 100, 1)", "(1001, 1, 1, 20, 70, 90, 100, 1)"));
    EXPECT_THAT(uploads(game), IsEmpty());

    experience.addUserExp(ann.userId(), true, 2);
    // The second call changes nothing. The win adds 20 % to the provisional 20, which makes 24 and
    // not 20 + 24.
    experience.addUserExp(ann.userId(), true, 2);
    game.run(61s);
    EXPECT_THAT(shown(), ElementsAre("(1001, 1, 1, 24, 70, 94, 100, 1)"));
    EXPECT_THAT(postedEntries(game, "/games/records"),
                IsJson(R"([{"userId":1001,"experienceGet":24,"gameId":"g1000"}])"));

    // He is the round's only player, and so wins among one camp.
    game.room().rewardManager().startGame();
    game.run(59s);
    experience.addUserExp(ann.userId(), true);
    ann.leave();
    game.run(1s);
    // The shown gain runs over both rounds: 24 + 20 provisional, then 24 + 22 final, a win of 10 %
    // on 20. Since level 1 ends at 100, 70 + 46 leaves 16 in level 2. Uploads carry each round's
    // own gain.
    EXPECT_THAT(shown(), ElementsAre("(1001, 1, 2, 44, 70, 14, 150, 1)", "(1001, 1, 2, 46, 70, 16, 150, 1)"));
    EXPECT_THAT(uploads(game), ElementsAre("24", "22"));
}

TEST_F(Experience, ASecondLoginBringsNoSecondGain) {
    const Actor ann = game.join();
    experience.addUserExp(ann.userId(), false);
    // A new login does not lift this mark, unlike the one for rewards.
    ann.reconnect();
    experience.addUserExp(ann.userId(), false);
    game.run(2min);
    ann.leave();

    EXPECT_THAT(uploads(game), ElementsAre("10"));
}

TEST_F(Experience, ALeaverUploadsHisProvisionalGainAtOnceIfHeHasOne) {
    auto [ann, bob] = game.join<2>();
    game.run(58s);
    // Ann leaves before her first minute is credited and uploads nothing. Bob leaves a second
    // later with his 10.
    ann.leave();
    game.run(1s);
    bob.leave();

    EXPECT_THAT(postedEntries(game, "/games/records"),
                IsJson(R"([{"userId":1002,"experienceGet":10,"gameId":"g1000"}])"));
}

TEST_F(Experience, TheDayTheTopLevelAndAnOldClientSetLimits) {
    // A day's limit is 1000, so the first user can still gain 2, the second nothing. The third is
    // at the top level.
    service.account(UserId{1001}).expGetToday = 998;
    service.account(UserId{1002}).expGetToday = 1000;
    service.account(UserId{1003}).level = 10;
    game.join<3>();
    joinWithClientInfo(game, R"({"version_code":999})");
    joinWithClientInfo(game, R"({"version_code":"new"})");
    // Set just before the last join, so that it meets that user's account request.
    game.platform.fail("/user/exp", WebFault::code(2));
    game.join();
    EXPECT_THAT(shown(), ElementsAre("(1001, 1, 1, 0, 0, 0, 100, 0)", "(1002, 1, 1, 0, 0, 0, 100, 2)",
                                     "(1003, 10, 10, 0, 0, 0, 1000, 0)"));

    for (const Actor& actor : game.actors()) experience.addUserExp(actor.userId(), false);
    game.run(1s);
    EXPECT_THAT(shown(), ElementsAre("(1001, 1, 1, 2, 0, 2, 100, 2)"));
    EXPECT_THAT(uploads(game), ElementsAre("2"));
}

TEST(ExperienceRule, WithoutOneNothingIsAskedShownOrUploaded) {
    for (const WebFault& reply : {WebFault::text(""), replyWith(R"({"needSettle":false})"), replyWith("[7]")}) {
        SCOPED_TRACE(*reply.reply);
        // The rule is requested while the game is built, so its reply must be prepared before
        // that.
        Playtest game{noRules, {.prepare = [&](Rig& rig) { rig.platform.fail("/settlement/rule", reply); }}};
        const Actor ann = game.join();
        game.run(61s);
        game.room().userExpManager().addUserExp(ann.userId(), true);
        game.run(1s);

        // The one request is for the rule itself; no account is read and no gain uploaded.
        EXPECT_THAT(game.platform.requests("/inner/activity/"), SizeIs(1));
        EXPECT_THAT(game.calls("sendAppExpResult"), IsEmpty());
    }
}

} // namespace
} // namespace gamelayer::server
