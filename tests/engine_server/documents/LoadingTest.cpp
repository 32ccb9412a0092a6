/*
 * Checks how documents are read, cached and forgotten over a user's stay. A login is held until
 * the must-load documents are in; later reads are answered from the cache with copies, and saves
 * are measured against that cache. Failed reads are repeated and never treated as an empty
 * document, since that would let a new user's state replace the real one. Held replies let logins,
 * saves and logouts overtake a read, and the cache must then keep the newer state.
 */
#include "engine_server/GameEvents.h"
#include "support/DocumentGame.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;
using standin::WebFault;

/// A consumer that keeps what it gets.
DBManager::Consumer into(std::vector<Value>& documents) {
    // The vector is held by reference and must outlive the reads still waiting, while each
    // document is copied into it.
    return [&documents](UserId, const std::string&, Object& document) { documents.emplace_back(document); };
}

void failingConsumer(UserId, const std::string&, Object&) {
    throw std::runtime_error("bad document");
}

TEST(DocumentLoading, ANewUserIsHeldUntilEveryMustLoadDocumentIsInAndGetsTheFirstDocument) {
    DocumentGame game;
    // The key given twice is loaded once: two requests go out in all, one for document 1 and one
    // for bag.
    game.db().addMustLoadSubKey("1", "bag", "bag");
    game.holdNext("subKey=bag");
    const Actor ann = game.join();
    EXPECT_FALSE(ann.isStanding());
    EXPECT_THAT(game.calls("sendPlayerDBDataReady"), IsEmpty());

    game.release();
    EXPECT_TRUE(ann.isStanding());
    EXPECT_THAT(game.calls("sendPlayerDBDataReady"), SizeIs(1));
    // A document missing from the store arrives with the __first mark, which tells a new user from
    // one whose document is merely empty.
    EXPECT_THAT(game.document(ann), IsJson(R"({"__first": true})"));
    const auto requests = game.platform.requests(game.reads);
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0].text(), "GET /api/v2/game/data?userId=1001&subKey=1&tableName=g1000");
}

TEST(DocumentLoading, ACachedDocumentArrivesInsideTheCallAsACopyEvenWhileItsSaveIsPending) {
    DocumentGame game;
    const Actor ann = game.joinWith(R"({"coins": 1, "userId": "1001", "subKey": "1"})");
    // The 99 goes into a copy and must not show in the next read. The userId and subKey fields in
    // the stored document are stripped before a consumer sees it.
    game.db().getPlayerData(ann.userId(), "1", [](UserId, const std::string&, Object& copy) { copy["coins"] = 99; });
    std::vector<Value> got;
    game.db().getPlayerData(ann.userId(), 1, into(got));
    // The second read returns 2 although this save has not gone out, so the cache is ahead of the
    // store. Neither read causes a request.
    game.saveLater(ann, R"({"coins": 2})");
    game.db().getPlayerData(ann.userId(), 1, into(got));

    EXPECT_THAT(got, ElementsAre(IsJson(R"({"coins": 1})"), IsJson(R"({"coins": 2})")));
    EXPECT_EQ(game.addresses(game.reads), "d");
}

TEST(DocumentLoading, AReadWithoutAConsumerAtReadyRaisesTheDataEventInsideTheCall) {
    std::vector<std::string> heard;
    Playtest game{[&heard](Room& room) {
        DBManager& documents = room.dbManager();
        documents.addMustLoadSubKey(1);
        // A save function has to be set, even an empty one, because reading an ordinary document
        // without one throws.
        documents.setPlayerDBSaveFunction([](BasePlayer&, bool) {});
        room.baseListener().registerCallBack<host::PlayerReadyEvent>([&heard, &documents](BasePlayer& player) {
            documents.getPlayerData(player.userId, 1);
            // Added right after the call returns, so its place behind the document shows that the
            // event was raised inside the call.
            heard.emplace_back("read");
            return 0;
        });
        room.baseListener().registerCallBack<GetDataFromDBEvent>(
            [&heard](BasePlayer&, const std::string& subKey, Object& document) {
                heard.push_back(subKey + " " + toJson(document));
            });
    }};
    const standin::User user = game.newUser();
    game.platform.service<standin::GameDataService>().preset({"g1000", user.attr.userId, "1"}, {{"coins", 3}});
    game.join(user);

    EXPECT_THAT(heard, ElementsAre(R"(1 {"coins":3})", "read"));
}

