#include <optional>

#include <fmt/core.h>

#include "Game/common/rank/RankNpcs.h"
#include "engine_base/value/Field.h"
#include "engine_server/listener/BaseListener.h"
#include "host/server/SortedSetApi.h"
#include "standin/platform/SortedSetStore.h"
#include "support/Playtest.h"

namespace gamelayer::common {
namespace {

using namespace playtest;
using namespace testing;

// The stand-in's clock starts in week 25 of 2021; the week before is 24.
constexpr char thisWeek[] = "g1000.score.week.202125";

/// Boards of the test's own mode, made at its start with those options and entries.
struct Boards {
    // The start callback keeps its own copies of the options and entries. It listens before it
    // asks for the ranks, so that no reply can come unheard. The callbacks also hold `this`, so a
    // `Boards` must stay where it was built.
    explicit Boards(RankNpcOptions options,
                    std::vector<RankBoard> entries = {{.id = 1, .figures = {{}}, .key = "score"}})
        : game{[this, options = std::move(options), entries = std::move(entries)](Room& room) {
              room.baseListener().registerCallBack<host::GameInitEvent>([this, &room, options, entries](const Field&) {
                  boards.emplace(room, options);
                  for (const RankBoard& entry : entries) boards->add(entry);
                  boards->listen();
                  boards->setZExpireat();
                  boards->updateRank();
              });
              room.baseListener().registerCallBack<host::PlayerReadyEvent>([this](BasePlayer& player) {
                  boards->getPlayerRankData(player);
                  return 0;
              });
          }} {}

    // Declared before `game`, whose callbacks fill it: members are built in this order, and the
    // optional must exist by then.
    std::optional<RankNpcConfig> boards;
    Playtest game;
};

TEST(RankNpcs, TheOptionsChooseTheKeysTheirExpiryAndTheListsSize) {
    struct Case {
        RankNpcOptions options;
        std::vector<std::string> expiries;
        std::vector<std::string> ranges;
    };
    // Monday 2021-06-21 00:00 UTC, and a week later; Friday 2021-06-18 00:00 UTC.
    const std::vector<Case> cases{
        {{},
         {"ZExpireat(\"g1000.score.week.202125\", \"1624233600\")",
          "ZExpireat(\"g1000.score.day.2021167\", \"1623974400\")"},
         {"ZRange(\"g1000.score.week.202125\", 0, 49)", "ZRange(\"g1000.score.day.2021167\", 0, 49)"}},
        {{.second = SecondBoard::AllTime, .top = 10},
         {"ZExpireat(\"g1000.score.week.202125\", \"1624233600\")"},
         {"ZRange(\"g1000.score.week.202125\", 0, 9)", "ZRange(\"g1000.score\", 0, 9)"}},
        {{.keyPrefix = "g1032",
          .fixedKey = "score",
          .second = SecondBoard::LastWeek,
          .top = 10,
          .weekExpiryDelay = 604800},
         {"ZExpireat(\"g1032.score.week.202125\", \"1624838400\")"},
         {"ZRange(\"g1032.score.week.202125\", 0, 9)", "ZRange(\"g1032.score.week.202124\", 0, 9)"}},
    };
    for (const Case& each : cases) {
        Boards test{each.options};
        EXPECT_EQ(test.game.callTexts({"ZExpireat"}), each.expiries);
        EXPECT_EQ(test.game.callTexts({"ZRange"}), each.ranges);
    }
}

TEST(RankNpcs, ZeroScoresStayOffTheListsWhichKeepTheStoresPlaces) {
    Boards test{{.second = SecondBoard::AllTime, .askOwnOnEverySecondList = false, .dropZeroScores = true}};
    Playtest& game = test.game;
    const Actor ann = game.join();
    game.settle();
    // Two entries of user and score: 7 has 0 points and 8 has 5. The first is dropped, and 8 keeps
    // place 2 instead of moving up to 1.
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{thisWeek}, std::string_view{"7:0#8:5"});
    game.settle();
    const Field board = game.calls("sendRankData").back().json(2);
    ASSERT_THAT(board["ranks"]["week"].items(), SizeIs(1));
    EXPECT_EQ(board["ranks"]["week"][0]["rank"].integer(), 2);
    // Ann is not on the list, yet her own entry is sent beside it.
    EXPECT_EQ(board["own"]["week"]["userId"].int64(), ann.userId().value());
}

TEST(RankNpcs, AnEmptyListCountsAsThereUnlessTheModeSkipsIt) {
    for (const bool skip : {false, true}) {
        Boards test{{.skipEmptyList = skip}};
        const Actor ann = test.game.join();
        test.game.settle();
        // Both lists of the stand-in's empty store came back empty.
        EXPECT_THAT(test.game.calls("sendRankData"), SizeIs(skip ? 0 : 1)) << skip;
    }
}

TEST(RankNpcs, AReplyReachesTheFirstBoardOfItsKeyOrEveryOne) {
    const std::vector<RankBoard> twins{{.id = 1, .figures = {{}}, .key = "score", .title = "first"},
                                       {.id = 2, .figures = {{}}, .key = "score", .title = "second"}};
    // The titles are the same in both rounds: letting a reply reach every board is not enough to
    // get the second one sent.
    for (const bool every : {false, true}) {
        Boards test{{.subType = false, .repliesToEveryBoard = every}, twins};
        const Actor ann = test.game.join();
        test.game.settle();
        std::vector<std::string> titles;
        for (const auto& sent : test.game.calls("sendRankData")) {
            titles.push_back(sent.json(2)["title"].text());
            EXPECT_FALSE(sent.json(2)["subType"].exists());
        }
        // Both boards share one pair of own entries: only the first is sent him.
        EXPECT_THAT(titles, ElementsAre("first")) << every;
    }
    // Unless the pair serves them all.
    Boards shared{{.subType = false, .repliesToEveryBoard = true, .ownPairServesEveryBoard = true}, twins};
    const Actor ann = shared.game.join();
    shared.game.settle();
    std::vector<std::string> titles;
    for (const auto& sent : shared.game.calls("sendRankData")) titles.push_back(sent.json(2)["title"].text());
    EXPECT_THAT(titles, ElementsAre("first", "second"));
}

TEST(RankNpcs, OtherKeysCanBeTakenForTheSecondList) {
    // The single board stands on two figures, so one filling of its lists leads to a call for each
    // figure.
    Boards test{{.second = SecondBoard::AllTime, .otherKeysAreSecond = true},
                {{.id = 1, .figures = {{}, {.position = {1, 2, 3}, .yaw = 90}}, .key = "WIN", .title = "wins"}}};
    Playtest& game = test.game;
    const Actor ann = game.join();
    game.settle();
    ASSERT_THAT(game.calls("addRankNpc"), SizeIs(2));
    // A reply for last week's key, after the week has turned, fills the second list.
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{"g1000.WIN.week.202124"}, std::string_view{"9:40"});
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{"g1000.WIN.week.202125"}, std::string_view{""});
    game.settle();
    const auto sent = game.calls("sendRankData");
    ASSERT_GE(sent.size(), 2U);
    // The 40 comes from "9:40". The second list goes out under `day` whatever it holds, here the
    // all-time board filled by a key of last week.
    EXPECT_EQ(sent.back().json(2)["ranks"]["day"][0]["score"].number(), 40);
    // One board on both figures.
    EXPECT_NE(sent[sent.size() - 1][1].int64(), sent[sent.size() - 2][1].int64());
}

} // namespace
} // namespace gamelayer::common
