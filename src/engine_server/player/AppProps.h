#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/server/PlayerItems.h"

namespace gamelayer {

class Field;

namespace server {

class BasePlayer;
class FileUtil;

/// What a prop that users own on the platform means on this map.
struct AppProp {
    enum Type { TYPE_NONE = 0, TYPE_ITEM = 1, TYPE_BUFF = 2, TYPE_CUSTOM = 3 };

    struct Effect {
        int id = 0;
        int lv = 0;
        /// In seconds.
        int time = 0;
    };

    std::string id;
    Type type = TYPE_NONE;
    /// Whether it is applied in every life, or only in the first.
    bool isRepeat = true;
    /// For a custom prop, the value that the mode is given.
    std::optional<int> itemId;
    int itemMeta = 0;
    int itemNum = 0;
    std::vector<host::Enchantment> enchants;
    std::vector<Effect> effects;

    static AppProp read(const Field& row);
};

/// Gives players the items, effects and privileges that their user details list.
class AppProps {
public:
    explicit AppProps(const FileUtil& fileUtil) : files(fileUtil) {}

    /// Reads the table, if the map has it.
    void init(std::string_view name = "AppProps.csv");
    /// Adds the rows of a table. A prop replaces an earlier one with its id.
    void initProps(const Field& table);

    static bool hasProp(const BasePlayer& player, std::string_view propId);
    /// Applies what he holds, in the order of the table: in his first life all of it, later only what repeats.
    void useAppProps(BasePlayer& player, bool isFirst, bool withItems = true) const;
    /// Gives him every item prop that he holds, for a mode that has emptied his inventory.
    void useItemAppProps(BasePlayer& player) const;
    static void useAppProp(BasePlayer& player, const AppProp& prop);

private:
    /// Copies, since applying a prop calls the mode.
    std::vector<AppProp> heldBy(const BasePlayer& player) const;

    const FileUtil& files;
    std::vector<AppProp> props;
};

} // namespace server
} // namespace gamelayer
