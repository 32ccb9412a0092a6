#include "engine_base/Errors.h"
#include "engine_base/Guard.h"
#include "support/LogLines.h"
#include "support/Matchers.h"

namespace gamelayer {
namespace {

using namespace test;
using namespace testing;

struct LogTest : Test {
    /// What is written of one line at each level.
    std::vector<std::string> written() {
        using enum LogLevel;
        log.log("d");
        for (const LogLevel level : {Info, Warning, Error, Fatal}) log.log("x", level);
        return std::exchange(sink.lines, {});
    }

    LogLines sink;
    LogUtil log{sink};
};

TEST_F(LogTest, TheSwitchesFilterLines) {
    EXPECT_THAT(written(), ElementsAre("[Info] x", "[Warning] x", "[Error] x", "[Fatal] x"));
    log.setDebug(true);
    EXPECT_EQ(written().front(), "[Debug] d");
    log.setHighest(LogLevel::Error);
    EXPECT_THAT(written(), ElementsAre("[Error] x", "[Fatal] x"));
    log.disable(LogLevel::Error);
    EXPECT_THAT(written(), ElementsAre("[Fatal] x"));
    log.disableAll();
    EXPECT_THAT(written(), ElementsAre(StartsWith("LogUtil.disableAll ")));
    log.enable(LogLevel::Error);
    EXPECT_THAT(written(), ElementsAre("[Error] x"));
    log.enableAll();
    EXPECT_THAT(written(), ElementsAre(StartsWith("LogUtil.enableAll "), "[Error] x", "[Fatal] x"));
    EXPECT_THROW(log.log("x", LogLevel{400}), UsageError);
}

TEST_F(LogTest, TheGuardCountsAndLogsFailuresAndItsCallbacksDieWithIt) {
    auto guard = std::make_unique<Guard>(log);
    std::vector<bool> refused;
    guard->onFailure([&](const Guard::Failure& failure) { refused.push_back(failure.isRefusedPayload); });
    int calls = 0;
    const auto callback =
        guard->wrap("reply", [&](int amount) { throw PayloadError(std::to_string(calls += amount)); });

    EXPECT_TRUE(guard->run("tick", [] {}));
    EXPECT_FALSE(guard->run("tick", [] { throw 1; }));
    callback(2);
    EXPECT_EQ(guard->failureCount(), 2);
    EXPECT_THAT(refused, ElementsAre(false, true));
    EXPECT_THAT(sink.lines, ElementsAre(EndsWith("tick: unknown error"), EndsWith("reply: 2")));

    guard.reset();
    callback(2);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace gamelayer
