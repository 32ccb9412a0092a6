/*
 * Turns the game's yml settings into one GameConfig value. GameConfig::read takes the main file's
 * fields directly and opens the further files by name through the room, while ScoreConfig::read
 * handles the score part. Several parts are given the room as well as their file, so reading needs
 * a live room, and GameMatch does it first thing in its constructor.
 */
#include "Game/g1014/server/GameConfig.h"

#include "engine_base/value/Field.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::g1014 {

ScoreConfig ScoreConfig::read(const Field& score) {
    const Field given = score.required();
    return {.ticket = given["ticket"].number(),
            .captureCriminal = given["captureCriminal"].number(),
            .killPolice = given["killPolice"].number(),
            .criminalIncident = given["criminalIncident"].number()};
}

GameConfig GameConfig::read(Room& room, const Field& config) {
    const auto file = [&room](std::string_view name) { return room.fileUtil().getConfigFromYml(name); };
    const std::vector<double> initPos = config["initPos"].numbers(3);
    // It divides the world's ticks.
    if (config["rankUpdateTime"].seconds() == 0) config["rankUpdateTime"].fail("expected a number of seconds above 0");
    // A braced list runs its initialisers from top to bottom, so the files are opened in the order
    // written here. C++ also demands that this order match the declarations in the struct.
    return {
        .initPos = {initPos[0], initPos[1], initPos[2]},
        .rankUpdateTime = config["rankUpdateTime"].seconds(),
        .gameTipShowTime = config["gameTipShowTime"].seconds(),
        .respawnAdMaxTimes = config["respawnAdMaxTimes"].integerOr(999),
        .shopAdRefreshTime = config["shopAdRefreshTime"].secondsOr(1800),
        .shop = common::ShopList::read(config["shop"]),
        .weapon = readWeaponConfig(config["weapon"]),
        .score = ScoreConfig::read(config["score"]),
        .criminal = CriminalConfig::read(file("criminal")),
        .police = PoliceConfig::read(file("police")),
        .chest = ChestConfig(room, file("chest")),
        .merchant = MerchantConfig(room, file("merchant")),
        .produce = ProduceConfig(room, file("produce")),
        .block = BlockConfig(room, file("block")),
        .location = LocationConfig(file("location")),
        .vehicle = VehicleConfig(room, file("vehicle")),
        .door = DoorConfig(room, file("door")),
        .damage = DamageConfig(file("damage")),
        .strongbox = StrongboxConfig(room, file("strongbox")),
        .rankNpc = file("rankNpc")["rankNpc"].required().list([](const Field& npc) {
            // Three coordinates and then the yaw: [10, 64, -5, 90] gives the position (10, 64, -5)
            // and the yaw 90.
            const std::vector<double> place = npc["initPos"].numbers(4);
            return RankNpc{.pos = {place[0], place[1], place[2]}, .yaw = place[3], .name = npc["name"].text()};
        }),
        .transferGate = TransferGateConfig(room, file("transferGate")),
    };
}

} // namespace gamelayer::g1014
