/*
 * Runs the map tool once, without players, over a world with planted markers, and narrates what it
 * found. placeMarkers has to run before the tool starts, because the tool scans at game init;
 * MapMaker then reads the log and the result file.
 */
#include <fmt/core.h>

#include "Game/GameTool/server/MapAreaConfig.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/value/CsvUtil.h"
#include "playtest/Rig.h"

namespace gamelayer::g9999 {

// Defined in the tool's ScriptMain.cpp and declared by hand here, so both must keep the same
// namespace and signature to link.
server::ModeEntry serverMode();

namespace {

using namespace playtest;

void placeMarkers(Rig& rig) {
    const auto place = [&](const Vector3i& at, int blockId, int meta = 0) {
        rig.host.world->build(at, at, {blockId, meta});
    };
    // Not in the order of the result, which goes by x first: the chest at x 2 is placed first but
    // listed last of the three.
    for (const Vector3i& at : {Vector3i{2, 60, 0}, {0, 61, 0}, {0, 60, 2}}) place(at, BlockID::CHEST);
    for (const Vector3i& at : {Vector3i{-8, 64, 3}, {8, 64, 8}}) place(at, BlockID::BLOCK_GOLD);
    // These are not found: one faces another way, and one lies outside its box.
    place({1, 60, 1}, BlockID::CHEST, 3);
    place({9, 64, 0}, BlockID::BLOCK_GOLD);
}

/// Nobody plays. The map maker reads what the tool has written.
class MapMaker final : public Script {
public:
    explicit MapMaker(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        if (second > 1) return;
        for (const std::string& error : rig.logLines("[Error]")) rig.narrate(error);
        // Without the line of success there may be no result file to read.
        if (rig.logLines("created succeed").empty()) return;
        const Field result = CsvUtil::loadCsvFile(rig.room().settings().workingFolder + MapAreaConfig::resultFile);
        for (const Field& hit : result.entries()) {
            rig.narrate(fmt::format("{}: box {} has block {} at {}", hit.key(), hit["areaId"].text(),
                                    hit["blockId"].text(), VectorUtil::hashVector3(hit.vector3())));
        }
    }

private:
    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "GameTool",
            .players = 0,
            .seconds = 1,
            .buildWorld = placeMarkers,
            .makeScript = makeScript<MapMaker>};
}

} // namespace gamelayer::g9999
