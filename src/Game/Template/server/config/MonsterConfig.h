#pragma once

#include <vector>

#include "engine_base/value/Field.h"
#include "host/server/MonsterApi.h"

namespace gamelayer::g11037::MonsterConfig {

/// One setting for each row. A column's title begins with its kind: "n_" for a number, "s_" for a text.
/// A cell that is missing, or is no number where one belongs, reads as 0 or as the empty text.
std::vector<host::MonsterSetting> read(const Field& table);

} // namespace gamelayer::g11037::MonsterConfig
