/*
 * Turns the monster table into settings for the host, one row at a time. `read` keeps the order of
 * the rows, and an empty table gives an empty list. `readRow` picks cells by column title, so the
 * order of the columns does not matter.
 */
#include "Game/Template/server/config/MonsterConfig.h"

namespace gamelayer::g11037::MonsterConfig {
namespace {

host::MonsterSetting readRow(const Field& row) {
    // Works on the raw value and falls back to 0, so a bad cell does not stop the start of the
    // room.
    const auto integer = [&](std::string_view column) { return asInteger(row[column].value()).value_or(0); };
    const auto number = [&](std::string_view column) { return row[column].optionalNumber().value_or(0); };
    const auto text = [&](std::string_view column) { return row[column].textOr(""); };
    return {
        .monsterId = integer("n_monsterId"),
        .monsterBtTree = text("s_monsterBtTree"),
        .actorName = text("s_actorName"),
        .monsterType = integer("n_monsterType"),
        .attackType = integer("n_attackType"),
        .isAutoAttack = integer("n_isAutoAttack") == 1,
        .attackDistance = number("n_attackDistance"),
        .attackCd = number("n_attackCd"),
        .attackCount = integer("n_attackCount"),
        .moveSpeed = number("n_moveSpeed"),
        .patrolDistance = number("n_patrolDistance"),
        .chaseRange = number("n_chaseRange"),
        .skillId = integer("n_skillId"),
        .skillCd = number("n_skillCd"),
        .bombEffect = text("s_bombEffect"),
    };
}

} // namespace

std::vector<host::MonsterSetting> read(const Field& table) {
    std::vector<host::MonsterSetting> settings;
    for (const Field& row : table.entries()) settings.push_back(readRow(row));
    return settings;
}

} // namespace gamelayer::g11037::MonsterConfig
