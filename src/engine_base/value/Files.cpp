/*
 * Reads and writes whole files as bytes, and turns a JSON text into a field that knows the line of
 * each place. `readJson` walks the text twice: the parser builds the value and refuses broken
 * text, then `JsonLines` notes the lines under the same paths that a field looks up.
 */
#include "engine_base/value/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gamelayer {
namespace {

/// Notes the line of every place in a JSON text that is known to be valid.
class JsonLines {
public:
    explicit JsonLines(std::string_view json) : text(json) { scanValue(""); }

    Field::Lines lines;

private:
    /// Moves to the next character that is neither blank nor punctuation between values.
    char peek() {
        // Line breaks are counted here alone, which is enough because valid JSON has none inside a
        // text.
        for (; std::string_view{" \t\r\n,:"}.find(text[at]) != std::string_view::npos; ++at) line += text[at] == '\n';
        return text[at];
    }

    std::string_view takeText() {
        // A backslash skips the next character too, so an escaped quote does not end the text.
        // `at` ends up behind the closing quote.
        const std::size_t start = ++at;
        while (text[at] != '"') at += text[at] == '\\' ? 2 : 1;
        return text.substr(start, at++ - start);
    }

    void scanValue(const std::string& path) {
        const char first = peek();
        lines[path] = line;
        if (first == '"') {
            takeText();
        } else if (first == '{') {
            for (++at; peek() != '}';) scanValue(Field::pathOf(path, takeText()));
            ++at;
        } else if (first == '[') {
            std::size_t index = 0;
            for (++at; peek() != ']';) scanValue(Field::pathOf(path, index++));
            ++at;
        } else {
            at = text.find_first_of(" \t\r\n,]}", at);
        }
    }

    std::string_view text;
    std::size_t at = 0;
    int line = 1;
};

} // namespace

bool canReadFile(const std::string& path) {
    // On Linux a stream can open a directory, hence the separate test.
    std::error_code ignored;
    return !std::filesystem::is_directory(path, ignored) && std::ifstream{path}.is_open();
}

std::optional<std::string> readFile(const std::string& path) {
    if (!canReadFile(path)) return std::nullopt;
    std::ostringstream content;
    content << std::ifstream{path, std::ios::binary}.rdbuf();
    return std::move(content).str();
}

bool writeFile(const std::string& path, std::string_view content) {
    std::ofstream file{path, std::ios::binary};
    file << content;
    // Closing writes out what is still buffered, so a full disk may show only now.
    file.close();
    return file.good();
}

Field readJson(std::string_view text, const std::string& origin) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Cut off before both walks, as the mark is no JSON.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    Value value = parseJson(text, origin);
    return {std::move(value), origin, JsonLines{text}.lines};
}

} // namespace gamelayer
