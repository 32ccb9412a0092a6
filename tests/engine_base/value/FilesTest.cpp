/*
 * Reads YAML, JSON, XML and tab-separated tables into fields that remember their file, line and
 * key path. Values are checked when a caller asks for a type, so a wrong value causes an error at
 * that point, with its position in the message. Damaged or extremely nested input is refused while
 * reading. Tables have rules of their own for headers, blanks and repeated ids.
 */
#include "engine_base/Errors.h"
#include "engine_base/value/CsvUtil.h"
#include "engine_base/value/Files.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace gamelayer {
namespace {

using namespace test;
using namespace testing;

constexpr char config[] = R"(# A map.
gameTime: 600 # seconds
name: "007"
hints:
empty: []
levels:
  1: 0.5
  2.5: true
initPos:
  - [1, 64.5, -3]
  - {x: 4, y: 5, z: 6}
respawn:
  - price: [1, 2, 3]
  - price: [1, 2]
)";

TEST(Yaml, ScalarsReadAsWhatTheCallerExpects) {
    const TempFolder map;
    const std::string path = map.write("config.yml", config);
    const Field yaml = readYaml(readFile(path).value(), path);

    EXPECT_EQ(yaml["gameTime"].seconds(), 600);
    EXPECT_EQ(yaml["name"].text(), "007");
    // A key without a value counts as absent, so the default applies.
    EXPECT_EQ(yaml["hints"].integerOr(4), 4);
    EXPECT_THAT(yaml["empty"].items(), IsEmpty());
    // Keys are looked up as text, even where YAML would read a number.
    EXPECT_EQ(yaml["levels"]["1"].number(), 0.5);
    EXPECT_TRUE(yaml["levels"]["2.5"].boolean());
    EXPECT_THAT(yaml["initPos"].list(&Field::vector3), ElementsAre(Vector3{1, 64.5, -3}, Vector3{4, 5, 6}));
    EXPECT_THAT(readYaml("# nothing\n", path).entries(), IsEmpty());
}

TEST(Yaml, AnErrorNamesFileLineAndKey) {
    const Field yaml = readYaml(config, "config.yml");
    EXPECT_EQ(errorOf([&] { yaml["respawn"][1]["price"].vector3(); }),
              "config.yml:14: respawn[1].price: expected 3 numbers, found 2");
    // The default covers an absent value, not a wrong one.
    EXPECT_EQ(errorOf([&] { yaml["levels"]["1"].integerOr(1); }),
              R"(config.yml:7: levels.1: expected a whole number, found "0.5")");
    // An absent key has no line, so the message takes that of the entry that should hold it.
    EXPECT_EQ(errorOf([&] { yaml["respawn"][0]["time"].seconds(); }),
              "config.yml:13: respawn[0].time: expected whole seconds, 0 or more, found nothing");
    EXPECT_THAT(errorOf([&] { yaml["empty"].nonEmptyItems(); }), StartsWith("config.yml:5: empty: "));
    EXPECT_THAT(errorOf([&] { yaml["levels"].items(); }), EndsWith("expected a list, found a map"));
    EXPECT_THAT(errorOf([] { readYaml("a: 1\nb: c: d\n", "config.yml"); }), StartsWith("config.yml:2: "));
}

TEST(Yaml, AnEndlessOrAbsurdlyDeepFileIsRefused) {
    // The list contains itself, so following the alias would not end.
    EXPECT_THROW(readYaml("a: &loop [*loop]", "config.yml"), DataError);
    EXPECT_THROW(readYaml(std::string(5000, '[') + std::string(5000, ']'), "config.yml"), DataError);
}

TEST(Json, AFileKeepsItsLines) {
    // The escaped quote and the brace inside a string must not confuse the line count, nor must
    // the byte order mark at the start.
    const Field json = readJson("\xEF\xBB\xBF{\n\"a\\\"\": \"}\",\n\"list\": [1,\n{\"n\": true}]}", "a.json");
    EXPECT_EQ(errorOf([&] { json["list"][1]["n"].number(); }), "a.json:4: list[1].n: expected a number, found true");
}

