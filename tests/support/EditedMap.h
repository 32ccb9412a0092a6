#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "playtest/Scenario.h"
#include "support/TempFolder.h"

namespace gamelayer::test {

/// A copy of a mode's map that a test may change: `Playtest game{"g1001", {.map = map.path()}}`.
class EditedMap : public TempFolder {
public:
    explicit EditedMap(std::string_view gameType) {
        copyFrom(playtest::findScenario(playtest::scenarios(), gameType).mapFolder());
    }

    /// Replaces the first occurrence of the text, which must be there.
    const EditedMap& replace(std::string_view from, std::string_view to, std::string_view file = "config.yml") const {
        std::string content = readFile(path(file)).value();
        const std::size_t at = content.find(from);
        if (at == std::string::npos)
            throw std::runtime_error(std::string{file} + " does not hold " + std::string{from});
        write(file, content.replace(at, from.size(), to));
        return *this;
    }
};

} // namespace gamelayer::test
