/*
 * Follows payloads from the builder that writes key=value text, through a dispatcher that parses
 * them in the form chosen for a key, to the subscribers. The builder tests fix what is dropped,
 * defaulted or refused when reading. The fixture keeps a copy of the last payload heard, so a test
 * dispatches first and then inspects it. The last cases cover events registered from outside and
 * subscribers that vanish during a dispatch.
 */
#include "engine_base/event/EventObservable.h"
#include "support/LogLines.h"
#include "support/Matchers.h"

namespace gamelayer {
namespace {

using namespace test;
using namespace testing;

TEST(DataBuilder, MalformedPiecesAreDropped) {
    // Empty parts around '=' are skipped and exactly two must remain: k==v and =l=w pass, while
    // a=, =b, x and c=d=e do not.
    EXPECT_EQ(DataBuilder{}.fromData("&a=&=b&c=d=e&&k==v&=l=w&x&").getData(), "k=v&l=w");
    EXPECT_EQ(DataBuilder{}.fromData("").getData(), "");
}

TEST(DataBuilder, WritesAnEmptyValueAsAPair) {
    // Writing keeps an empty value, although fromData drops a piece such as a= when it reads one.
    EXPECT_EQ(DataBuilder{}.addParam("image", "").addParam("bgImage", std::string{}).addParam("time", 0).getData(),
              "image=&bgImage=&time=0");
}

TEST(DataBuilder, AnAbsentValueIsZeroAndAnUnreadableOneIsNone) {
    const auto data = DataBuilder{}.fromData("n=1&n=2&word=True&gap=1::3.9");
    // With a repeated key the first value counts.
    EXPECT_EQ(data.getNumberParam("n"), 1);
    EXPECT_EQ(data.getNumberParam("absent"), 0);
    EXPECT_EQ(data.getNumberParam("word"), std::nullopt);
    EXPECT_FALSE(data.getBoolParam("word") || data.getBoolParam("n") || data.hasParam("absent"));
    // The empty part of 1::3.9 is skipped, leaving two numbers: enough for a Vector2, too few for
    // a Vector3, and for the block vector cut to 1 and 3 with a zero added.
    EXPECT_EQ(data.getVector2Param("gap"), (Vector2{1, 3.9}));
    EXPECT_EQ(data.getVector2Param("n"), std::nullopt);
    EXPECT_EQ(data.getVector3Param("absent"), VectorUtil::ZERO);
    EXPECT_EQ(data.getVector3Param("gap"), std::nullopt);
    EXPECT_EQ(data.getVector3iParam("gap"), (Vector3i{1, 3, 0}));
}

struct CommonDataTest : Test {
    /// Keeps the last payload of the key.
    void listen(std::string_view key, PayloadForm form) {
        dispatcher.registerCallBack(
            key, [this](UserId, Payload& payload) { last = payload; }, form);
    }

    LogLines sink;
    LogUtil log{sink};
    CommonDataDispatcher<UserId> dispatcher{log};
    std::optional<Payload> last;
    const UserId ann{7};
};

TEST_F(CommonDataTest, APayloadTravelsThroughEachProcessor) {
    DataBuilder sent;
    sent.addParam("n", 3.0).addParam("b", true).addParam("s", "x").addVector3Param("at", {1, 2.5, -3});
    sent.fromTable({{"big", 1e15}}).addVector2Param("size", {4, 0.5}).addParam("none", nullptr);
    listen("Text", PayloadForm::Text);
    listen("Pairs", PayloadForm::KeyValue);
    listen("Json", PayloadForm::Json);

    dispatcher.dispatch(ann, "Text", sent.getData());
    // Whole numbers lose their fraction, large ones take an exponent, and a null is written as
    // nil.
    EXPECT_EQ(last->text(), "n=3&b=true&s=x&at=1:2.5:-3&big=1e+15&size=4:0.5&none=nil");
    EXPECT_THROW(last->builder(), UsageError);

    dispatcher.dispatch(ann, "Pairs", sent.getData());
    EXPECT_EQ(last->builder().getNumberParam("big"), 1e15);
    EXPECT_TRUE(last->builder().getBoolParam("b"));
    EXPECT_EQ(last->builder().getVector3Param("at"), (Vector3{1, 2.5, -3}));

    dispatcher.dataBuilderProcessor().registerMapping("Pairs", {{1, "name"}, {3, "level"}});
    dispatcher.dispatch(ann, "Pairs", sent.getListData());
    // List data carries values without keys, so the mapping names positions 1 and 3 while the
    // others keep their position as key.
    EXPECT_THAT(last->builder().getData(), StartsWith("name=3&2=true&level=x&4="));
    dispatcher.dataBuilderProcessor().clearMapping();
    dispatcher.dispatch(ann, "Pairs", "a=1");
    EXPECT_EQ(last->builder().getParam("a"), "1");

    dispatcher.dispatch(ann, "Json", R"({"ids":[1,2]})");
    EXPECT_THAT(last->json(), IsJson(R"({"ids":[1,2]})"));
}

TEST_F(CommonDataTest, TheFirstProcessorNamedStaysAndABrokenPayloadReachesNobody) {
    for (const auto form : {PayloadForm::Text, PayloadForm::Json, PayloadForm::KeyValue}) listen("Buy", form);
    // The error shows that Json is in force: Text, though given first, does not hold the place,
    // and the later KeyValue, which could read a=1, does not replace it.
    EXPECT_THROW(dispatcher.dispatch(ann, "Buy", "a=1"), PayloadError);
    // Extreme nesting must come back as the same error as any broken payload.
    EXPECT_THROW(dispatcher.dispatch(ann, "Buy", std::string(100'000, '[')), PayloadError);
    dispatcher.dispatch(ann, "Unknown", "{}");
    EXPECT_FALSE(last);
}

TEST_F(CommonDataTest, AModulesEventCanBeTheEventOfAKey) {
    decltype(dispatcher)::Event event{log};
    dispatcher.registerEvent("Buy", event);
    std::vector<std::pair<UserId, std::string>> heard;
    event.registerCallBack([&](UserId sender, Payload& payload) { heard.emplace_back(sender, payload.text()); });
    dispatcher.dispatch(ann, "Buy", "");
    // The text is full of separators and ends in a blank, and must arrive unchanged.
    dispatcher.dispatch(ann, "Buy", R"(index=&{"a": 1}= )");
    EXPECT_THAT(heard, ElementsAre(Pair(ann, ""), Pair(ann, R"(index=&{"a": 1}= )")));
}

TEST_F(CommonDataTest, ASubscriberMayDropEveryKeyAndADeadObservableHearsNothing) {
    int heard = 0;
    auto screen = std::make_unique<EventObservable<UserId>>(dispatcher);
    // This callback is registered before the screen's own for Close, so the screen is gone when
    // its turn comes, and heard stays at the 1 from Open.
    dispatcher.registerCallBack("Close", [&](UserId, Payload&) {
        screen.reset();
        dispatcher.unregisterAll();
    });
    for (const char* key : {"Open", "Close"}) screen->registerDataCallBack(key, [&](UserId, Payload&) { ++heard; });
    dispatcher.dispatch(ann, "Open", "");
    dispatcher.dispatch(ann, "Close", "");
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(dispatcher.keys(), IsEmpty());
}

} // namespace
} // namespace gamelayer