TEST(Xml, GivesElementsAndAttributesInDocumentOrder) {
    const Field xml =
        readXml("<?xml version='1.0'?>\n<a z='1' b='&lt;'>text<!-- c -->\n<b/>\n<b t='x'/></a><c/>", "a.xml");
    // Text and comments are dropped, entities are decoded, and a second top-level element is
    // accepted.
    EXPECT_EQ(toJson(xml.value()),
              R"([{"name":"a","attributes":{"z":"1","b":"<"},"children":[{"name":"b","attributes":{},"children":[]},)"
              R"({"name":"b","attributes":{"t":"x"},"children":[]}]},{"name":"c","attributes":{},"children":[]}])");
    EXPECT_THAT(errorOf([&] { xml[0]["children"][1]["attributes"]["t"].number(); }), StartsWith("a.xml:4: "));
    EXPECT_THAT(readXml("", "a.xml").items(), IsEmpty());
}

TEST(Xml, ABrokenOrAbsurdlyDeepFileIsRefused) {
    EXPECT_THAT(errorOf([] { readXml("<a>\n<b>\n</a>", "a.xml"); }), StartsWith("a.xml:3: "));
    std::string open, close;
    for (int depth = 0; depth < 50'000; ++depth) open += "<a>", close += "</a>";
    EXPECT_EQ(errorOf([&] { readXml(open + close, "a.xml"); }), "a.xml:1: nested too deep");
}

TEST(Csv, ReadsRowsInFileOrderUpToTheFirstBlank) {
    const TempFolder map;
    // The second line is the header. Its unnamed column is skipped, as are cells beyond its end.
    // The blank line ends the table, so the row with id 9, whose empty cells would be an error, is
    // not reached.
    const std::string path = map.write("Shop.csv",
                                       "Notes\r\n"
                                       "id\t\tname\tprice\r\n"
                                       "5\t\tOld\t1\r\n"
                                       "01\tnote\tBow\t#\t\tbeyond\r\n"
                                       "1\t\tSword\r\n"
                                       "5\t\tNew\r\n"
                                       "\r\n"
                                       "9\t\t\t\r\n");
    const Field table = CsvUtil::loadCsvFile(path);
    // The later row 5 replaces the earlier one completely, price included, but keeps its place in
    // the order. The ids 01 and 1 are different keys.
    EXPECT_EQ(toJson(table.value()), R"({"5":{"id":"5","name":"New"},"01":{"id":"01","name":"Bow","price":"#"},)"
                                     R"("1":{"id":"1","name":"Sword"}})");
    EXPECT_EQ(table["01"]["price"].numberOr(9), 9);
    EXPECT_EQ(errorOf([&] { table["5"]["price"].number(); }), path + ":6: 5.price: expected a number, found nothing");
    // The second argument is the header's line; beyond the end of the file it gives an empty
    // table.
    EXPECT_THAT(CsvUtil::loadCsvFile(path, 20).entries(), IsEmpty());
    EXPECT_THAT(CsvUtil::loadCsvFile(map.write("Marked.csv", "\xEF\xBB\xBFid\n7"), 1), IsJson(R"({"7":{"id":"7"}})"));
}

TEST(Csv, AnEmptyCellOrAMissingFileStopsTheLoad) {
    const TempFolder map;
    const std::string path = map.write("Shop.csv", "Notes\nid\tname\tprice\n7\tSword\t\n");
    // A tab followed by nothing is an empty cell and fails, whereas a row that simply stops early,
    // like Sword above, leaves the field out.
    EXPECT_EQ(errorOf([&] { CsvUtil::loadCsvFile(path); }),
              path + " -----------------> price is nil value, row = 3 col = 3");
    // A path that names a folder is treated like a missing file.
    for (const std::string& missing : {map.path("None.csv"), map.path()}) {
        EXPECT_EQ(errorOf([&] { CsvUtil::loadCsvFile(missing); }), missing + " -----------------> is not exist.");
    }
}

} // namespace
} // namespace gamelayer
