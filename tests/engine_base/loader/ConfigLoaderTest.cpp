/*
 * Checks how a loader turns a config path into a value through registered preprocessors, and when
 * it reuses a result, reads a precompiled file or reports a failure. The fixture's preprocessor
 * returns the path it was given and counts its runs, so the tests see both the path used and
 * whether any work was done. The last test takes the precompiled format by itself.
 */
#include "engine_base/Errors.h"
#include "engine_base/loader/ConfigLoader.h"
#include "engine_base/loader/Precompiled.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace gamelayer {
namespace {

using namespace test;
using namespace testing;
using Util = ConfigLoader::Util;

struct ConfigLoaderTest : Test {
    ConfigLoaderTest() {
        loader.setErrorReporter([this](const std::string& text) { reports.push_back(text); });
        loader.setPreprocessorPath("base/");
        loader.registerPreprocessor("base", "common.Shop", [this](const std::string& path, const Util&) {
            ++runs;
            return Value(path);
        });
    }

    ConfigLoader loader;
    std::vector<std::string> reports;
    int runs = 0;
};

TEST_F(ConfigLoaderTest, ProducesAConfigurationOnceForEachMap) {
    for (const char* map : {"one/", "one/", "two/"}) {
        loader.setMapPath(map);
        EXPECT_EQ(asText(loader.getConfig("common/Shop.csv")), map + std::string{"common/Shop.csv"});
    }
    EXPECT_EQ(runs, 2);
    // Separator and letter case do not matter for finding the preprocessor, but it receives the
    // path as the caller spelled it.
    EXPECT_EQ(asText(loader.getConfig("common\\Shop.CSV")), "two/common\\Shop.CSV");
}

TEST_F(ConfigLoaderTest, TheFirstFolderWinsAndPreprocessorsMayUseOneAnother) {
    loader.registerPreprocessor("mode", "common.Shop", [](auto&&...) { return Value(1); });
    loader.registerPreprocessor("base", "Outer", [](const std::string& path, const Util& util) {
        return Array{util.getConfig("common/Shop.csv"), path};
    });
    // The folder added last is searched first, so the inner request gives the 1 from mode and not
    // the path from base.
    loader.addPreprocessorPath("mode/");
    EXPECT_THAT(loader.getConfig("Outer.csv"), IsJson(R"([1,"Outer.csv"])"));
}

TEST_F(ConfigLoaderTest, AFailureIsReportedOnceAndGivesAnEmptyConfiguration) {
    loader.registerPreprocessor("base", "Bad", [](auto& path, auto& util) { return util.readCsv(path).value(); });
    // This preprocessor asks for the very config it is producing, which has to end in a report and
    // not in endless recursion.
    loader.registerPreprocessor("base", "Loop", [](auto& path, auto& util) { return util.getConfig(path); });
    for (const char* name : {"items.json", "csv", "Bad.csv", "Bad.csv", "Unknown.csv", "Loop.csv"}) {
        EXPECT_THAT(loader.getConfig(name), IsJson("{}")) << name;
    }
    // Six requests give three reports: the two names without a usable .csv stay silent, and the
    // second Bad.csv is not reported again.
    EXPECT_THAT(reports, ElementsAre("failed to read config Bad.csv: Bad.csv -----------------> is not exist.",
                                     AllOf(StartsWith("failed to read config Unknown.csv: "), HasSubstr("base/")),
                                     StartsWith("failed to read config Loop.csv: ")));
}

TEST_F(ConfigLoaderTest, APrecompiledFileCountsIfReadableAndSwitchedOn) {
    const auto runsWith = [&](std::string_view content) {
        const TempFolder map;
        map.write("common/Shop.lbc", content);
        loader.setMapPath(map.path());
        loader.getConfig("common/Shop.csv");
        // The counter goes back to zero here, so each call returns its own runs alone.
        return std::exchange(runs, 0);
    };
    EXPECT_EQ(runsWith(Precompiled::encode(7)), 0);
    // An unreadable precompiled file falls back to the preprocessor without a report.
    EXPECT_EQ(runsWith("junk"), 1);
    loader.setBinaryEnabled(false);
    EXPECT_EQ(runsWith(Precompiled::encode(7)), 1);
    EXPECT_THAT(reports, IsEmpty());
}

TEST(Precompiled, KeepsAValueExactlyAndSurvivesDamage) {
    // The values are ones a careless format would change: a sum that needs all its digits, a
    // number above the signed 64-bit range, bytes that are not UTF-8 and a zero byte inside a
    // string.
    const Value value = Object{{"numbers", Array{0.1 + 0.2, -1, UINT64_MAX}},
                               {"\xFF", std::string{"a\0\xB0", 3}},
                               {"rest", Array{nullptr, true, Object{}}}};
    const std::string bytes = Precompiled::encode(value);
    EXPECT_TRUE(deepEqual(Precompiled::decode(bytes).value(), value));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_FALSE(Precompiled::decode(bytes.substr(0, at)));
        // A changed byte may still decode to some other value, so the test asks just that nothing
        // is thrown, while every shortened text must give no value.
        EXPECT_NO_THROW(Precompiled::decode(std::string{bytes}.replace(at, 1, "\xFF")));
    }
}

} // namespace
} // namespace gamelayer
