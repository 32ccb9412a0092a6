/*
 * Turns the map's configuration files into the structs that a match works with. GameConfig::read
 * takes the main file, already parsed, and fetches the hunter's file itself through the room;
 * readScenes loads one further file for each scene listed. GameMatch calls both in its
 * constructor, so the files are read once for a match and not once a round.
 */
#include "Game/g1013/server/GameConfig.h"

#include "engine_base/value/Field.h"
#include "engine_server/Room.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::g1013 {

namespace {

/// A gun that names no bullet fires none.
constexpr int noBullet = 0;

} // namespace

// Each piece of clothing and each item becomes one entry, in the order of the file's lists.
HunterConfig HunterConfig::read(const Field& hunter) {
    return {
        .hp = hunter["hp"].number(),
        .name = hunter["name"].text(),
        .actor = hunter["actor"].required().list([](const Field& clothes) {
            return Clothes{.first = clothes["first"].text(), .second = clothes["second"].integer()};
        }),
        .inventory = hunter["inventory"].required().list(
            [](const Field& item) { return Item{.id = item["id"].integer(), .num = item["num"].count()}; }),
        .transformTime = hunter["transformTime"].seconds(),
    };
}

GameConfig GameConfig::read(Room& room, const Field& config) {
    // Three numbers are asked for because the indices 0 to 2 below become x, y and z.
    const std::vector<double> initPos = config["initPos"].numbers(3);
    return {
        .times = {.prepareTime = config["prepareTime"].seconds(),
                  .assignRoleTime = config["assignRoleTime"].seconds(),
                  .gameOverTime = config["gameOverTime"].seconds(),
                  .startPlayers = config["startPlayers"].count()},
        .resetTime = config["resetTime"].secondsOr(0),
        .initPos = VectorUtil::newVector3i(initPos[0], initPos[1], initPos[2]),
        .shop = common::ShopList::read(config["shop"]),
        .weapon = common::GunSettings::read(config["weapon"], noBullet),
        .hunter = HunterConfig::read(room.fileUtil().getConfigFromYml("hunter")),
    };
}

common::SceneRotation<Scene> GameConfig::readScenes(Room& room, const Field& config) {
    std::vector<Scene> scenes;
    // Each entry holds only a path; the scene's own settings are in the file that the path names.
    for (const Field& entry : config["scenes"].nonEmptyItems())
        scenes.emplace_back(room, room.fileUtil().getConfigFromYml(entry["path"].text()));
    return common::SceneRotation<Scene>{std::move(scenes)};
}

} // namespace gamelayer::g1013
