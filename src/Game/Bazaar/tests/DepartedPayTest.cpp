// The settlement check lets a mode that rewards players who have left pay each of them once, in his round.

#include <gmock/gmock.h>

#include "engine_server/web/WebService.h"
#include "playtest/chaos/SettlementCheck.h"
#include "playtest/chaos/Verdict.h"
#include "support/Playtest.h"

namespace gamelayer::g9000 {
namespace {

using namespace playtest;
using namespace testing;

struct DepartedPay {
    const char* name;
    bool paysDeparted;
    int payments;
    bool isNextRound;
    bool isBreach;
};

const DepartedPay departedPays[]{
    {"StrictModeRefusesPayAfterTheStay", false, 1, false, true},
    {"OncePerLastStay", true, 1, false, false},
    {"NotTwice", true, 2, false, true},
    {"NotInALaterRound", true, 1, true, true},
};

struct Departed : TestWithParam<DepartedPay> {};

TEST_P(Departed, PayForAStayThatHasEnded) {
    const DepartedPay& pay = GetParam();
    Playtest rig{"g9000"};
    Verdict verdict{rig};
    SettlementCheck check{rig, verdict, pay.paysDeparted};
    auto [ann, bob] = rig.join<2>();
    ann.leave();
    // Past the grace that experience has after a stay.
    rig.run(3s);
    if (pay.isNextRound) check.onNextRound();
    for (int paid = 0; paid < pay.payments; ++paid) {
        rig.room().webService().SaveUsersExp(Array{Object{{"userId", ann.userId().value()}, {"experienceGet", 5}}});
        rig.settle();
    }
    if (pay.isBreach) {
        EXPECT_THAT(verdict.breaches(), ElementsAre(testing::Field(&Finding::what, Rule::experienceOnce)));
    } else {
        EXPECT_THAT(verdict.breaches(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, Departed, ValuesIn(departedPays), [](const auto& pay) { return pay.param.name; });

TEST(RoundStart, APaymentBeforeTheFirstRoundBeganEndsARoundOfItsOwn) {
    // A duel left while its arena prepared is settled before any fight starts a round.
    for (const bool isPaidBefore : {true, false}) {
        Playtest rig{"g9000"};
        Verdict verdict{rig};
        SettlementCheck check{rig, verdict, true};
        auto [ann, bob] = rig.join<2>();
        const auto payAnn = [&] {
            rig.room().webService().SaveUsersExp(Array{Object{{"userId", ann.userId().value()}, {"experienceGet", 5}}});
            rig.settle();
            rig.run(3s);
        };
        if (isPaidBefore) payAnn();
        check.onRoundStart();
        payAnn();
        // Without a payment before it, the first round is the one the players were in, and a second payment in it
        // is one too many.
        if (!isPaidBefore) payAnn();
        EXPECT_EQ(verdict.breaches().size(), isPaidBefore ? 0 : 1) << isPaidBefore;
    }
}

} // namespace
} // namespace gamelayer::g9000
