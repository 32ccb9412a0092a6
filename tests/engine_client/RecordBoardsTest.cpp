/*
 * Tests the client's copy of the server's record boards: when a page is answered from the copy,
 * when a GetRecord goes out, and how SyncRecords messages change the copy. The tests write the
 * server's messages by hand, and a requestId in them ties an answer to its waiting callback.
 */
#include "engine_base/util/StringUtil.h"
#include "engine_client/helper/MaxRecordHelper.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;

class ClientRecordBoards : public ClientTest {
protected:
    // Adds one text per answered page, such as "3.c=10" for rank, value and score. An empty page
    // adds "", while an unanswered one adds nothing.
    void ask(int page, int size) {
        rig.game().maxRecordHelper().getRecord("best", page, size, [this](const std::vector<RecordRow>& rows) {
            std::vector<std::string> texts;
            for (const RecordRow& row : rows) texts.push_back(fmt::format("{}.{}={}", row.rank, row.value, row.score));
            pages.push_back(StringUtil::join(texts, " "));
        });
    }

    std::vector<std::string> pages;
};

TEST_F(ClientRecordBoards, TheServerIsAskedOnlyForWhatTheCopyMayLack) {
    startGame();
    ask(2, 2);
    EXPECT_THAT(pages, IsEmpty());
    // Page 2 of size 2 needs ranks 3 and 4, hence endIndex=4. Three rows came back, so the board
    // ends there and page 3 is empty without a new request.
    rig.receive("SyncRecords", "records=a:30'b:20'c:10&key=best&requestId=1");
    ask(1, 2);
    ask(3, 2);

    EXPECT_THAT(pages, ElementsAre("3.c=10", "1.a=30 2.b=20", ""));
    EXPECT_THAT(rig.sent("GetRecord"), ElementsAre("key=best&endIndex=4&requestId=1"));
    EXPECT_THROW(ask(0, 2), UsageError);
}

TEST_F(ClientRecordBoards, OnlyABetterScoreMovesAValueAndBrokenEntriesAreSkipped) {
    startGame();
    // noScore has no score and d:x is not a number, so both are left out.
    rig.receive("SyncRecords", "records=a:30'b:20'c:10'noScore'd:x':5&key=best");
    rig.receive("SyncRecords", "records=c:25&key=best");
    // A lower score leaves a at 30, and the next message names no board and changes nothing.
    rig.receive("SyncRecords", "records=a:1&key=best");
    rig.receive("SyncRecords", "records=e:99");
    ask(1, 3);

    EXPECT_THAT(pages, ElementsAre("1.a=30 2.c=25 3.b=20"));
}

TEST_F(ClientRecordBoards, AnEmptyAnswerEndsOnlyABoardThatIsKnown) {
    startGame();
    ask(1, 5);
    rig.receive("SyncRecords", "records=&key=best&requestId=1");
    // The first empty answer came for an unknown board, so the next ask is sent again. Once the
    // board is known, an empty answer settles it and the third ask sends nothing.
    rig.game().maxRecordHelper().addGameRecord("best");
    ask(1, 5);
    rig.receive("SyncRecords", "records=&key=best&requestId=2");
    ask(1, 5);

    EXPECT_THAT(pages, ElementsAre("", "", ""));
    EXPECT_THAT(rig.sent("GetRecord"), SizeIs(2));
}

TEST_F(ClientRecordBoards, BoardsOutliveTheGameButRequestsDoNot) {
    startGame();
    rig.receive("SyncRecords", "records=a:30&key=best");
    ask(1, 2);
    rig.destroyGame();
    startGame();
    // Answers a request of the destroyed game, whose callback must stay silent. Request ids go on
    // counting, so the new game sends 2.
    rig.receive("SyncRecords", "key=best&requestId=1");
    ask(1, 1);
    rig.game().maxRecordHelper().addGameRecord("best");
    ask(1, 1);

    EXPECT_THAT(pages, ElementsAre("1.a=30"));
    EXPECT_THAT(rig.sent("GetRecord"), ElementsAre(EndsWith("requestId=1"), EndsWith("requestId=2")));
}

} // namespace
} // namespace gamelayer::client
