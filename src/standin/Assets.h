#pragma once

#include <string>
#include <string_view>

namespace gamelayer::standin {

/// The full path of a file below the project's `assets/` folder, such as "layouts/CustomDialog.json".
std::string assetPath(std::string_view name);

} // namespace gamelayer::standin
