#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine_base/event/Callback.h"
#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::client {

class GUICustomDialog;

/// The game's one general dialog, used in one chain:
///
///     game.customDialog().builder().setContentText(text).setRightClickListener([] { ... }).show();
///
/// One use lasts from `builder` to the next hide. A "key" below may also be a finished text. Before
/// `initCustomDialog`, every operation but `isShow` throws a `UsageError`.
class CustomDialog {
public:
    explicit CustomDialog(ClientGame& clientGame) : game(clientGame) {}
    CustomDialog(const CustomDialog&) = delete;
    CustomDialog& operator=(const CustomDialog&) = delete;

    /// Only the first call counts. The framework makes it after the plug-in's game-ready callback, so a plug-in that
    /// needs the dialog there, or wants another layout, calls it first.
    void initCustomDialog(std::string_view layoutFile = "CustomDialog.json");
    /// Makes a screen inside the dialog, for `setContentView`.
    template <class Screen>
    std::shared_ptr<Screen> buildCustomDialogContent(std::string_view layoutFile) {
        auto view = makeLayout<Screen>(game, layoutFile, contentArea());
        addContent(view);
        return view;
    }

    /// Restores the defaults; an open dialog stays open.
    CustomDialog& builder();
    CustomDialog& setTitleText(std::string_view key);
    /// Shown as it is given.
    CustomDialog& setContentText(std::string_view text);
    /// Shows the view in place of the content text and the extra line.
    CustomDialog& setContentView(const IGUILayout& view);
    CustomDialog& setCloseVisible(bool visible);
    CustomDialog& setExtraInfo(std::string_view image, std::string_view key);

    CustomDialog& setLeftIcon(std::string_view image);
    CustomDialog& setRightIcon(std::string_view image);
    CustomDialog& setLeftIconArea(Dim x, Dim y, Dim width, Dim height);
    // These two outlast the use.
    CustomDialog& setLeftButtonImage(std::string_view image);
    CustomDialog& setRightButtonImage(std::string_view image);
    // Without a text, a button stays only if it has an icon already.
    CustomDialog& setLeftText(std::string_view key = {});
    CustomDialog& setRightText(std::string_view key = {});
    /// In spite of its name, true enables the button.
    CustomDialog& setLeftDisable(bool enabled);
    CustomDialog& setHideLeftButton();
    CustomDialog& setHideRightButton();

    // The listener of a button keeps the dialog open by returning true; the close listener cannot.
    CustomDialog& setLeftClickListener(Callback<> listener);
    CustomDialog& setRightClickListener(Callback<> listener);
    CustomDialog& setCloseClickListener(Callback<> listener);

    /// Counts the seconds down, on the right button if asked, and hides the dialog a second after the last.
    CustomDialog& setShowTime(int seconds, bool showCountDown = false);
    /// Refuses to close until the count has run out; the first second is taken off with the next frame.
    CustomDialog& setDisableTime(int seconds);
    CustomDialog& setCustomParams(std::any params);
    std::any getCustomParams() const;
    CustomDialog& setAlwaysOnTop();

    void show();
    void hide();
    bool isShow() const;

private:
    GUICustomDialog& screen() const;
    Window contentArea() const;
    void addContent(const std::shared_ptr<IGUILayout>& view);

    ClientGame& game;
    std::shared_ptr<GUICustomDialog> dialog;
};

} // namespace gamelayer::client
