/*
 * Turns XML text into a list of element objects and notes the line of each element under its path.
 * pugixml parses the text, then `childrenOf` and `convert` call each other down the tree, and
 * `readXml` returns values and lines together in a `Field`.
 */
#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine_base/Errors.h"
#include "engine_base/value/Files.h"

namespace gamelayer {
namespace {

struct XmlConverter {
    static constexpr int maxDepth = 64;

    /// Offsets come in document order, so each line break is counted once.
    int lineAt(std::ptrdiff_t offset) {
        // The clamp keeps the range from running backwards or past the text: a smaller offset than
        // the last counts nothing, and -1 becomes a huge unsigned number that ends at the text's
        // size.
        const std::size_t end = std::clamp(static_cast<std::size_t>(offset), counted, text.size());
        line += static_cast<int>(std::ranges::count(text.substr(counted, end - counted), '\n'));
        counted = end;
        return line;
    }

    [[noreturn]] void fail(std::ptrdiff_t offset, std::string_view reason) {
        throw DataError(fmt::format("{}:{}: {}", origin, lineAt(offset), reason));
    }

    Array childrenOf(const pugi::xml_node& parent, const std::string& path, int depth) {
        Array children;
        for (const pugi::xml_node& node : parent.children()) {
            // Texts and comments take no index, so the number in a path is the element's place in
            // the list.
            if (node.type() != pugi::node_element) continue;
            children.push_back(convert(node, Field::pathOf(path, children.size()), depth + 1));
        }
        return children;
    }

    Object convert(const pugi::xml_node& node, const std::string& path, int depth) {
        if (depth > maxDepth) fail(node.offset_debug(), "nested too deep");
        lines[path] = lineAt(node.offset_debug());
        Object element;
        element["name"] = node.name();
        // Filled before `children` is added, since a new member may move the object's storage and
        // leave this reference dangling.
        Object& attributes = objectAt(element, "attributes");
        for (const pugi::xml_attribute& attribute : node.attributes()) attributes[attribute.name()] = attribute.value();
        element["children"] = childrenOf(node, Field::pathOf(path, "children"), depth);
        return element;
    }

    std::string_view text;
    const std::string& origin;
    Field::Lines lines;
    std::size_t counted = 0;
    int line = 1;
};

} // namespace

Field readXml(std::string_view text, const std::string& origin) {
    XmlConverter converter{text, origin};
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // A text without any element is no error and gives an empty list.
    if (!parsed && parsed.status != pugi::status_no_document_element) {
        converter.fail(parsed.offset, parsed.description());
    }
    Value topElements = converter.childrenOf(document, "", 0);
    return {std::move(topElements), origin, std::move(converter.lines)};
}

} // namespace gamelayer
