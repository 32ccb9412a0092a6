#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine_base/value/Field.h"

namespace gamelayer {

/// Whether the path names a file that can be opened for reading.
bool canReadFile(const std::string& path);
/// The bytes of a file; none if it cannot be read.
std::optional<std::string> readFile(const std::string& path);
/// Replaces the file. False unless all of it was written.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view content);

// Each of these throws a `DataError` that names `origin` and the line if the text is broken.

/// Every scalar becomes a text, to be read as whatever the caller expects. An empty text is an empty map.
Field readYaml(const std::string& text, const std::string& origin);
Field readJson(std::string_view text, const std::string& origin);
/// The list of the outermost elements, each `{name, attributes: {name: text, ..}, children: [element, ..]}` with all
/// in document order. Texts between tags, comments and declarations are dropped.
Field readXml(std::string_view text, const std::string& origin);

} // namespace gamelayer
