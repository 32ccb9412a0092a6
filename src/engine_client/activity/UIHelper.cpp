/*
 * Applies settings to windows by name, and sizes images to fit a box. The two settings functions
 * differ only in how they look up a child window; both pass each entry to `applyProperties`. For
 * images, `getImageSize` takes the natural size from `measure` and shrinks it, and
 * `setImageAdjustSize` scales the result and writes it to the window.
 */
#include "engine_client/activity/UIHelper.h"

#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Field.h"
#include "engine_client/ui/IGUILayout.h"
#include "engine_client/ui/IGUIWindow.h"
#include "engine_client/util/Lang.h"
#include "host/client/ClientHostApi.h"
#include "host/client/gui/WindowApi.h"

namespace gamelayer::client::UIHelper {
namespace {

using host::client::ImageSize;

void applyProperties(const Lang& lang, const Window& window, const Field& properties) {
    if (!window) return;
    for (const Field& property : properties.entries()) {
        if (property.key() == "Text") {
            window->SetText(lang.getString(property.text()));
        } else {
            window->SetProperty(property.key(), property.text());
        }
    }
}

std::optional<ImageSize> measure(host::client::GUIImagesetManager& imageSets, std::string_view image) {
    // "set:a.json image:b" gives the file "a.json" and the name "b". Text that does not split into
    // exactly two pieces has no size.
    const auto pieces = StringUtil::split(image, " ");
    if (pieces.size() != 2) return std::nullopt;
    const std::string file = StringUtil::replaceAll(pieces[0], "set:", "");
    const std::string name = StringUtil::replaceAll(pieces[1], "image:", "");

    if (!imageSets.findImageSetByName(file)) imageSets.CreateFromFile(file);
    const auto imageSet = imageSets.findImageSetByName(file);
    if (!imageSet) return std::nullopt;
    // A set that is already loaded may still lack the image, so it is created from its file once
    // more before the final lookup.
    if (!imageSet->GetImage(name)) imageSets.CreateFromFile(file);
    return imageSet->GetImage(name);
}

} // namespace

void setLayoutUIBySetting(ClientGame& game, const IGUILayout& screen, const Field& settings) {
    for (const Field& entry : settings.entries()) {
        applyProperties(game.lang(), screen.getChildWindow(entry.key()), entry);
    }
}

void setWindowUIByJson(ClientGame& game, const IGUIWindow& widget, const Field& settings) {
    for (const Field& entry : settings.entries()) {
        applyProperties(game.lang(), widget.getChildWindowByName(entry.key()), entry);
    }
}

Size getImageSize(ClientGame& game, std::string_view image, const Vector2& box) {
    const auto natural = measure(game.host().windows().imageSets(), image);
    if (!natural) return {relative(1), relative(1)};
    ImageSize size = *natural;
    // The width is fitted first and then the height that results, so both limits hold. An image of
    // 200 by 100 in a box of 100 by 40 becomes 100 by 50 and then 80 by 40. The tests against 0
    // guard the divisions.
    if (size.width > box.x && size.width > 0) size = {box.x, size.height * box.x / size.width};
    if (size.height > box.y && size.height > 0) size = {size.width * box.y / size.height, box.y};
    return {pixels(size.width), pixels(size.height)};
}

void setImageAdjustSize(ClientGame& game, const StaticImage& window, std::string_view image,
                        const std::optional<Vector2>& box, double scale) {
    if (!window) return;
    window->SetImage(image);
    const auto [width, height] = getImageSize(game, image, box.value_or(window->GetPixelSize()));
    // Both parts of a dimension are scaled, so the factor works for pixels and also for the
    // relative size of an image that was not found: at 0.5 that one takes half of its parent.
    window->SetWidth({width.scale * scale, width.offset * scale});
    window->SetHeight({height.scale * scale, height.offset * scale});
}

} // namespace gamelayer::client::UIHelper
