/*
 * Checks the boards of best scores that a room keeps and shares with its clients. A board of three
 * places is stored in the simulated record service before the game begins and declared when the
 * game initialises, so each test starts with a, b and c loaded. Reports change the room's board
 * first and are then uploaded, while clients ask for it piece by piece and are pushed later
 * changes within the part they have read. Tests compare these three views: the messages to
 * clients, the service's board and the room's pages.
 */
#include <fmt/core.h>

#include "engine_server/listener/BaseListener.h"
#include "engine_server/record/MaxRecordHelper.h"
#include "engine_server/services/ServiceTest.h"
#include "standin/platform/RecordService.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;
using standin::RecordService;
using standin::WebFault;

void declareBoard(Room& room) {
    // The board is declared from the init event; reports for an undeclared key are ignored.
    room.baseListener().registerCallBack<host::GameInitEvent>(
        [&room](const auto&) { room.maxRecordHelper().addGameRecord("best", 3); });
}

void storeBoard(Rig& rig) {
    rig.platform.service<RecordService>().board("best") = {{"a", 50}, {"b", 40}, {"c", 30}};
}

struct RecordBoards : Test {
    Playtest game{declareBoard, {.prepare = storeBoard}};
    MaxRecordHelper& records = game.room().maxRecordHelper();
    const Actor ann = game.join(), bob = game.join();

    std::vector<std::string> synced(const Actor& actor) const { return game.commonData(actor, "SyncRecords"); }

    // Gives a page as "rank.value:score " entries. It relies on the list being handed over during
    // the call, since the text is returned right after it.
    std::string page(int number, int size) const {
        std::string text;
        records.getRecord("best", number, size, [&](const auto& list) {
            for (const auto& [rank, value, score] : list) text += fmt::format("{}.{}:{} ", rank, value, score);
        });
        return text;
    }
};

TEST_F(RecordBoards, AClientPagesABoardAndIsPushedWhatEntersHisPart) {
    ann.send("GetRecord", "key=best&endIndex=2&requestId=1");
    // The server remembers how far a client has read: after two records this request brings only
    // c, and the next one nothing.
    ann.send("GetRecord", "key=best&endIndex=20&requestId=2");
    ann.send("GetRecord", "key=best&endIndex=20&requestId=3");
    bob.send("GetRecord", "key=best&endIndex=2&requestId=1");
    // d takes third place and pushes c out. Ann has read that far and is told; bob has read two
    // places and is not.
    records.reportOneRecord("best", "d", 35);
    // b improves its own entry from 40 to 45 and keeps second place, which both players have read.
    records.reportOneRecord("best", "b", 45);
    game.settle();

    EXPECT_THAT(synced(ann),
                ElementsAre("records=a:50'b:40&key=best&requestId=1", "records=c:30&key=best&requestId=2",
                            "records=&key=best&requestId=3", "records=d:35&key=best", "records=b:45&key=best"));
    EXPECT_THAT(synced(bob), ElementsAre("records=a:50'b:40&key=best&requestId=1", "records=b:45&key=best"));
    EXPECT_THAT(game.platform.service<RecordService>().board("best"),
                ElementsAre(Pair("a", 50), Pair("b", 45), Pair("d", 35)));
    // Pages count from 1, so page 0 is empty, as is a page beyond the end.
    EXPECT_EQ(page(1, 2) + page(2, 2) + page(3, 2) + page(0, 2), "1.a:50 2.b:45 3.d:35 ");
}

TEST_F(RecordBoards, OnlyARecordThatEntersIsUploadedAndItStaysIfThatFails) {
    game.platform.fail("POST /gameaide/api/v1/inner/game/rank", WebFault::code(2));
    // None of these four may enter: 50 does not improve a, 30 only equals the last place of a full
    // board, "other" is not declared, and NaN is not a score.
    records.reportOneRecord("best", "a", 50);
    records.reportOneRecord("best", "e", 30);
    records.reportOneRecord("other", "e", 99);
    records.reportOneRecord("best", "e", std::nan(""));
    // Enters behind a, because the older of two equal scores stays ahead, and c drops out.
    records.reportOneRecord("best", "e", 50);
    game.run(5s);

    const auto posted = game.platform.requests("POST /gameaide/api/v1/inner/game/rank");
    // The failed upload is not repeated, and the record stays on the room's board.
    ASSERT_THAT(posted, SizeIs(1));
    EXPECT_THAT(posted[0].json(), IsJson(R"({"key":"best","maxSize":3,"member":"e","scores":50})"));
    EXPECT_THAT(game.logLines("insert success"), SizeIs(1));
    EXPECT_THAT(game.logLines("ReportOneRecord Fail"), SizeIs(1));
    EXPECT_EQ(page(1, 9), "1.a:50 2.e:50 3.b:40 ");
}

