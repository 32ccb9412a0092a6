/*
 * Turns YAML text into a `Value` and notes the line of each list element and map member under its
 * path. `convert` and `place` call each other down the tree that yaml-cpp loaded, and `readYaml`
 * turns a YAML exception, the converter's own limit included, into a `DataError` with origin and
 * line.
 */
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine_base/Errors.h"
#include "engine_base/value/Files.h"

namespace gamelayer {
namespace {

struct YamlConverter {
    // Aliases can make a small file endless or huge.
    static constexpr int maxDepth = 64;
    static constexpr int maxNodes = 250'000;

    Value convert(const YAML::Node& node, const std::string& path, int depth) {
        // Each visit counts, so a node reached through ten aliases counts ten times.
        if (depth > maxDepth || ++nodes > maxNodes) throw YAML::Exception(node.Mark(), "nested too deep or too large");
        // Scalars stay texts: `8080` becomes "8080", which `asNumber` still reads.
        if (node.IsScalar()) return Value(node.Scalar());
        if (node.IsSequence()) {
            Array list;
            for (const YAML::Node& element : node) {
                list.push_back(place(element, element, Field::pathOf(path, list.size()), depth));
            }
            return list;
        }
        if (!node.IsMap()) return {};
        Object map;
        for (const auto& entry : node) {
            const std::string& key = entry.first.Scalar();
            map[key] = place(entry.second, entry.first, Field::pathOf(path, key), depth);
        }
        return map;
    }

    Value place(const YAML::Node& node, const YAML::Node& standsAt, const std::string& path, int depth) {
        // Marks count lines from 0. A map member gets its key's line, even if the value starts
        // further down.
        lines[path] = standsAt.Mark().line + 1;
        return convert(node, path, depth + 1);
    }

    Field::Lines lines{{"", 1}};
    int nodes = 0;
};

} // namespace

Field readYaml(const std::string& text, const std::string& origin) {
    try {
        YamlConverter converter;
        Value value = converter.convert(YAML::Load(text), "", 0);
        // An empty file reads as an empty object.
        if (value.is_null()) value.emplace_object();
        return {std::move(value), origin, std::move(converter.lines)};
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", origin, error.mark.line + 1, error.msg));
    }
}

} // namespace gamelayer
