#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/timer/LuaTimer.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::client {

class FileUtil;

struct SubAnimConfig {
    enum class Type { Alpha, Scale, Move };
    /// A move has x scale, y scale, x offset and y offset; the other types use only the first number.
    using Values = std::array<double, 4>;

    Type animType = Type::Alpha;
    /// Above 0.
    Millis time{};
    Values start{}, end{};
};

struct AnimConfig {
    std::string animName;
    /// Whether its parts run together or one after another.
    bool sync = false;
    std::vector<SubAnimConfig> childs;
};

/// The named animations of the map.
class GUIAnimConfig {
public:
    GUIAnimConfig(const FileUtil& fileUtil, const LogUtil& logUtil) : files(fileUtil), log(logUtil) {}

    /// Appends the animations of a file in the map folder. A missing file is logged, and so is a sub-animation whose
    /// time or values are unusable, which is left out.
    void init(std::string_view name);
    /// The first of that name; null if there is none.
    const AnimConfig* getGUIAnimConfig(std::string_view animName) const;

private:
    /// The file is read flat: a `subAnim` belongs to the `guiAnim` that closes next, normally the one around it.
    void read(const Field& elements, AnimConfig& open);
    void addSubAnim(const Field& attributes, AnimConfig& open) const;
    std::string describe() const;

    const FileUtil& files;
    const LogUtil& log;
    std::vector<AnimConfig> animations;
};

} // namespace gamelayer::client
