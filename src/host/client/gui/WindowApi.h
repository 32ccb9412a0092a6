#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "host/client/gui/Widget.h"

namespace gamelayer::host::client {

/// Makes, finds and destroys windows. Where it cannot, the handle is empty.
class GUIWindowManager {
public:
    virtual ~GUIWindowManager() = default;

    /// The window that fills the screen and holds all that is drawn.
    virtual Window GetRootWindow() const = 0;
    /// The window of that full name, wherever it is placed; of several, the one that got the name last.
    virtual Window GetGUIWindow(std::string_view name) const = 0;
    /// A visible window without a parent.
    virtual Window CreateGUIWindow(WidgetKind kind, std::string_view name) = 0;
    /// Makes the windows of a layout file anew, and returns their root, which has no parent.
    virtual Window LoadWindowFromFile(std::string_view file, bool visible) = 0;
    /// As `LoadWindowFromFile`, for a host that tells its JSON layouts from other forms.
    virtual Window LoadWindowFromJSON(std::string_view file, bool visible) = 0;
    /// Destroys the window and all below it; their handles are dead when this returns.
    virtual void DestroyGUIWindow(const Window& window) = 0;
};

/// The host's own layouts that the layer reaches into.
enum class BuiltInLayout { MainControl = 0, PlayerInfo = 3, Chat = 6, ToolBar = 8, Guide = 80 };

/// The host's own interface.
class RootGuiLayout {
public:
    /// Opens the shop at no particular page.
    static constexpr int anyShopPage = -1;

    virtual ~RootGuiLayout() = default;

    /// The root window of a built-in layout; empty if the host lacks it.
    virtual Window getLayout(BuiltInLayout id) const = 0;
    /// Opens a page of the host or of the layer, named by its layout file.
    virtual void showWindowByName(std::string_view file) = 0;
    /// Hides such a page.
    virtual void hideWindowByName(std::string_view file) = 0;
    /// Opens the app's shop.
    virtual void showAppShop(int page) = 0;
    /// Adds a line to this player's chat layout; nobody else sees it.
    virtual void addChatMessage(std::string_view text, bool isSystem) = 0;
    /// Tells the tutorial that a screen of the layer was shown.
    virtual void onWindowShown(std::string_view name) = 0;
};

/// In pixels.
struct ImageSize {
    double width = 0, height = 0;
};

class GUIImageset {
public:
    virtual ~GUIImageset() = default;
    /// None if the set has no such image.
    virtual std::optional<ImageSize> GetImage(std::string_view name) const = 0;
};

/// The image sets from which references of the form "set:<file> image:<name>" take their images.
class GUIImagesetManager {
public:
    virtual ~GUIImagesetManager() = default;

    /// Loads a set, or loads it again in place. A missing file changes nothing.
    virtual void CreateFromFile(std::string_view file) = 0;
    /// Null unless the set is loaded.
    virtual std::shared_ptr<const GUIImageset> findImageSetByName(std::string_view file) const = 0;
    /// Registers an atlas of textures for what is drawn in the world.
    virtual void addTextureAtlas(std::string_view name, std::string_view path) = 0;
};

/// The host's window toolkit. The layer cleans up no window when a game ends: after `GameDestroyEvent` the host
/// destroys those that were loaded or made, and resets its own, which the layer may have hidden, moved or skinned.
class WindowApi {
public:
    virtual ~WindowApi() = default;

    virtual GUIWindowManager& windowManager() = 0;
    virtual RootGuiLayout& rootLayout() = 0;
    virtual GUIImagesetManager& imageSets() = 0;
};

} // namespace gamelayer::host::client
