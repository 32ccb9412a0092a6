#include "engine_base/util/StringUtil.h"
#include "engine_server/framework/Framework.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/player/UserInfoCache.h"
#include "standin/platform/ConfigFileService.h"

namespace gamelayer::server::framework {
namespace {

RigOptions withAnnsIdentity(const char* json, int failedRequests = 0) {
    return {.prepare = [=](Rig& rig) {
        rig.platform.service<standin::ConfigFileService>().identities["1001"] = parseJson(json);
        if (failedRequests) rig.platform.fail("player-identity-config", standin::WebFault::code(2), failedRequests);
    }};
}

Texts annsLines(Rig& game) {
    Texts lines;
    game.room().playerIdentityCache().buildNameList(annId, lines, "ann", "<");
    return lines;
}

TEST(Identities, GiveTitleLinesAndANameColourInTheGamesThatTheyList) {
    const std::string plain = "<▢FFFFFFFFann";
    const std::pair<const char*, Texts> cases[]{
        {R"({"Title": "B", "TitlePlus": "A"})", {"A▥", "B▥", plain}},
        {R"({"Title": "B", "NameColor": "▢FF112233"})", {"B▥", "<▢FF112233ann▥"}},
        {R"({"Title": "B", "GameType": "g1002,,all"})", {"B▥", plain}},
        {R"({"Title": "B", "GameType": "g1000, g1005"})", {"B▥", plain}},
        {R"({"Title": "B", "GameType": "g1005, g1000"})", {plain}},
        {R"({"Title": "B", "GameType": ""})", {plain}},
        {R"("no entry")", {plain}},
    };
    for (const auto& [identity, lines] : cases) {
        Playtest game{plainMode, withAnnsIdentity(identity)};
        EXPECT_EQ(annsLines(game), lines) << identity;
    }
}

TEST(Identities, AreAskedForFourTimesAtMost) {
    for (const int failures : {3, 4}) {
        Playtest game{plainMode, withAnnsIdentity(R"({"Title": "B"})", failures)};
        game.run(5s);
        EXPECT_THAT(game.platform.requests("player-identity-config"), SizeIs(4));
        EXPECT_THAT(annsLines(game), SizeIs(failures == 3 ? 2 : 1));
    }
}

TEST(Identities, EffectsWithNamesOfEightBytesAreAttachedAtEverySpawnUntilSwitchedOff) {
    const std::pair<const char*, Texts> cases[]{
        {R"({"Effect": "12345678", "EffectPlus": "1234567"})",
         Texts(2, R"(addCustomEffect(100, "IdentityEffect", "12345678", -1, 1))")},
        {R"({"EffectPlus": "12345678"})", Texts(2, R"(addCustomEffect(100, "IdentityEffectPlus", "12345678", -1, 1))")},
        {R"({"Effect": "12345678", "GameType": "g1002"})", {}},
    };
    for (const auto& [identity, effects] : cases) {
        Playtest game{plainMode, withAnnsIdentity(identity)};
        const Actor ann = game.join();
        ann.die();
        ann.buyRespawn();
        game.room().playerIdentityCache().disableIdentityEffect();
        ann.die();
        ann.buyRespawn();
        EXPECT_EQ(game.callTexts({"addCustomEffect"}), effects) << identity;
    }
}

TEST(UserInfoCache, AsksOnlyForTheUnknownAndAlwaysCallsBack) {
    Playtest game{bareMode};
    UserInfoCache& cache = game.room().userInfoCache();
    setDetails(game, UserId{7}, R"({"nickName": "Sam", "colorfulNickName": "FF0000FF", "vip": 3, "picUrl": "s.png"})");
    int answers = 0;
    const auto ask = [&](const std::vector<UserId>& users) { cache.GetCacheByUserIds(users, [&] { ++answers; }); };

    game.platform.fail("simple-info", standin::WebFault::text(""));
    ask({UserId{7}});
    game.settle();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(cache.GetCache(UserId{7}));

    ask({UserId{7}, UserId{42}});
    game.settle();
    EXPECT_THAT(cache.GetCache(UserId{7}),
                Optional(FieldsAre(UserId{7}, 3, StringUtil::reconstructName("Sam", "FF0000FF"), "s.png")));
    EXPECT_THAT(cache.GetCache(UserId{42}), Optional(FieldsAre(UserId{42}, 0, "user:42", "")));

    ask({UserId{42}, UserId{7}});
    EXPECT_EQ(answers, 3);
    ask({UserId{9}, UserId{7}, UserId{8}});
    game.settle();
    Texts asked;
    for (const auto& request : game.platform.requests("simple-info")) asked.push_back(request.param("userIdList"));
    EXPECT_THAT(asked, ElementsAre("7", "7,42", "9,8"));
}

} // namespace
} // namespace gamelayer::server::framework
