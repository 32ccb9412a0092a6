/*
 * A chainable front for one dialog screen, which `initCustomDialog` has to create first. A caller
 * starts with `builder`, which calls the screen's `setDefault`, chains setters that write straight
 * to the screen's windows and fields, and ends with `show`. Since all dialogs share that one
 * screen, a setter called without `builder` adds to what the previous dialog left.
 */
#include "engine_client/ui/layout/CustomDialog.h"

#include <utility>

#include "engine_base/Errors.h"
#include "engine_client/ClientGame.h"
#include "engine_client/ui/layout/GUICustomDialog.h"
#include "engine_client/util/Lang.h"
#include "engine_client/util/SoundUtil.h"

namespace gamelayer::client {

void CustomDialog::initCustomDialog(std::string_view layoutFile) {
    // Only the first call creates the screen; a later one with another layout file changes
    // nothing.
    if (!dialog) dialog = makeLayout<GUICustomDialog>(game, layoutFile);
}

// Nearly all methods reach the screen through here, so using them too early throws instead of
// following a null pointer.
GUICustomDialog& CustomDialog::screen() const {
    if (!dialog) throw UsageError("CustomDialog is used before initCustomDialog");
    return *dialog;
}

Window CustomDialog::contentArea() const {
    return screen().llContent;
}

void CustomDialog::addContent(const std::shared_ptr<IGUILayout>& view) {
    // Content stays hidden when it is registered; `setContentView` is what selects a view.
    view->hide();
    // Views are kept by name, so a second one of the same name replaces the first.
    screen().contents[view->getName()] = view;
}

CustomDialog& CustomDialog::builder() {
    screen().setDefault();
    return *this;
}

CustomDialog& CustomDialog::setTitleText(std::string_view key) {
    // Takes a language key, as the button and extra texts do, whereas `setContentText` takes the
    // finished text.
    screen().stTitle->SetText(game.lang().getString(key));
    return *this;
}

CustomDialog& CustomDialog::setContentText(std::string_view text) {
    screen().stContent->SetText(text);
    return *this;
}

CustomDialog& CustomDialog::setContentView(const IGUILayout& view) {
    screen().setContentView(view);
    return *this;
}

CustomDialog& CustomDialog::setCloseVisible(bool visible) {
    screen().btnClose->SetVisible(visible);
    return *this;
}

CustomDialog& CustomDialog::setExtraInfo(std::string_view image, std::string_view key) {
    screen().siExtra->SetImage(image);
    // Only the image is made visible here; the visibility of the text beside it is not touched.
    screen().siExtra->SetVisible(true);
    screen().stExtra->SetText(game.lang().getString(key));
    return *this;
}

CustomDialog& CustomDialog::setLeftIcon(std::string_view image) {
    screen().left.setIcon(image);
    return *this;
}

CustomDialog& CustomDialog::setRightIcon(std::string_view image) {
    screen().right.setIcon(image);
    return *this;
}

CustomDialog& CustomDialog::setLeftIconArea(Dim x, Dim y, Dim width, Dim height) {
    // Each `Dim` adds a share of the parent's size and a number of pixels, so `relative(0.5)` is
    // half the parent.
    screen().left.icon->SetArea(x, y, width, height);
    return *this;
}

CustomDialog& CustomDialog::setLeftButtonImage(std::string_view image) {
    setButtonImage(screen().left.button, image);
    return *this;
}

CustomDialog& CustomDialog::setRightButtonImage(std::string_view image) {
    setButtonImage(screen().right.button, image);
    return *this;
}

CustomDialog& CustomDialog::setLeftText(std::string_view key) {
    screen().setText(screen().left, key);
    return *this;
}

CustomDialog& CustomDialog::setRightText(std::string_view key) {
    screen().setText(screen().right, key);
    return *this;
}

CustomDialog& CustomDialog::setLeftDisable(bool enabled) {
    screen().left.button->SetEnabled(enabled);
    return *this;
}

CustomDialog& CustomDialog::setHideLeftButton() {
    screen().left.button->SetVisible(false);
    // The right button is now alone, so it is centred; `setHideRightButton` mirrors this.
    screen().right.centre();
    return *this;
}

CustomDialog& CustomDialog::setHideRightButton() {
    screen().right.button->SetVisible(false);
    screen().left.centre();
    return *this;
}

CustomDialog& CustomDialog::setLeftClickListener(Callback<> listener) {
    // There is one listener per button, so a second call replaces the first.
    screen().left.listener = std::move(listener);
    return *this;
}

CustomDialog& CustomDialog::setRightClickListener(Callback<> listener) {
    screen().right.listener = std::move(listener);
    return *this;
}

CustomDialog& CustomDialog::setCloseClickListener(Callback<> listener) {
    screen().closeClickListener = std::move(listener);
    return *this;
}

CustomDialog& CustomDialog::setShowTime(int seconds, bool showCountDown) {
    screen().setShowTime(seconds, showCountDown);
    return *this;
}

CustomDialog& CustomDialog::setDisableTime(int seconds) {
    screen().setDisableTime(seconds);
    return *this;
}

CustomDialog& CustomDialog::setAlwaysOnTop() {
    // Setting the flag anew lifts it above other windows that have it.
    screen().setAlwaysOnTop(false);
    screen().setAlwaysOnTop(true);
    return *this;
}

CustomDialog& CustomDialog::setCustomParams(std::any params) {
    screen().customParams = std::move(params);
    return *this;
}

std::any CustomDialog::getCustomParams() const {
    // Returns a copy, so assigning to the result does not change what the dialog holds.
    // `std::any_cast` must name the exact type that was stored.
    return screen().customParams;
}

void CustomDialog::show() {
    // Done on each `show`, so the dialog rises above windows that were put on top since the last
    // one.
    setAlwaysOnTop();
    // Runs after all setters and before the screen appears, so settings made after `show` do not
    // pass through this call.
    screen().setUI();
    screen().show();
    // Nothing checks whether the dialog is already open, so a repeated `show` plays the sound
    // again.
    game.soundUtil().playSound(SoundType::OpenPanel);
}

void CustomDialog::hide() {
    screen().hide();
}

bool CustomDialog::isShow() const {
    // Tests `dialog` itself and not `screen()`, so asking before `initCustomDialog` gives false
    // and does not throw.
    return dialog && dialog->isShow();
}

} // namespace gamelayer::client
