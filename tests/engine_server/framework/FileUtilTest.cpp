/*
 * Writes small YAML and tab-separated files into a temporary map folder and reads them back
 * through FileUtil, checking row keys, row order and the treatment of missing files.
 */
#include "engine_base/Errors.h"
#include "engine_server/util/FileUtil.h"
#include "support/LogLines.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace gamelayer::server {
namespace {

using namespace test;
using namespace testing;

TEST(FileUtil, ReadsTheMapsFilesAndAMissingOneIsAnErrorUnlessItMayBeMissing) {
    const TempFolder map;
    map.write("shop.yml", "price: 3");
    map.write("setting/Team.csv", "a\tb\nid\tname\n1\tred\n");
    LogLines sink;
    const LogUtil log{sink};
    FileUtil files{log};
    files.setMapPath(map.path());

    EXPECT_EQ(files.getConfigFromYml("shop")["price"].integer(), 3);
    EXPECT_EQ(files.getConfigFromYml("shop.yml")["price"].integer(), 3);
    // By default the second line gives the titles, so the cell is found under "name". With 1 the
    // first line does, and the same cell is found under "b".
    EXPECT_EQ(files.getConfigFromCsv("setting/Team.csv")["1"]["name"].text(), "red");
    EXPECT_EQ(files.getConfigFromCsv("setting/Team.csv", 1)["1"]["b"].text(), "red");
    map.write("MapArea.csv", "id\tarea\n3\tc\n1\ta\n2\tb\n");
    std::vector<std::string> order;
    for (const Field& row : files.getConfigFromCsv("MapArea.csv", 1).entries()) order.push_back(row["area"].text());
    // Rows keep the file's order, 3, 1, 2, and are not sorted by their key.
    EXPECT_THAT(order, ElementsAre("c", "a", "b"));

    EXPECT_THAT(files.getConfigFromYml("merchant", true), IsJson("{}"));
    EXPECT_THAT(files.getConfigFromCsv("Skill.csv", 2, true), IsJson("{}"));
    // A permitted absence also logs nothing.
    EXPECT_THAT(sink.lines, IsEmpty());
    EXPECT_THROW(files.getConfigFromYml("merchant"), DataError);
    EXPECT_THROW(files.getConfigFromCsv("Skill.csv"), DataError);
}

} // namespace
} // namespace gamelayer::server
