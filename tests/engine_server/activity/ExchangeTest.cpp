/*
 * Checks how props exchanged on the platform reach a player: the server asks for the list,
 * confirms a prop's id and then gives it through the mode's reward event. The tests put props on
 * the platform directly or by a command, let a login or `collect` fetch them, and compare what the
 * mode gave with the requests made.
 */
#include "ActivityTest.h"
#include "standin/platform/ExchangeService.h"

namespace gamelayer::test {
namespace {

using namespace testing;

class ExchangeProps : public ActivityTest {
protected:
    static constexpr std::string_view confirmation = "exchange/game/notify";
    static constexpr std::string_view collect = R"({"name":"receiveExchangeProps","params":[]})";

    ExchangeProps() {
        prepare = [](playtest::Rig& rig) { rig.host.engineInfo.version = 90000; };
    }

    Array& props() const { return stage->platform.service<standin::ExchangeService>().props(UserId{1001}); }
};

TEST_F(ExchangeProps, EachIdIsConfirmedOnceAndWhatStillRunsIsGiven) {
    // Seven entries hold five different ids, hence five confirmations; the last has no id at all.
    // Both entries of Privilege:3 are given: the first for 1623845400 - 1623844800 = 600 s, the
    // other once and without an end, as its fields are empty. Privilege:4 ends at this very second
    // and is confirmed but not given.
    props() = parseJson(R"([
        {"gamePropsId":"Privilege:3","propsAmount":"2","expire":"1623845400.9"},
        {"gamePropsId":"Privilege:4","propsAmount":1,"expire":1623844800},
        {"gamePropsId":"Privilege"},
        {"gamePropsId":"Privilege:5:1"},
        {"gamePropsId":"Privilege:6","expire":"soon"},
        {"gamePropsId":"Privilege:3","propsAmount":"","expire":""},
        {"propsAmount":1}])")
                  .as_array();
    const Actor ann = join();
    ann.send("GMCommand", collect);

    EXPECT_THAT(mode.granted, ElementsAre("1001 Privilege:3 x2 for 600s", "1001 Privilege:3 x1"));
    EXPECT_THAT(game->platform.requests(confirmation), SizeIs(5));
}

TEST_F(ExchangeProps, OnlyWhatThePlatformConfirmsIsGiven) {
    const Actor ann = join();
    ann.send("GMCommand", R"({"name":"addExchangeProps","params":["Coin:1",5,0]})");
    game->platform.fail(confirmation, standin::WebFault::code(2), standin::WebPlatform::always);
    ann.send("GMCommand", collect);
    EXPECT_THAT(mode.granted, IsEmpty());

    // The refused confirmation has not used up the prop. Two collections that overlap still give
    // it once.
    releaseReplies();
    holdReplies("exchange/game/props");
    ann.send("GMCommand", collect);
    ann.send("GMCommand", collect);
    releaseReplies();
    EXPECT_THAT(mode.granted, ElementsAre("1001 Coin:1 x5"));
}

TEST_F(ExchangeProps, TheyStayWithThePlatformWhileNobodyCanTakeThem) {
    props().push_back(Object{{"gamePropsId", "Coin:1"}});
    holdReplies("exchange/game/props");
    join().leave();
    releaseReplies();

    start();
    standin::User computer = game->newUser();
    computer.isComputer = true;
    game->join(computer);

    start([](server::Room& room) { room.gameEvents().CommonReceiveRewardEvent.unregisterAll(); });
    join();
    // The pattern covers the list as well as the confirmation. The prop outlasts a player who left
    // before the reply, a computer player, and a mode without a reward callback.
    EXPECT_THAT(game->platform.requests("exchange/game"), SizeIs(1));
    EXPECT_THAT(props(), SizeIs(1));
}

} // namespace
} // namespace gamelayer::test
