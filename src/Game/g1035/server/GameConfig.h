#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/common/merchant/GameMerchant.h"
#include "Game/common/shop/ShopList.h"
#include "Game/g1035/server/Define.h"
#include "Game/g1035/server/RoomConfig.h"
#include "Game/g1035/server/TaskConfig.h"
#include "engine_server/pay/WalletUtils.h"

namespace gamelayer::g1035 {

/// Blocks or items by id and meta; a meta of -1 stands for every meta of its id.
class BlockList {
public:
    static BlockList read(const Field& list);
    /// Whether an entry matches, in list order. A test with meta -1 matches only the entries of meta -1.
    bool allows(int id, int meta) const;

private:
    struct Entry {
        int id;
        int meta;
    };
    std::vector<Entry> entries;
};

struct Tool {
    int id;
    double distance;
    double efficiency;
    /// The full durability from which it wears.
    int durable;
};

/// The tools: only the listed items break blocks.
class ToolConfig {
public:
    static ToolConfig read(const Field& file);

    bool isTool(int id) const { return tools.contains(id); }
    /// 1 for an item that is no tool.
    int getDurableByToolId(int id) const;
    const std::map<int, Tool>& all() const { return tools; }

private:
    std::map<int, Tool> tools;
};

/// The one merchant, which sells goods of the home mode into the haul, and the currencies' items.
struct MerchantConfig {
    std::vector<CoinMapping> coinMapping;
    common::GameMerchant merchant;

    /// Places the merchant and fills its commodity list 0.
    static MerchantConfig read(Room& room, const Field& file);
};

/// A guide standing in the world.
struct SessionNpc {
    int id;
    std::string name;
    std::string actor;
    /// -1: a figure that shows no texts.
    int interactionType;
    Vector3 position;
    double yaw;
    std::string title;
    std::string sureContent;
    std::vector<std::string> message;

    /// What a talking guide shows.
    std::string content() const;
};

/// The money that a looted chest may give, with its chance in percent.
struct MoneyDraw {
    int probability;
    double money;
};

/// The map: "config.yml" and the files that it comes with, read in this order.
struct GameConfig {
    Vector3i initPos;
    common::ShopList shop;
    /// Placed as it is read, before anybody is there.
    MerchantConfig merchant;
    std::vector<SessionNpc> sessionNpc;
    /// The haul panel's icon of each good of the home mode.
    std::map<int, std::string> tolvrinItems;
    ToolConfig tool;
    RoomConfig room;

    int readyToStartTime;
    int gameTime;
    int gameOverTime;
    int startPlayers;
    double blockHardness;
    BlockList blockCanBreak;
    BlockList blockCanPlace;
    BlockList blockCanDrop;
    /// The exit box, open after the play time.
    common::Area gate;
    double tntRange;
    std::vector<std::pair<int, std::string>> currentItemInfo;
    std::vector<MoneyDraw> boxMoneyGet;
    std::string itemMailTilte;
    std::string itemMailContent;
    TaskConfig task;

    static GameConfig read(Room& room, const Field& config);

    bool CanBreak(int id, int meta) const { return blockCanBreak.allows(id, meta); }
    bool CanPlaceBreak(int id, int meta) const { return blockCanPlace.allows(id, meta); }
    bool CanDrop(int id, int meta) const { return blockCanDrop.allows(id, meta); }
    /// The empty text for an item that the list leaves out.
    std::string getCurrentItemDesById(int id) const;
    /// 0 when the draw falls past every entry.
    double getBoxGetMoney(Random& random) const;
    std::vector<Gain> getChestItem(Random& random, const ExploreRoom& room) const;
    /// The empty text for a good that the table leaves out.
    std::string getTolvrinItemImgById(int id) const;
};

} // namespace gamelayer::g1035
