#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/common/rank/RankNpcs.h"
#include "Game/common/shop/ShopList.h"
#include "Game/g1024/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/pay/WalletUtils.h"

namespace gamelayer::server {
class Room;
}

namespace gamelayer::g1024 {

/// A closed range of whole numbers.
struct Span {
    int low = 0;
    int high = 0;
};

/// A block that can be mined, from "block.csv".
struct BlockRow {
    int id = 0;
    int meta = 0;
    double hardness = 0.5;
    int hp = 5;
};

/// An ore vein, from "mine.csv": the box it lies in, how many blocks it has, and what the treasure chest pays.
struct MineRow {
    int id = 0;
    Span money;
    Span x;
    Span y;
    Span z;
    Span count;
};

/// The item that breaking a block gives, and what it is worth at the exchange, from "item.csv".
struct ItemRow {
    int blockId = 0;
    int itemId = 0;
    double exchange = 0;
    double teamResource = 0;
};

/// A team's spawn, exchange area, resource cap and statue, from "teams.csv".
struct TeamRow {
    int id = 0;
    std::string name;
    Vector3i initPos;
    double yaw = 0;
    common::Area exchangePos{{Vector3{}}};
    double maxResource = 0;
    std::string statueName;
    std::string statueActor;
    /// Where the figure stands: half a block in from the cell and two below it.
    Vector3 statuePos;
    double statueYaw = 0;
};

/// A tool's mining and fighting values, from "tools.csv".
struct ToolRow {
    int id = 0;
    double efficiency = 0;
    double distance = 0;
    double damage = 0;
    double hurtDamage = 0;
};

/// A figure that tells about the game, from "sessionNpc.csv".
struct SessionNpcRow {
    int type = 0;
    std::string name;
    std::string actor;
    Vector3 position;
    double yaw = 0;
    std::string title;
    /// Its texts joined by "#".
    std::string message;
};

/// A hidden jewel, from "jewel.csv".
struct JewelRow {
    int id = 0;
    std::string actor;
    std::string name;
    int itemId = 0;
};

/// A tool at one level of the upgrade, from "toolsShop.csv"; `id` is its row key.
struct ToolShopRow {
    std::string id;
    int itemId = 0;
    int level = 0;
    std::string name;
    std::string image;
    std::string desc;
    double price = 0;
    std::string title;
};

/// Items that are put into the world every `time` ticks of play, from "resource.csv".
struct ResourceRow {
    int id = 0;
    int itemId = 0;
    Vector3 position;
    int time = 1;
    int num = 0;
    int life = 0;
};

/// A merchant of the "merchants" list: the goods group that it shows at each of its levels.
struct MerchantRecord {
    int id = 0;
    std::string name;
    Vector3 initPos;
    double yaw = 0;
    /// The group by level.
    std::map<int, int> goods;
};

/// A figure at which a miner raises his tool, of the "updateMerchants" list.
struct UpgradeMerchantRecord {
    int id = 0;
    std::string name;
    Vector3 initPos;
    double yaw = 0;
    std::string actor;
};

/// The whole map of a mining match. Reading it also puts up the boards and tells the host the currencies and the
/// commodities, which is why it needs the room.
struct GameConfig {
    Vector3i initPos;
    double yaw = 0;
    int waitingPlayerTime = 60;
    int assignTeamTime = 0;
    int gameTime = 1200;
    int gameCalculateTime = 15;
    int gameOverTime = 30;
    int startPlayers = 4;
    int fillBlockId = 0;
    int respawnTime = 1;
    int gameTipShowTime = 3;
    double moneyFromKill = 3;

    common::ShopList shop;
    Field rankNpc;
    std::vector<MerchantRecord> merchants;
    std::vector<UpgradeMerchantRecord> updateMerchants;
    std::vector<CoinMapping> coinMapping;
    std::vector<int> removeItem;

    std::vector<BlockRow> block;
    std::vector<MineRow> mine;
    std::vector<ItemRow> items;
    /// By id from 1, so that a draw by index finds every area.
    std::vector<common::Area> area;
    std::vector<int> noDrop;
    std::vector<TeamRow> teams;
    std::vector<ToolRow> tool;
    std::vector<SessionNpcRow> sessionNpc;
    std::vector<JewelRow> jewels;
    /// By level.
    std::map<int, ToolShopRow> tools;
    std::vector<ResourceRow> resource;

    /// Reads "config.yml" and the twelve tables, in that order.
    static GameConfig read(Room& room, const Field& config, common::RankNpcConfig& rankNpcs);

    /// What breaking a block gives, if anything.
    std::optional<int> getItemByBlockId(int blockId) const;
    double getExchangeByItemId(int itemId) const;
    double getTeamResourceByItemId(int itemId) const;
    const BlockRow* getBlock(int id, int meta) const;
    const MineRow* getMine(int blockId) const;
    /// 1 for an item that is no tool.
    double getDamageByToolId(int itemId) const;
    const ToolRow* getTool(int itemId) const;
    /// Team 1's row for an id without one.
    const TeamRow& getTeam(int id) const;
    const ToolShopRow* getToolsByLevel(int level) const;
    const ToolShopRow* getToolsById(std::string_view id) const;
    const JewelRow* getJewelById(int id) const;
    bool isNoDrop(int itemId) const;
    bool isRemoveItem(int itemId) const;
    bool isJewelItem(int itemId) const;
};

} // namespace gamelayer::g1024
