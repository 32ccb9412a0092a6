#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/EditedMap.h"
#include "support/Examples.h"

namespace gamelayer::test {

/// A mode's map with the example's `common` folder in it. Its calls name the files of that folder.
class ActivityMap : public EditedMap {
public:
    explicit ActivityMap(std::string_view gameType = "g1000") : EditedMap(gameType) {
        copyFrom(activitiesExample() + "common", "common");
    }

    /// Replaces the first occurrence of the text, which must be there.
    const ActivityMap& edit(std::string_view file, std::string_view from, std::string_view to) const {
        replace(from, to, inCommon(file));
        return *this;
    }
    const ActivityMap& set(std::string_view file, std::string_view content) const {
        write(inCommon(file), content);
        return *this;
    }
    const ActivityMap& remove(std::string_view file) const {
        std::filesystem::remove(path(inCommon(file)));
        return *this;
    }

private:
    static std::string inCommon(std::string_view file) { return "common/" + std::string{file}; }
};

} // namespace gamelayer::test