TEST(DocumentLoading, CachedReadsAtReadyAreAnsweredInTheOrderAskedAndAnAbsentOneIsFirstEveryTime) {
    std::vector<std::string> heard;
    Playtest game{[&heard](Room& room) {
        DBManager& documents = room.dbManager();
        documents.addMustLoadSubKey(1, 4, 5, 7, 9);
        documents.setPlayerDBSaveFunction([](BasePlayer&, bool) {});
        room.baseListener().registerCallBack<host::PlayerReadyEvent>([&documents](BasePlayer& player) {
            // 9 is asked for twice and is absent. The handler marks its copy as changed, yet the
            // second answer is again just __first. Document 5 has only an empty string in it and
            // still counts as present.
            for (const int subKey : {9, 1, 5, 9, 4, 7}) documents.getPlayerData(player.userId, subKey);
            return 0;
        });
        room.baseListener().registerCallBack<GetDataFromDBEvent>(
            [&heard](BasePlayer&, const std::string& subKey, Object& document) {
                heard.push_back(subKey + " " + toJson(document));
                document["changed"] = true;
            });
    }};
    const standin::User user = game.newUser();
    auto& stored = game.platform.service<standin::GameDataService>();
    stored.preset({"g1000", user.attr.userId, "1"}, parseJson(R"({"hp": 1.5, "rank": {"week": 2.25}})").as_object());
    stored.preset({"g1000", user.attr.userId, "5"}, {{"name", ""}});
    game.join(user);

    const std::string first = R"({"__first":true})";
    EXPECT_THAT(heard, ElementsAre("9 " + first, R"(1 {"hp":1.5,"rank":{"week":2.25}})", R"(5 {"name":""})",
                                   "9 " + first, "4 " + first, "7 " + first));
}

TEST(DocumentLoading, AReplyWithoutADocumentIsRepeatedAndNeverTakenForAnEmptyOne) {
    // The replies range from no text and cut-off JSON to missing data, data of the wrong type and
    // a failure code with good-looking data. Three bad replies and a good fourth give drrr;
    // accepting one of them would cost him his 5 coins.
    for (const char* reply : {"", "OK", R"({"code":1,"data":{"coi)", R"({"code":1})", R"({"code":1,"data":"x"})",
                              R"({"code":1,"data":[1]})", R"({"code":2,"data":{"coins":0}})"}) {
        SCOPED_TRACE(reply);
        DocumentGame game;
        game.platform.fail(game.reads, WebFault::text(reply), 3);
        const Actor ann = game.joinWith(R"({"coins": 5})");

        EXPECT_EQ(game.addresses(game.reads), "drrr");
        EXPECT_THAT(game.document(ann), IsJson(R"({"coins": 5})"));
    }
}

TEST(DocumentLoading, FourFailedRequestsSendTheUserOffOnceHisLoginHasSucceeded) {
    DocumentGame game;
    std::vector<std::string> failedSubKeys;
    game.room().gameEvents().GetDBDataErrorEvent.registerCallBack(
        [&](UserId, const std::string& subKey) { failedSubKeys.push_back(subKey); });
    game.platform.fail(game.reads, WebFault::code(2), standin::WebPlatform::always);
    // Both logins are kept waiting while the reads fail, four requests for each user. Being sent
    // off has to wait for the login, and Bob has left by then, so only Ann gets the message.
    game.platform.fail("user/details", WebFault::held(), 2);
    const auto [ann, bob] = game.join<2>();
    game.run(5s);
    EXPECT_EQ(game.addresses(game.reads), "drrrdrrr");
    EXPECT_THAT(failedSubKeys, ElementsAre("1", "1"));
    EXPECT_THAT(game.logLines("[Error] get game data failed! userId: 1001, subKey: 1"), SizeIs(1));
    EXPECT_THAT(game.calls("sendGameover"), IsEmpty());

    bob.leave();
    game.platform.recover();
    game.run(5s);
    EXPECT_THAT(game.calls("sendGameover"), ElementsAre(Call("sendGameover(100, 165, 6)")));
}

