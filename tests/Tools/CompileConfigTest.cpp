#include <sstream>

#include <sys/wait.h>

#include "Tools/CompileConfig/CompileConfig.h"
#include "engine_base/value/CsvUtil.h"
#include "support/Examples.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace gamelayer {
namespace {

using namespace test;
using namespace testing;

struct CompileConfigTest : Test {
    CompileConfigTest() {
        loader.registerPreprocessor("mode/", "common.X", [](const std::string& path, const ConfigLoader::Util& util) {
            Object prices;
            for (const Field& row : util.readCsv(path).entries()) prices[row.key()] = row["price"].number();
            return prices;
        });
        folder.write("preprocessors.txt", "\nother/\r\nmode/\r\n");
        setPrice("5");
    }

    void setPrice(const std::string& price) { folder.write("map/common/X.csv", "\nid\tprice\nbow\t" + price); }

    int compile(std::string_view names, std::string_view map = "map") {
        out.str("");
        return compileConfig({folder.path("preprocessors.txt"), folder.write("configs.txt", names), folder.path(map)},
                             loader, out);
    }

    /// What a client gets, which has no preprocessors.
    Value loaded(const std::string& name = "common/X.csv") const {
        ConfigLoader client;
        client.setMapPath(folder.path("map/"));
        return client.getConfig(name);
    }

    TempFolder folder;
    ConfigLoader loader;
    std::ostringstream out;
};

TEST_F(CompileConfigTest, TheOutputStandsInForTheTableAndFollowsItsEdits) {
    EXPECT_EQ(compile("\ncommon/X.csv\n\ncommon/X.csv\n"), 0);
    std::filesystem::remove(folder.path("map/common/X.csv"));
    EXPECT_THAT(loaded(), IsJson(R"({"bow":5})"));

    setPrice("7.5");
    EXPECT_EQ(compile("common/X.csv", "map/"), 0);
    EXPECT_THAT(loaded(), IsJson(R"({"bow":7.5})"));
}

TEST_F(CompileConfigTest, AFailureSetsTheStatusButSparesOtherNamesAndOlderFiles) {
    EXPECT_EQ(compile("Unknown.csv\ncommon/X.csv"), 1);
    EXPECT_THAT(out.str(), StartsWith("failed to read config Unknown.csv: "));

    setPrice("cheap");
    EXPECT_EQ(compile("common/X.csv"), 1);
    EXPECT_THAT(loaded(), IsJson(R"({"bow":5})"));
}

TEST_F(CompileConfigTest, AnOutputThatCannotBeWrittenIsAFailure) {
    std::filesystem::create_directory(folder.path("map/common/X.lbc"));
    EXPECT_EQ(compile("common/X.csv"), 1);
    EXPECT_THAT(out.str(), StartsWith("failed to write " + folder.path("map/common/X.lbc")));
}

TEST_F(CompileConfigTest, OtherNamesAndEmptyResultsAreSkippedInSilence) {
    folder.write("map/common/X.csv", "\nid\tprice\n");
    EXPECT_EQ(compile("items.json\ncommon/X.csv"), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(canReadFile(folder.path("map/common/X.lbc")));
}

TEST_F(CompileConfigTest, TheProgramCompilesEveryTableOfTheExample) {
    const auto run = [&] {
        const std::string command =
            "cd '" + folder.path() + "' && '" COMPILE_CONFIG "' preprocessors.txt configs.txt map > output.txt";
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    };
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(readFile(folder.path("output.txt")).value(), EndsWith("\nfiled to open configs.txt\n"));

    const std::string example = activitiesExample();
    std::string names;
    for (const auto& file : std::filesystem::directory_iterator{example + "common"}) {
        names += "common/" + file.path().filename().string() + '\n';
    }
    folder.copyFrom(example, "map");
    folder.write("configs.txt", names);
    folder.write("preprocessors.txt", "engine_base/config/\n");
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(
        deepEqual(loaded("common/BlindBox.csv"), CsvUtil::loadCsvFile(example + "common/BlindBox.csv", 3).value()));
    EXPECT_EQ(asText(member(member(loaded("common/SumRecharge.csv"), "1"), "Lumet")), "60");
}

} // namespace
} // namespace gamelayer
