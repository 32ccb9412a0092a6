#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "engine_base/Guard.h"
#include "engine_base/LogUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "host/EventBus.h"
#include "host/server/SortedSetApi.h"
#include "standin/RealSortedSets.h"
#include "standin/platform/SortedSetStore.h"
#include "standin/server/ServerHost.h"
#include "support/Matchers.h"

namespace gamelayer::standin {
namespace {

using namespace std::chrono_literals;
using host::SortedSetApi;
using host::ZRangeFromRedisDBEvent;
using host::ZScoreFromRedisDBEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// The texts are copies, so a reply can be examined long after its event is over.
struct ScoreReply {
    std::string key;
    std::string member;
    double score = 0;
    int rank = 0;
};
struct RangeReply {
    std::string key;
    std::string data;
};

/// A stand-in server whose replies land in lists, as a mode's listener would take them.
struct Server {
    // The body runs once the members below are built, so the bus exists when the link is attached
    // to it. Both handlers capture this, which ties them to this very object: it must not be moved
    // or copied.
    Server(Scheduler& scheduler, Trace& trace, WebPlatform& platform) : host(scheduler, trace, platform) {
        host.link->attach(bus);
        bus.registerCallBack<ZScoreFromRedisDBEvent>([this](auto key, auto member, double score, int rank) {
            scores.push_back({std::string{key}, std::string{member}, score, rank});
        });
        bus.registerCallBack<ZRangeFromRedisDBEvent>([this](auto key, auto data) {
            ranges.push_back({std::string{key}, std::string{data}});
        });
    }

    // Tests go through the subject the host offers, the same way in as a game mode would use.
    SortedSetApi& store() { return host.require<SortedSetApi>(); }

    // Must stay first: log is built from its engineInfo, guard from log, and bus from guard.
    ServerHost host;
    LogUtil log{host.engineInfo};
    Guard guard{log};
    host::EventBus bus{guard};
    std::vector<ScoreReply> scores;
    std::vector<RangeReply> ranges;
};

// What several servers share: one clock, one trace and one set of stored keys. Declare it before
// the servers, so that it outlives them.
struct Platform {
    Scheduler scheduler;
    Trace trace{scheduler};
    WebPlatform platform{scheduler, trace};

