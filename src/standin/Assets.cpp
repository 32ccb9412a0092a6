/*
 * Puts the asset folder, a string literal macro, before a name.
 */
#include "standin/Assets.h"

namespace gamelayer::standin {

std::string assetPath(std::string_view name) {
    return GAMELAYER_ASSETS "/" + std::string{name};
}

} // namespace gamelayer::standin
