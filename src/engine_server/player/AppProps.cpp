/*
 * Loads the table of props and applies to a player those whose ids his user details list. `heldBy`
 * picks them in table order, and `useAppProp` turns each into an item, effects or a call to the
 * mode, by its type. Both the table and the player's details must be in before props are applied,
 * because nothing here makes up for a prop that was unknown at that moment.
 */
#include "engine_server/player/AppProps.h"

#include <algorithm>
#include <array>

#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::server {
namespace {

/// Reads "1=2=30#5=1=10". A part that is missing or no number counts 0.
template <std::size_t Size>
std::vector<std::array<int, Size>> readTuples(const Field& cell) {
    std::vector<std::array<int, Size>> tuples;
    for (const std::string& piece : StringUtil::split(cell.textOr(""), "#")) {
        auto parts = StringUtil::splitToNumbers(piece, "=");
        // Pads a short tuple and cuts a long one, which keeps the copy below inside the fixed
        // array. With a size of 3, "5=1" becomes 5, 1, 0, and "5=1=10=9" becomes 5, 1, 10.
        parts.resize(Size);
        std::ranges::transform(parts, tuples.emplace_back().begin(),
                               [](std::optional<double> part) { return truncateTo(part.value_or(0)).value_or(0); });
    }
    return tuples;
}

AppProp::Type readType(const Field& cell) {
    for (const auto type : {AppProp::TYPE_ITEM, AppProp::TYPE_BUFF, AppProp::TYPE_CUSTOM}) {
        // An empty or unknown type matches none of the three, so the row stays in the table but
        // has no effect.
        if (asInteger(cell.value()) == type) return type;
    }
    return AppProp::TYPE_NONE;
}

void giveItem(BasePlayer& player, const AppProp& prop) {
    if (!prop.itemId) return;
    if (prop.enchants.empty()) {
        player.addItem(*prop.itemId, prop.itemNum, prop.itemMeta);
    } else {
        player.addEnchantmentsItem(*prop.itemId, prop.itemNum, prop.itemMeta, prop.enchants);
    }
}

void giveEffects(BasePlayer& player, const AppProp& prop) {
    for (const AppProp::Effect& effect : prop.effects) {
        // Zero is what `readTuples` puts for a missing part, so "5=1", which has no time, gives no
        // effect. A level of 0 is passed on.
        if (effect.id != 0 && effect.time != 0) player.addEffect(effect.id, effect.time, effect.lv);
    }
}

} // namespace

AppProp AppProp::read(const Field& row) {
    AppProp prop;
    prop.id = row["id"].text();
    prop.type = readType(row["type"]);
    // A missing field means that the prop repeats. One that is there must be 1; with 0 the prop
    // works in the first life only.
    prop.isRepeat = !row["isRepeat"].exists() || row["isRepeat"].optionalNumber() == 1;
    prop.itemId = asInteger(row["itemId"].value());
    prop.itemMeta = asInteger(row["itemMeta"].value()).value_or(0);
    prop.itemNum = asInteger(row["itemNum"].value()).value_or(0);
    for (const auto& [id, level] : readTuples<2>(row["enchants"])) prop.enchants.push_back({id, level});
    for (const auto& [id, level, seconds] : readTuples<3>(row["effects"])) prop.effects.push_back({id, level, seconds});
    return prop;
}

void AppProps::init(std::string_view name) {
    initProps(files.getConfigFromCsv(name, FileUtil::usualTitleRow, /*checkExist=*/true));
}

void AppProps::initProps(const Field& table) {
    for (const Field& row : table.entries()) {
        AppProp prop = AppProp::read(row);
        // Keeps ids unique, within one table as well as across several. The newcomer goes to the
        // end, so it also loses the earlier one's place in the order: A, B and then a new A leave
        // B, A.
        std::erase_if(props, [&](const AppProp& earlier) { return earlier.id == prop.id; });
        props.push_back(std::move(prop));
    }
}

bool AppProps::hasProp(const BasePlayer& player, std::string_view propId) {
    return std::ranges::find(player.staticAttr.props, propId) != player.staticAttr.props.end();
}

std::vector<AppProp> AppProps::heldBy(const BasePlayer& player) const {
    std::vector<AppProp> held;
    std::ranges::copy_if(props, std::back_inserter(held),
                         [&](const AppProp& prop) { return hasProp(player, prop.id); });
    return held;
}

void AppProps::useAppProps(BasePlayer& player, bool isFirst, bool withItems) const {
    for (const AppProp& prop : heldBy(player)) {
        // The two conditions are independent. In a first life without items, even effects and
        // custom props that don't repeat are applied, and only item props are left out.
        if ((isFirst || prop.isRepeat) && (withItems || prop.type != AppProp::TYPE_ITEM)) useAppProp(player, prop);
    }
}

void AppProps::useItemAppProps(BasePlayer& player) const {
    for (const AppProp& prop : heldBy(player)) {
        // `isRepeat` is ignored here, so items meant for the first life are given as well.
        if (prop.type == AppProp::TYPE_ITEM) giveItem(player, prop);
    }
}

void AppProps::useAppProp(BasePlayer& player, const AppProp& prop) {
    switch (prop.type) {
        case AppProp::TYPE_ITEM: return giveItem(player, prop);
        case AppProp::TYPE_BUFF: return giveEffects(player, prop);
        case AppProp::TYPE_CUSTOM: return player.onUseCustomProp(prop.id, prop.itemId);
        case AppProp::TYPE_NONE: return;
    }
}

} // namespace gamelayer::server
