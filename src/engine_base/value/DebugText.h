#pragma once

#include <string>

#include "engine_base/value/Value.h"

// Texts of values for people to read. Nothing is escaped, so they cannot be parsed again.
namespace gamelayer {

/// A table on one line: `{["id"] = 7,["tags"] = {[1] = "new",},}`. A boolean shows as "nil".
std::string VarDump(const Value& table);

/// A value with one entry on each line. A table below `maxLevel` levels shows as "...".
std::string v2s(const Value& value, int maxLevel = 3);

} // namespace gamelayer
