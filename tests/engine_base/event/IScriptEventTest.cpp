/*
 * Runs an event whose subscribers append letters to a string passed by reference, so one
 * comparison shows who ran and in what order. The event logs into a sink, where the tests read its
 * errors. The cases cover the answer of invoke, duplicates, changes during a walk and exceptions.
 */
#include "engine_base/event/IScriptEvent.h"
#include "support/LogLines.h"
#include "support/Matchers.h"

namespace gamelayer {
namespace {

using namespace testing;

struct ScriptEventTest : Test {
    using Event = IScriptEvent<std::string&>;

    static Event::Subscriber appending(char letter) {
        return [letter](std::string& text) { text += letter; };
    }

    std::string calls() const {
        std::string text;
        event.invoke(text);
        return text;
    }

    test::LogLines sink;
    LogUtil log{sink};
    Event event{log};
};

TEST_F(ScriptEventTest, OnlyTheLastCallbackAnswers) {
    std::string text;
    EXPECT_TRUE(event.invoke(text));
    event.registerCallBack([](std::string&) { return false; });
    event.registerCallBack([](std::string&) { return true; });
    EXPECT_TRUE(event.invoke(text));
    event.registerCallBack(appending('a'));
    // The appending callback returns nothing, and as the last one it makes the answer false
    // although the one before it gave true.
    EXPECT_FALSE(event.invoke(text));
    event.unregisterAll();
    event.registerCallBack({});
    EXPECT_FALSE(event.hasSubscriber());
}

TEST_F(ScriptEventTest, ACallbackStandsInTheListOnce) {
    const auto shared = event.registerCallBack(appending('a'));
    event.registerCallBack(appending('a'));
    Event other{log};
    for (const auto& callback : {appending('b'), shared, appending('c')}) other.registerCallBack(callback);

    event.append(other);
    // Both callbacks made from 'a' are separate objects and stay, while shared is already listed
    // and gets refused, so append adds b and c.
    EXPECT_EQ(calls(), "aabc");
    EXPECT_THAT(sink.lines, ElementsAre("[Error] Event duplicate register same function.",
                                        AllOf(StartsWith("[Error] "), HasSubstr("IScriptEventTest.cpp"))));
    // A fresh appending('b') is not the registered one, so this removes nothing.
    event.unregisterCallBack(appending('b'));
    event.unregisterCallBack(shared);
    EXPECT_EQ(calls(), "abc");
}

TEST_F(ScriptEventTest, CallbacksMayChangeTheListWhileItIsWalked) {
    std::optional<Subscription> subscription;
    event.registerCallBack([&](std::string& text) {
        event.unregisterAll();
        event.registerCallBack(appending('n'));
        subscription.reset();
        text += 'a';
    });
    subscription = event.registerCallBack(appending('x')).scoped();
    event.registerCallBack(appending('b'));
    // unregisterAll leaves the running walk alone, so b still runs, but ending its own
    // subscription silences x at once.
    EXPECT_EQ(calls(), "ab");
    EXPECT_EQ(calls(), "n");
}

TEST_F(ScriptEventTest, AFailureEndsTheWalkAndReachesTheRaiser) {
    event.registerCallBack([](std::string&) { throw UsageError("no"); });
    event.registerCallBack(appending('a'));
    std::string text;
    EXPECT_THROW(event.invoke(text), UsageError);
    EXPECT_EQ(text, "");
}

} // namespace
} // namespace gamelayer