    // The store behind the host subject, for what that subject is not used for here: planning
    // faults, releasing replies and reading keys directly.
    SortedSetStore& store() { return platform.service<SortedSetStore>(); }
};

// The script of operations that is played against both stores.

struct Step {
    // WaitPastExpiry names no key: it waits for the time set by the latest ExpireIn.
    enum class Op { Increment, Score, Range, ExpireIn, ExpireAt, Remove, WaitPastExpiry } op;
    std::string key;
    // Holds the time as text for ExpireAt.
    std::string member;
    double amount = 0;
    // Holds the number of seconds for ExpireIn; for a range, the first position, counted from 0.
    int first = 0;
    // The position of the last entry, itself included; a negative one counts from the end, so 1 to
    // -1 leaves out just the top entry.
    int last = 0;
    /// Of a range, what both must give; of a score, that the real server has none.
    std::optional<std::string> pinned;
    bool isAbsent = false;
};

Step increment(std::string key, std::string member, double amount) {
    return {.op = Step::Op::Increment, .key = std::move(key), .member = std::move(member), .amount = amount};
}
Step score(std::string key, std::string member) {
    return {.op = Step::Op::Score, .key = std::move(key), .member = std::move(member)};
}
Step absent(std::string key, std::string member) {
    return {.op = Step::Op::Score, .key = std::move(key), .member = std::move(member), .isAbsent = true};
}
// Leaving pinned out only asks both stores to agree, while an empty text demands an empty range.
Step range(std::string key, int first, int last, std::optional<std::string> pinned = {}) {
    return {.op = Step::Op::Range, .key = std::move(key), .first = first, .last = last, .pinned = std::move(pinned)};
}
/// Seconds from now.
Step expireIn(std::string key, int seconds) {
    return {.op = Step::Op::ExpireIn, .key = std::move(key), .first = seconds};
}
Step expireAt(std::string key, std::string time) {
    // The time stays text, so that one which is no number can be sent too.
    return {.op = Step::Op::ExpireAt, .key = std::move(key), .member = std::move(time)};
}
Step remove(std::string key, std::string member) {
    return {.op = Step::Op::Remove, .key = std::move(key), .member = std::move(member)};
}
Step waitPastExpiry() {
    return {.op = Step::Op::WaitPastExpiry};
}

// Steps build on the ones before, so moving or adding one can change later answers. In "week",
// 1001 reaches 10 + 0.1 + 0.2 = 10.3 and 1002 reaches 2.5 - 5 = -2.5, with 1003 at 0 between them.
// After the expiry, an increment of 1 gives 1002 the score 1, not -1.5, which shows that the old
// score is gone. The wait follows the latest expireIn, so a longer one set earlier would not have
// run out by then.
const std::vector<Step> script{
    // Increments, also of 0 and negative; 0 enters a member with score 0.
    increment("week", "1001", 10),
    increment("week", "1002", 2.5),
    increment("week", "1003", 0),
    increment("week", "1002", -5),
    increment("week", "1001", 0.1),
    increment("week", "1001", 0.2),
    score("week", "1001"),
    score("week", "1003"),
    score("week", "1002"),
    // Absent members and keys.
    absent("week", "9999"),
    absent("nothing", "1001"),
    // Ranges past the end, beyond it, of no key, and from the end.
    range("week", 0, 9, "1001:10.3#1003:0#1002:-2.5"),
    range("week", 0, 1),
    range("week", 3, 9, ""),
    range("nothing", 0, 49, ""),
    range("week", 1, -1),
    // Equal scores: the greater member text first, compared byte by byte.
    increment("tie", "1002", 5),
    increment("tie", "9", 5),
    increment("tie", "10", 5),
    increment("tie", "1001", 7),
    increment("tie", "1003", 5),
    range("tie", 0, 9, "1001:7#9:5#1003:5#1002:5#10:5"),
    score("tie", "9"),
    score("tie", "10"),
    // A removal followed by an increment sets the score; removing the last member leaves no key.
    remove("week", "1001"),
    absent("week", "1001"),
    increment("week", "1001", 3),
    score("week", "1001"),
    remove("week", "9999"),
    remove("nothing", "1001"),
    increment("solo", "1001", 1),
    remove("solo", "1001"),
    range("solo", 0, 9, ""),
    absent("solo", "1001"),
    // Expiry: in the past at once, in the future later. One set on a key that holds nothing is lost, and so is one
    // whose key was emptied in between. A time that is no whole number changes nothing.
    increment("old", "1001", 1),
    expireIn("old", -1),
    range("old", 0, 9, ""),
    absent("old", "1001"),
    expireIn("late", 2),
    increment("late", "1001", 1),
    increment("emptied", "1001", 1),
    expireIn("emptied", 2),
    remove("emptied", "1001"),
    increment("emptied", "1001", 4),
    expireIn("week", 2),
    expireAt("tie", "tomorrow"),
    range("week", 0, 9),
    waitPastExpiry(),
    range("week", 0, 9, ""),
    absent("week", "1003"),
    range("late", 0, 9, "1001:1"),
    range("emptied", 0, 9, "1001:4"),
    range("tie", 0, 0, "1001:7"),
    increment("week", "1002", 1),
    range("week", 0, 9, "1002:1"),
};

/// What came back for one step. A range gives data; a score gives score and rank, if the server has them.
struct Answer {
    std::optional<double> score;
    // Counted from 1 at the highest score.
    std::optional<std::int64_t> rank;
    std::optional<std::string> data;
};

/// Plays the script through the stand-in's host subject, one reply at a time.
std::vector<Answer> playStandin() {
    Platform platform;
    Server server{platform.scheduler, platform.trace, platform.platform};
    SortedSetApi& store = server.store();
    // The time of the latest ExpireIn, in seconds of the virtual clock.
    std::int64_t expiry = 0;
    std::vector<Answer> answers;
    for (const Step& step : script) {
        switch (step.op) {
            case Step::Op::Increment: store.ZIncrBy(step.key, step.member, step.amount); break;
            case Step::Op::Score:
                store.ZScore(step.key, step.member);
                // The reply comes only when the scheduler runs. Settling after each read makes the
                // last list entry the answer to this step.
                platform.scheduler.settle();
                answers.push_back({server.scores.back().score, server.scores.back().rank, {}});
                break;
            case Step::Op::Range:
                store.ZRange(step.key, step.first, step.last);
                platform.scheduler.settle();
                answers.push_back({{}, {}, server.ranges.back().data});
                break;
            case Step::Op::ExpireIn:
                // The host takes a point in time, not a span, so -1 gives a time already past.
                expiry = platform.scheduler.now() + step.first;
                store.ZExpireat(step.key, toText(expiry));
                break;
            case Step::Op::ExpireAt: store.ZExpireat(step.key, step.member); break;
            case Step::Op::Remove: store.ZRemove(step.key, step.member); break;
            case Step::Op::WaitPastExpiry:
                // Runs the remaining seconds and one millisecond more: with 2 seconds left, 2001
                // ms. No real time is spent.
                platform.scheduler.run(std::chrono::seconds{expiry - platform.scheduler.now()} + 1ms);
                break;
        }
    }
    return answers;
}

/// Plays the script against the real server, each host operation by the command that does its work.
std::vector<Answer> playReal() {
    // A fresh server for each run, so no key is left over from an earlier one.
    test::RealSortedSets real;
    using Clock = std::chrono::system_clock;
    // Whole seconds, as EXPIREAT takes them, with the fraction cut off. An expiry of 2 seconds set
    // at 12.9 falls at 14, so it is only 1.1 seconds away, and the steps up to the wait must be
    // done by then.
    const auto now = [] { return std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()); };
    std::chrono::seconds expiry{};
    std::vector<Answer> answers;
    for (const Step& step : script) {
        switch (step.op) {
            case Step::Op::Increment:
                real.command({"ZINCRBY", step.key, fmt::format("{}", step.amount), step.member});
                break;
            case Step::Op::Score: {
                const auto score = real.command({"ZSCORE", step.key, step.member});
                const auto rank = real.command({"ZREVRANK", step.key, step.member});
                Answer answer;
                // A member or key that does not exist gives a nil reply, and the field stays
                // empty.
                if (score->type == REDIS_REPLY_STRING) answer.score = toNumber(score->str);
                // ZREVRANK counts from 0 at the highest score, while the host counts from 1.
                if (rank->type == REDIS_REPLY_INTEGER) answer.rank = rank->integer + 1;
                answers.push_back(answer);
                break;
            }
            case Step::Op::Range: {
                const auto reply = real.command(
                    {"ZREVRANGE", step.key, std::to_string(step.first), std::to_string(step.last), "WITHSCORES"});
                std::string data;
                // WITHSCORES gives a flat list of member, score, member, score, hence the step of
                // 2. The replies 9, 5, 10, 5 become "9:5#10:5", and an empty list leaves the text
                // empty.
                for (std::size_t index = 0; index + 1 < reply->elements; index += 2) {
                    // The score is read as a number and written by toText, because the server's
                    // own spelling may carry more digits: 10 + 0.1 + 0.2 is not exactly 10.3 in
                    // binary.
                    data += fmt::format("{}{}:{}", data.empty() ? "" : "#", reply->element[index]->str,
                                        toText(toNumber(reply->element[index + 1]->str).value()));
                }
                // Positions follow Answer: no score, no rank, just data.
                answers.push_back({{}, {}, data});
                break;
            }
            case Step::Op::ExpireIn:
                expiry = now() + std::chrono::seconds{step.first};
                real.command({"EXPIREAT", step.key, std::to_string(expiry.count())});
                break;
            // A time that is no number brings an error reply, which command() returns without
            // throwing; it is dropped here and the key keeps its state.
            case Step::Op::ExpireAt: real.command({"EXPIREAT", step.key, step.member}); break;
            case Step::Op::Remove: real.command({"ZREM", step.key, step.member}); break;
            // This wait is real time, with 50 ms to spare beyond the expiry.
            case Step::Op::WaitPastExpiry: std::this_thread::sleep_until(Clock::time_point{expiry} + 50ms); break;
        }
    }
    return answers;
}

TEST(SortedSets, TheStandinAnswersAsARealServerDoes) {
    const std::vector<Answer> real = playReal();
    const std::vector<Answer> standin = playStandin();
    // Each player must add one answer per read, or the positions below would no longer match; a
    // mismatch ends the test here.
    ASSERT_EQ(real.size(), standin.size());

    // Counts reads only, so it lags behind index: the script opens with six increments, and its
    // step 6 has answer 0.
    std::size_t answered = 0;
    for (std::size_t index = 0; index < script.size(); ++index) {
        const Step& step = script[index];
        if (step.op != Step::Op::Score && step.op != Step::Op::Range) continue;
        const Answer& expected = real[answered];
        // Moves on after both lists were read at the same position.
        const Answer& got = standin[answered++];
        const std::string where = fmt::format("step {}: {} of {}", index, step.member, step.key);
        if (step.op == Step::Op::Range) {
            EXPECT_EQ(got.data, expected.data) << where;
            if (step.pinned) {
                EXPECT_EQ(expected.data, step.pinned) << where;
            }
        } else if (step.isAbsent) {
            // The real server has neither; the host answers 0 and 0.
            EXPECT_EQ(expected.score, std::nullopt) << where;
            EXPECT_EQ(expected.rank, std::nullopt) << where;
            EXPECT_EQ(got.score, 0) << where;
            EXPECT_EQ(got.rank, 0) << where;
        } else {
            // A step not marked absent must exist on the real server; otherwise the script itself
            // is wrong and the test ends.
            ASSERT_TRUE(expected.score && expected.rank) << where;
            EXPECT_EQ(got.score, expected.score) << where;
            EXPECT_EQ(got.rank, expected.rank) << where;
        }
    }
}

// The stand-in's own ways, which the real server cannot show.

TEST(SortedSets, RepliesComeLaterOnePerReadAndEveryOperationIsTraced) {
    Platform platform;
    Server server{platform.scheduler, platform.trace, platform.platform};
    SortedSetApi& store = server.store();

    store.startRedisDBService();
    store.setRedisDBHost(1);
    store.ZIncrBy("day", "1001", 4);
    store.ZScore("day", "1001");
    store.ZRange("day", 0, 9);
    store.ZRemove("day", "1001");
    store.ZScore("day", "1001");
    store.ZExpireat("day", "1623888000");
    // The reads were asked for, but nothing is delivered before the scheduler runs.
    EXPECT_THAT(server.scores, IsEmpty());
    EXPECT_THAT(server.ranges, IsEmpty());

    platform.scheduler.settle();
    ASSERT_EQ(server.scores.size(), 2U);
    EXPECT_EQ(server.scores[0].key, "day");
    EXPECT_EQ(server.scores[0].member, "1001");
    EXPECT_EQ(server.scores[0].score, 4);
    EXPECT_EQ(server.scores[0].rank, 1);
    // This read came after the removal, so it finds nothing, while the range asked for before the
    // removal still shows the member below. Replies reflect the order of the calls, not the state
    // at delivery.
    EXPECT_EQ(server.scores[1].rank, 0);
    ASSERT_EQ(server.ranges.size(), 1U);
    EXPECT_EQ(server.ranges[0].data, "1001:4");

    std::vector<std::string> lines;
    for (const TraceEntry& entry : platform.trace.find("server")) lines.push_back(entry.text());
    // The calls stand first, in the order made; the three replies follow once the scheduler
    // settles, also in the order of their reads.
    EXPECT_THAT(lines, ElementsAre(R"(startRedisDBService())", R"(setRedisDBHost(1))", R"(ZIncrBy("day", "1001", 4))",
                                   R"(ZScore("day", "1001"))", R"(ZRange("day", 0, 9))", R"(ZRemove("day", "1001"))",
                                   R"(ZScore("day", "1001"))", R"(ZExpireat("day", "1623888000"))",
                                   R"(ZScoreFromRedisDBEvent("day", "1001", 4, 1))",
                                   R"(ZRangeFromRedisDBEvent("day", "1001:4"))",
                                   R"(ZScoreFromRedisDBEvent("day", "1001", 0, 0))"));
}

TEST(SortedSets, IncrementsFromRoomsOfOnePlatformAddUpAndOutliveThem) {
    Platform platform;
    {
        Server first{platform.scheduler, platform.trace, platform.platform};
        Server second{platform.scheduler, platform.trace, platform.platform};
        first.store().ZIncrBy("week", "1001", 2);
        second.store().ZIncrBy("week", "1001", 3);
        second.store().ZIncrBy("week", "1002", 1);
    }
    // Both earlier servers are gone by now, so 2 + 3 = 5 can come only from the platform they
    // shared.
    Server later{platform.scheduler, platform.trace, platform.platform};
    later.store().ZRange("week", 0, 49);
    platform.scheduler.settle();
    ASSERT_EQ(later.ranges.size(), 1U);
    EXPECT_EQ(later.ranges[0].data, "1001:5#1002:1");
}

TEST(SortedSets, AKeyIsDroppedWhenTheVirtualClockReachesItsExpiry) {
    Platform platform;
    SortedSetStore& store = platform.store();
    store.incrementBy("day", "1001", 1);
    ASSERT_TRUE(store.expireAt("day", Scheduler::defaultStart + 60));
    // Refused, since the key holds nothing; no expiry is kept for later.
    EXPECT_FALSE(store.expireAt("nothing", Scheduler::defaultStart + 60));

    // One millisecond short of the 60 seconds the key still answers; the next millisecond reaches
    // the expiry exactly, and that is already enough to drop it.
    platform.scheduler.run(59'999ms);
    EXPECT_EQ(store.score("day", "1001"), 1);
    platform.scheduler.run(1ms);
    EXPECT_EQ(store.score("day", "1001"), std::nullopt);
    // The key itself is gone, not merely its member.
    EXPECT_THAT(store.keys(), IsEmpty());
}

TEST(SortedSets, RepliesCanBeDelayedHeldOrLostAndEndWithTheProcess) {
    Platform platform;
    auto server = std::make_unique<Server>(platform.scheduler, platform.trace, platform.platform);
    // Asked with the operation and the key; an empty result means an ordinary reply. The key is
    // looked at first, so "lost" or "held" would win over the delay for ranges.
    platform.store().setFaultPlan([](std::string_view operation, std::string_view key) {
        using Fault = SortedSetStore::ReplyFault;
        if (key == "lost") return std::optional{Fault{.isLost = true}};
        if (key == "held") return std::optional{Fault{.isHeld = true}};
        return operation == "ZRange" ? std::optional{Fault{.delay = 5s}} : std::nullopt;
    });

    server->store().ZRange("slow", 0, 9);
    server->store().ZScore("held", "1001");
    server->store().ZScore("held", "1002");
    server->store().ZScore("lost", "1001");
    server->store().ZScore("fast", "1001");
    // At 4 seconds the range delayed by 5 is still on its way, and of the four scores only the one
    // without a fault has come.
    platform.scheduler.run(4s);
    EXPECT_THAT(server->ranges, IsEmpty());
    ASSERT_EQ(server->scores.size(), 1U);
    EXPECT_EQ(server->scores[0].key, "fast");

    // Released in reverse, the held replies come in reverse.
    EXPECT_EQ(platform.store().heldCount(), 2U);
    // Takes a position counted from 0, so the second held reply, for 1002, goes first; recover()
    // then lets the one for 1001 go.
    platform.store().release(1);
    platform.store().recover();
    // 4 + 1 = 5 seconds, when the delayed range is due. The lost reply never comes, which leaves
    // the scores at 3.
    platform.scheduler.run(1s);
    ASSERT_EQ(server->scores.size(), 3U);
    EXPECT_EQ(server->scores[1].member, "1002");
    EXPECT_EQ(server->scores[2].member, "1001");
    EXPECT_EQ(server->ranges.size(), 1U);

    server->store().ZScore("fast", "1001");
    // Detached while the reply is still under way: it must not reach the listener, so the count
    // stays at 3.
    server->host.link->detach();
    platform.scheduler.settle();
    EXPECT_EQ(server->scores.size(), 3U);
}

} // namespace
} // namespace gamelayer::standin