TEST(DocumentLoading, AFailingConsumerBarsHisSavesUntilHeIsForgotten) {
    DocumentGame game;
    const Actor ann = game.joinWith(R"({"coins": 1})");
    // This change must not be stored: once a consumer has failed, the state in memory may be half
    // loaded.
    game.document(ann)["coins"] = 0;
    game.db().getPlayerData(ann.userId(), 2, failingConsumer);
    game.settle();

    EXPECT_THAT(game.takeFailures(), ElementsAre("bad document"));
    EXPECT_THAT(game.logLines("[LoadDataEnd]bad document"), SizeIs(1));
    EXPECT_EQ(ann.screen().gameOverCode, host::GameOverCode::LoadDBDataError);
    EXPECT_THAT(game.bodies(), IsEmpty());

    game.runUntil([&] { return !ann.isConnected(); }, "his logout");
    // Three seconds after the logout he is forgotten, and the bar on his saves goes with him.
    game.run(3s);
    // Nor does one that fails while he is away spoil his next stay.
    game.db().getPlayerData(ann.userId(), 2, failingConsumer);
    game.settle();
    game.takeFailures();
    ann.reconnect();
    game.saveNow(ann, R"({"coins": 2})");
    EXPECT_THAT(game.stored(ann), IsJson(R"({"coins": 2})"));
}

TEST(DocumentLoading, OnlyTheFrameworksDocumentsCanBeReadWithoutASaveFunction) {
    Playtest game{[](Room&) {}};
    DBManager& db = game.room().dbManager();
    const UserId ann = game.join().userId();
    std::vector<Value> got;

    EXPECT_EQ(errorOf([&] { db.getPlayerData(ann, 1, into(got)); }), "PlayerDBSaveFunction is nil!!!!!");
    // These two belong to the framework and pass without a save function. The refused read above
    // never reached its consumer, so two documents arrive in all.
    db.getPlayerData(ann, "CommonActivityData", into(got));
    db.getPlayerData(ann, "SumRecharge", into(got));
    game.settle();
    EXPECT_THAT(got, SizeIs(2));
}

TEST(DocumentLoading, AComputerDrivenPlayerNeitherLoadsNorSaves) {
    DocumentGame game;
    standin::User user = game.newUser();
    user.isComputer = true;
    const Actor robot = game.join(user);
    robot.connection().onDataReady();
    game.settle();
    // Gives the save a cached document to be compared with, so a missing cache cannot be the
    // reason that no request goes out.
    game.db().addCache(robot.userId(), 1, {});
    game.saveNow(robot, R"({"coins": 1})");

    EXPECT_THAT(game.platform.requests("/api/v2/game/data"), IsEmpty());
}

TEST(DocumentLoading, ASecondLoginIsSavedAndLetInWithoutARead) {
    DocumentGame game;
    const Actor ann = game.joinWith(R"({"coins": 1})");
    game.document(ann)["coins"] = 2;
    // There is no logout before this login. The live document is newer than the stored one, so it
    // is saved and kept, and reading it again could bring back the 1.
    ann.reconnect();

    EXPECT_TRUE(ann.isStanding());
    EXPECT_EQ(game.addresses(game.reads), "d");
    EXPECT_THAT(game.calls("sendPlayerDBDataReady"), SizeIs(1));
    EXPECT_THAT(game.document(ann), IsJson(R"({"coins": 2})"));
    EXPECT_THAT(game.stored(ann), IsJson(R"({"coins": 2})"));
}

TEST(DocumentLoading, ALateReplyDoesNotPutTheCacheBack) {
    DocumentGame game;
    game.holdNext(game.reads);
    const Actor ann = game.joinWith(R"({"coins": 1})");
    ann.reconnect();
    game.saveNow(ann, R"({"coins": 2})");
    game.release();

    // If the late reply had put coins 1 back into the cache, this save would find no difference,
    // send nothing and leave 2 in the store.
    game.saveNow(ann, R"({"coins": 1})");
    EXPECT_THAT(game.stored(ann), IsJson(R"({"coins": 1})"));
}

TEST(DocumentLoading, AReplyFromBeforeAnEarlierStayIsNotBelieved) {
    DocumentGame game;
    game.holdNext(game.reads);
    const Actor ann = game.joinWith(R"({"coins": 1})");
    ann.reconnect();
    game.document(ann)["coins"] = 2;
    ann.leave();
    game.run(3s);

    // The reply of the first stay is still held and says 1, while the logout has stored 2. Both
    // replies are released together, and the older one must not decide the document.
    game.holdNext(game.reads);
    ann.reconnect();
    game.release();
    EXPECT_THAT(game.document(ann), IsJson(R"({"coins": 2})"));
}

