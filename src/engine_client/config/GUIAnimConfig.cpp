#include "engine_client/config/GUIAnimConfig.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/LogUtil.h"
#include "engine_base/value/Files.h"
#include "engine_client/util/FileUtil.h"

namespace gamelayer::client {
namespace {

using Type = SubAnimConfig::Type;

/// In the order of `Type`. Each is also the stem of its two attributes.
constexpr std::array<std::string_view, 3> typeNames{"alpha", "scale", "move"};

SubAnimConfig::Values readValues(const Field& field, Type type) {
    if (type != Type::Move) return {field.number()};
    const auto values = VectorUtil::str2Vector4(field.text());
    if (!values) field.fail("expected 4 numbers joined by \",\"");
    return {values->x, values->y, values->z, values->w};
}

std::optional<SubAnimConfig> readSubAnim(const Field& attributes) {
    const std::string typeName = attributes["animType"].textOr("");
    const auto* const found = std::ranges::find(typeNames, typeName);
    if (found == typeNames.end()) return std::nullopt;
    const auto type = static_cast<Type>(found - typeNames.begin());
    const Millis time{attributes["time"].number()};
    if (time <= 0ms) attributes["time"].fail("expected a time above 0");
    return SubAnimConfig{type, time, readValues(attributes[typeName + "Start"], type),
                         readValues(attributes[typeName + "End"], type)};
}

} // namespace

void GUIAnimConfig::init(std::string_view name) {
    const std::string path = files.getMapPath() + std::string{name};
    const auto text = readFile(path);
    if (!text) return log.log(fmt::format("FileUtil.getConfigFromXml {} failed", name), LogLevel::Error);
    AnimConfig open;
    read(readXml(*text, path), open);
    log.log("GUIAnimConfig:init " + describe());
}

void GUIAnimConfig::read(const Field& elements, AnimConfig& open) {
    for (const Field& element : elements.items()) {
        const std::string name = element["name"].text();
        const Field attributes = element["attributes"];
        if (name == "guiAnim") {
            open.animName = attributes["animName"].textOr("");
            open.sync = attributes["sync"].textOr("false") != "false";
        }
        read(element["children"], open);
        if (name == "subAnim") addSubAnim(attributes, open);
        if (name == "guiAnim") animations.push_back(std::exchange(open, {}));
    }
}

void GUIAnimConfig::addSubAnim(const Field& attributes, AnimConfig& open) const {
    try {
        if (const auto subAnim = readSubAnim(attributes)) open.childs.push_back(*subAnim);
    } catch (const DataError& error) {
        log.log(error.what(), LogLevel::Error);
    }
}

const AnimConfig* GUIAnimConfig::getGUIAnimConfig(std::string_view animName) const {
    const auto found = std::ranges::find(animations, animName, &AnimConfig::animName);
    return found == animations.end() ? nullptr : &*found;
}

std::string GUIAnimConfig::describe() const {
    Array list;
    for (const AnimConfig& animation : animations) {
        Array childs;
        for (const SubAnimConfig& child : animation.childs) {
            childs.push_back(Object{{"animType", typeNames.at(static_cast<std::size_t>(child.animType))},
                                    {"time", child.time.count()},
                                    {"start", Array(child.start.begin(), child.start.end())},
                                    {"end", Array(child.end.begin(), child.end.end())}});
        }
        list.push_back(Object{{"animName", animation.animName}, {"sync", animation.sync}, {"childs", childs}});
    }
    return toJson(list);
}

} // namespace gamelayer::client
