#pragma once

#include <string>
#include <vector>

#include "Game/common/round/RoundMatch.h"
#include "Game/common/scene/SceneRotation.h"
#include "Game/common/shop/ShopList.h"
#include "Game/common/weapon/GunSettings.h"
#include "Game/g1013/server/Scene.h"

namespace gamelayer::g1013 {

/// The map's "hunter.yml": what the last soldier becomes.
struct HunterConfig {
    struct Clothes {
        std::string first;
        int second;
    };
    struct Item {
        int id;
        int num;
    };

    double hp;
    /// Shown in brackets above his name.
    std::string name;
    std::vector<Clothes> actor;
    std::vector<Item> inventory;
    /// Seconds from the moment that one soldier is left until he becomes the hunter.
    int transformTime;

    static HunterConfig read(const Field& hunter);
};

/// The map's "config.yml", with the files that it names.
struct GameConfig {
    common::RoundTimes times;
    /// Read, though no phase uses it.
    int resetTime;
    /// The spawn point and lobby.
    Vector3 initPos;
    common::ShopList shop;
    common::GunSettings weapon;
    HunterConfig hunter;

    static GameConfig read(Room& room, const Field& config);
    static common::SceneRotation<Scene> readScenes(Room& room, const Field& config);
};

} // namespace gamelayer::g1013