TEST(DocumentLoading, SeveralDocumentsArriveTogetherInTheirNewestState) {
    DocumentGame game;
    const Actor ann = game.joinWith(R"({"coins": 1})");
    std::vector<DBManager::Documents> got;
    const auto consumer = [&](UserId, DBManager::Documents& documents) { got.push_back(documents); };
    game.holdNext("subKey=2");
    // Keys may be numbers or strings, and 1 and "1" are the same document. Document 1 is cached
    // already, but the consumer waits for 2 and then gets 1 as it stands at that moment, with the
    // 2 coins saved meanwhile.
    game.db().getPlayerManyData(ann.userId(), {1, 2, "1"}, consumer);
    game.saveNow(ann, R"({"coins": 2})");
    EXPECT_THAT(got, IsEmpty());

    game.release();
    ASSERT_THAT(got, SizeIs(1));
    EXPECT_THAT(got[0].at(1), IsJson(R"({"coins": 2})"));
    EXPECT_THAT(got[0].at(2), IsJson(R"({"__first": true})"));
    // Going back to 1 is sent only because the cache holds 2; a cache returned to the state at the
    // time of asking would see no change.
    game.saveNow(ann, R"({"coins": 1})");
    EXPECT_THAT(game.stored(ann), IsJson(R"({"coins": 1})"));

    game.db().getPlayerManyData(ann.userId(), {3, 4});
    game.settle();
    EXPECT_THAT(game.held[ann.userId()], ElementsAre(Key("1"), Key("3"), Key("4")));

    // Four failures use up the attempts for document 5. The consumer is then not called at all,
    // not even with the cached document 1.
    game.platform.fail("subKey=5", WebFault::code(2), 4);
    game.db().getPlayerManyData(ann.userId(), {1, 5}, consumer);
    game.settle();
    EXPECT_THAT(got, SizeIs(1));
}

TEST(DocumentLoading, ALeaverIsForgottenOnlyOnceHisSavesAreDoneAndNotIfHeIsBack) {
    DocumentGame game;
    const auto [ann, bob] = game.join<2>();
    // While the saves are held, both users stay cached long after leaving. Forgetting them earlier
    // would let a returning user read the store without his last change. Once the saves are done
    // Ann is dropped, but Bob is back and keeps his cache without another read.
    game.platform.fail(game.saves, WebFault::held(), 2);
    for (const Actor& actor : {ann, bob}) {
        game.document(actor)["coins"] = 1;
        actor.leave();
    }
    game.run(20s);
    EXPECT_TRUE(game.db().isLoadDataFinished(ann.userId(), 1));

    bob.reconnect();
    game.platform.recover();
    game.run(7s);
    EXPECT_FALSE(game.db().isLoadDataFinished(ann.userId(), 1));
    EXPECT_TRUE(game.db().isLoadDataFinished(bob.userId(), 1));
    EXPECT_THAT(game.document(bob), IsJson(R"({"coins": 1})"));
    EXPECT_EQ(game.addresses(game.reads), "dd");
}

TEST(DocumentLoading, AUserWhoKeepsComingBackPilesUpNoTimers) {
    DocumentGame game;
    const Actor ann = game.join();
    const auto timersAfter = [&](int visits) {
        for (int visit = 0; visit < visits; ++visit) {
            ann.leave();
            ann.reconnect();
            game.run(3s);
        }
        // The framework watches each announcement of a user for 90 seconds, and a new timer is listed a tick later.
        game.run(90s + 500ms);
        return game.room().luaTimer().getTaskList().size();
    };
    // Two visits set the baseline, so timers that exist once for a user are already counted;
    // twenty more visits must add none.
    const std::size_t early = timersAfter(2);
    EXPECT_EQ(timersAfter(20), early);
}

TEST(DocumentLoading, WithoutAutoCacheTheReaderCachesAndDropsHisOwnDocuments) {
    DocumentGame game;
    game.db().disableAutoCache();
    const Actor ann = game.joinWith(R"({"coins": 1})");
    EXPECT_FALSE(game.db().isLoadDataFinished(ann.userId(), 1));

    game.db().addCache(ann.userId(), 1, game.document(ann));
    game.db().addCache(ann.userId(), 2, {});
    // While he is present this only names what to drop: document 1 is still cached ten seconds
    // later and goes after he leaves. Document 2 was not named and stays.
    game.db().removeCache(ann.userId(), std::set<SubKey>{1});
    game.run(10s);
    EXPECT_TRUE(game.db().isLoadDataFinished(ann.userId(), 1));

    ann.leave();
    game.run(3s);
    EXPECT_FALSE(game.db().isLoadDataFinished(ann.userId(), 1));
    EXPECT_TRUE(game.db().isLoadDataFinished(ann.userId(), 2));
}

} // namespace
} // namespace gamelayer::server
