/*
 * Imitates the loading of image sets with two maps: what the files contain, and what the layer has
 * loaded from them. A test fills the first with `addImage`; `CreateFromFile` copies a file's
 * images into the second, where lookups find them. An image added after that stays unseen until
 * the file is loaded again.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/client/gui/WindowApi.h"
#include "standin/Trace.h"

namespace gamelayer::standin::client {

/// Image sets that hold only sizes. The "files" are what `addImage` was told.
class ImageSets final : public host::client::GUIImagesetManager {
public:
    explicit ImageSets(Recorder recorder) : record(std::move(recorder)) {}

    /// Puts an image into a set's file; the layer sees it once it has loaded that file.
    void addImage(const std::string& file, const std::string& name, host::client::ImageSize size) {
        files[file][name] = size;
    }

    void CreateFromFile(std::string_view file) override {
        record("CreateFromFile", file);
        const auto found = files.find(file);
        // An unknown file is recorded but creates no set, so a later lookup still gives null.
        if (found == files.end()) return;
        auto& set = loaded[found->first];
        // A second load refills the same object, so pointers that the layer already holds see the
        // new images too.
        if (!set) set = std::make_shared<Set>();
        set->images = found->second;
    }

    std::shared_ptr<const host::client::GUIImageset> findImageSetByName(std::string_view file) const override {
        const auto found = loaded.find(file);
        return found == loaded.end() ? nullptr : found->second;
    }

    void addTextureAtlas(std::string_view name, std::string_view path) override {
        record("addTextureAtlas", name, path);
    }

private:
    using Images = std::map<std::string, host::client::ImageSize, std::less<>>;

    struct Set final : host::client::GUIImageset {
        Images images;

        std::optional<host::client::ImageSize> GetImage(std::string_view name) const override {
            const auto found = images.find(name);
            return found == images.end() ? std::nullopt : std::optional{found->second};
        }
    };

    Recorder record;
    // `std::less<>` lets `find` take a string view without building a string.
    std::map<std::string, Images, std::less<>> files;
    std::map<std::string, std::shared_ptr<Set>, std::less<>> loaded;
};

} // namespace gamelayer::standin::client
