#pragma once

#include <string_view>

namespace gamelayer {

class ConfigLoader;

/// The line of a preprocessor list that selects the preprocessors for the tables of a map's `common` folder.
inline constexpr std::string_view commonPreprocessorFolder = "engine_base/config/";

/// Registers the preprocessors that `CompileConfig` is built with. Those of the `common` folder store the rows as read.
///
/// To add one, register it in this function under a folder and its table's unit name, and put that folder into the
/// preprocessor list. It may use nothing but its two arguments:
///
///     loader.registerPreprocessor("Game/g1001/", "Shop", [](const std::string& path, const ConfigLoader::Util& util) {
///         Object prices;
///         for (const Field& row : util.readCsv(path).entries()) prices[row.key()] = row["price"].number();
///         return prices;
///     });
void registerPreprocessors(ConfigLoader& loader);

} // namespace gamelayer
