#pragma once

#include <optional>
#include <string_view>

#include "engine_client/ui/Windows.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::client {

class ClientGame;
class IGUILayout;
class IGUIWindow;

namespace UIHelper {

struct Size {
    Dim width, height;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// Window settings map the names of windows to their host properties; the value of "Text" is a language key. A name
// without a window is skipped.

void setLayoutUIBySetting(ClientGame& game, const IGUILayout& screen, const Field& settings);
void setWindowUIByJson(ClientGame& game, const IGUIWindow& widget, const Field& settings);

/// The size at which an image, "set:<file> image:<name>", fits a box of pixels. It keeps its proportions and never
/// grows. An image that cannot be found gets the full size of the parent.
Size getImageSize(ClientGame& game, std::string_view image, const Vector2& box);
/// Shows the image and gives the window the fitted size times the scale. The box is the window's own unless given.
void setImageAdjustSize(ClientGame& game, const StaticImage& window, std::string_view image,
                        const std::optional<Vector2>& box = {}, double scale = 1);

} // namespace UIHelper
} // namespace gamelayer::client
