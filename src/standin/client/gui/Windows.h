#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/client/gui/WindowApi.h"
#include "standin/client/gui/ImageSets.h"
#include "standin/client/gui/WindowTree.h"

namespace gamelayer::standin::client {

/// The window toolkit of the stand-in client, and the eyes and fingers of its player.
class Windows final : public host::client::WindowApi,
                      private host::client::GUIWindowManager,
                      private host::client::RootGuiLayout {
public:
    explicit Windows(const Recorder& recorder);

    /// Destroys every window and makes the built-in ones anew, as the host does between games.
    void reset();
    void setScreenSize(const Vector2& pixels) { tree.screenSize = pixels; }
    /// Lays a layout file, as JSON text, over those in `assets/layouts/`.
    void addLayout(const std::string& file, std::string_view json);
    /// From now on that layout file is missing.
    void removeLayout(const std::string& file) { layouts[file].reset(); }

    GUIWindowManager& windowManager() override { return *this; }
    RootGuiLayout& rootLayout() override { return *this; }
    ImageSets& imageSets() override { return images; }

    /// The window of that name. Throws, with the visible tree in the text, if there is none.
    Node& operator[](std::string_view name) const;
    bool exists(std::string_view name) const { return tree.find(name) != nullptr; }
    /// Whether the window exists, is placed on the screen, and is visible with all above it.
    bool isShown(std::string_view name) const;
    /// The full names of the shown copies of a reusable widget's window ("<name>-<window id>"), from top to bottom.
    std::vector<std::string> shownCopies(std::string_view name) const;
    /// The texts of the shown windows from that one down, without the empty ones.
    std::vector<std::string> shownTexts(std::string_view name) const;
    std::size_t windowCount() const { return tree.size(); }
    /// The shown windows, a line each.
    std::string dump() const;

    // The player's actions. Each throws if there is no such window, and is refused, with the result false, unless the
    // window is shown, enabled and touchable.

    /// Raises "ButtonClick" on a button and "WindowClick" on any other window, at its centre.
    bool tap(std::string_view name);
    /// Taps the first shown window that reads so.
    bool tapText(std::string_view text);
    bool touch(std::string_view name, WindowEvent event, const Vector2& position);
    /// Scrolls a list or grid to an offset: 0 is the start, and what lies further on is negative.
    bool scroll(std::string_view name, double offset);

private:
    Window GetRootWindow() const override { return root; }
    Window GetGUIWindow(std::string_view name) const override;
    Window CreateGUIWindow(WidgetKind kind, std::string_view name) override;
    Window LoadWindowFromFile(std::string_view file, bool visible) override;
    Window LoadWindowFromJSON(std::string_view file, bool visible) override;
    void DestroyGUIWindow(const Window& window) override;

    Window getLayout(host::client::BuiltInLayout id) const override;
    void showWindowByName(std::string_view file) override { tree.record("showWindowByName", file); }
    void hideWindowByName(std::string_view file) override { tree.record("hideWindowByName", file); }
    void showAppShop(int page) override { tree.record("showAppShop", page); }
    void addChatMessage(std::string_view text, bool isSystem) override {
        tree.record("addChatMessage", text, isSystem);
    }
    void onWindowShown(std::string_view name) override { tree.record("onWindowShown", name); }

    bool isShown(const Node& node) const;
    std::vector<const Node*> shownBelow(const Node* top) const;
    bool raise(Node& node, WindowEvent event, const Node::Details& details);

    WindowTree tree;
    ImageSets images;
    Window root;
    /// The files read so far; none for a missing one.
    std::map<std::string, std::optional<Field>, std::less<>> layouts;
};

} // namespace gamelayer::standin::client
