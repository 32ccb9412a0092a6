#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine_base/value/Files.h"

namespace gamelayer::test {

/// A folder of its own for one test, removed with all it holds.
class TempFolder {
public:
    TempFolder() : folder((std::filesystem::temp_directory_path() / "gamelayer-XXXXXX").string()) {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        folder += '/';
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// The folder, ending in "/", followed by the name.
    std::string path(std::string_view name = {}) const { return folder + std::string{name}; }

    /// Writes a file, making the folders above it, and returns its path.
    std::string write(std::string_view name, std::string_view content) const {
        std::filesystem::create_directories(std::filesystem::path{path(name)}.parent_path());
        if (!writeFile(path(name), content)) throw std::runtime_error("cannot write " + path(name));
        return path(name);
    }

    /// Copies what another folder holds into this one, or into a folder below it.
    void copyFrom(const std::filesystem::path& source, std::string_view below = {}) const {
        using std::filesystem::copy_options;
        std::filesystem::create_directories(path(below));
        std::filesystem::copy(source, path(below), copy_options::recursive | copy_options::overwrite_existing);
    }

private:
    std::string folder;
};

} // namespace gamelayer::test
