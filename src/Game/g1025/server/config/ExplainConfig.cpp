/*
 * Reads the explain NPCs from table rows and the merchants from a list in the map's settings, each
 * into a plain vector that the caller owns.
 */
#include "Game/g1025/server/config/ExplainConfig.h"

#include "Game/g1025/server/config/Cells.h"

namespace gamelayer::g1025 {
namespace {

ExplainRow readExplain(const Field& row) {
    return {
        .id = row["id"].integer(),
        .name = nameCell(row, "name"),
        .actor = textCell(row, "actor"),
        .position = vectorCells(row, "x", "y", "z"),
        .yaw = row["yaw"].number(),
        .type = row["type"].integer(),
        .title = textCell(row, "title"),
        .content = textCell(row, "content"),
    };
}

MerchantEntry readMerchant(const Field& entry) {
    // One list of four numbers holds both place and facing: 10, 64, -5, 90 puts the merchant at
    // 10, 64, -5 with a yaw of 90.
    const std::vector<double> place = entry["initPos"].required().numbers(4);
    MerchantEntry merchant{
        .id = entry["id"].integer(),
        .name = entry["name"].textOr(""),
        .initPos = {place[0], place[1], place[2]},
        .yaw = place[3],
        .goods = {},
    };
    // A level listed twice keeps the group of its later entry.
    for (const Field& goods : entry["goods"].required().items())
        merchant.goods.insert_or_assign(goods["lv"].integer(), goods["groupId"].integer());
    return merchant;
}

} // namespace

std::vector<ExplainRow> readExplains(const Field& rows) {
    std::vector<ExplainRow> explains;
    // Rows are appended without a look at their ids, so several rows may share one.
    for (const Field& row : rows.entries()) explains.push_back(readExplain(row));
    return explains;
}

std::vector<MerchantEntry> readMerchants(const Field& entries) {
    return entries.list(&readMerchant);
}

} // namespace gamelayer::g1025