TEST_F(RecordBoards, AnyRequestOfAPlayerIsAnsweredAtOnce) {
    ann.send("GetRecord", "key=other&endIndex=5&requestId=1");
    ann.send("GetRecord", "key=best&endIndex=many&requestId=2");
    ann.send("GetRecord", "key=best&endIndex=-4&requestId=3");
    ann.send("GetRecord", "key=best&endIndex=1e300&requestId=4");

    // No time has been run, so the answers were sent during the requests. An unreadable or
    // negative end gives an empty list, and a huge one ends with the board.
    EXPECT_THAT(synced(ann),
                ElementsAre("records=&key=other&requestId=1", "records=&key=best&requestId=2",
                            "records=&key=best&requestId=3", "records=a:50'b:40'c:30&key=best&requestId=4"));
}

TEST_F(RecordBoards, WhoComesBackAsAPlayerStartsAtTheTop) {
    // A watcher has a reading position too, which must likewise be gone when he joins again as a
    // player.
    const Actor watcher = game.follow(bob);
    for (const Actor& actor : {ann, watcher}) {
        actor.send("GetRecord", "key=best&endIndex=1&requestId=1");
        actor.leave();
        const Actor again = game.join({.attr = {.userId = actor.userId(), .name = actor.name()}});
        again.send("GetRecord", "key=best&endIndex=1&requestId=2");

        // A position kept from before would make this answer empty, since the first record had
        // been read.
        EXPECT_THAT(synced(again), ElementsAre("records=a:50&key=best&requestId=2"));
    }
}

TEST_F(RecordBoards, ABuilderMayTakeItsTimeAndChangesOnlyWhatIsSent) {
    struct Names : MaxRecordBuilder {
        std::vector<std::function<void()>> waiting;

        // Keeps the callback instead of calling it, which holds the answer back until the test
        // runs it.
        void getRecordStart(const std::string&, const std::vector<MaxRecord>&, std::function<void()> end) override {
            waiting.push_back(std::move(end));
        }
        std::optional<std::string> buildValue(const std::string&, const std::string& value) override {
            // Without a value the original is sent, so b appears below without "Mr".
            return value == "b" ? std::nullopt : std::optional{"Mr " + value};
        }
    };
    const auto names = std::make_shared<Names>();
    records.registerRecordBuilder(names);
    const Actor cat = game.join();
    for (const Actor& actor : {ann, bob, cat}) actor.send("GetRecord", "key=best&endIndex=2&requestId=1");
    // Reported while the answers wait: they still show the board as it was when asked, and z
    // follows as a push of its own.
    records.reportOneRecord("best", "z", 60);
    EXPECT_THAT(synced(ann), IsEmpty());

    // Cat leaves before the builder is done, so her answer is dropped.
    cat.leave();
    for (const auto& end : names->waiting) end();
    for (const Actor& actor : {ann, bob}) {
        EXPECT_THAT(synced(actor),
                    ElementsAre("records=Mr a:50'b:40&key=best&requestId=1", "records=Mr z:60&key=best"));
    }
    EXPECT_THAT(synced(cat), IsEmpty());
    // The builder's text goes to clients alone; the board keeps the plain value.
    EXPECT_EQ(page(1, 1), "1.z:60 ");
}

TEST_F(RecordBoards, ALoadTakesWhatItCanReadAndCallsBackUnlessItFailed) {
    int loads = 0;
    // The faults are used up in order: the first load fails and does not call back, the second
    // gets the list below.
    game.platform.fail("key=best", WebFault::text(""));
    // A number as member and a text as score can be read; entries lacking either one, or not being
    // objects, are skipped.
    game.platform.fail("key=best", replyWith(R"([{"member":7,"score":"45"},{"member":"x"},{"score":99},3])"));
    records.requestNewData("best", 3, [&] { ++loads; });
    records.requestNewData("best", 3, [&] { ++loads; });
    game.settle();

    EXPECT_EQ(loads, 1);
    EXPECT_THAT(game.logLines("GetRecordList"), ElementsAre("http GetRecordList for key = best ,failed!"));
    // Loaded records are merged into the board: a and b stay, 7 goes between them, and c falls out
    // of the three places.
    EXPECT_EQ(page(1, 9), "1.a:50 2.7:45 3.b:40 ");
}

} // namespace
} // namespace gamelayer::server
