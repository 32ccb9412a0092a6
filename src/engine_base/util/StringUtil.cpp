/*
 * Splits, joins and rewrites byte strings, and converts names to and from a coloured form. Number
 * lists build on `split`, and replacing is a `splitKeepBlank` followed by a `join`. A coloured
 * name has the form "&$[codes]$name$&", which `reconstructName` writes and `getRealName` takes
 * apart at its "$" signs, so the two must change together.
 */
#include "engine_base/util/StringUtil.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/TextFormat.h"
#include "engine_base/util/NumberUtil.h"

namespace gamelayer::StringUtil {
namespace {

constexpr std::size_t npos = std::string_view::npos;

void requireSeparator(std::string_view separator) {
    // An empty separator would be found at position 0 forever, and `splitKeepBlank` would never
    // end.
    if (separator.empty()) throw UsageError("the separator must not be empty");
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    requireSeparator(separators);
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is `npos`; the length is then cut to the rest of the text, and
        // the next search finds nothing and ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::vector<std::string> splitKeepBlank(std::string_view text, std::string_view separator) {
    requireSeparator(separator);
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when empty, so n separators give n + 1 pieces and an empty text gives
    // one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::optional<double>> splitToNumbers(std::string_view text, std::string_view separators) {
    std::vector<std::optional<double>> numbers;
    for (const auto& piece : split(text, separators)) numbers.push_back(toNumber(piece));
    return numbers;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not texts, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    return join(splitKeepBlank(text, from), to);
}

std::string cleanName(std::string_view name) {
    const std::string_view mark = TextFormat::colorStart;
    std::string clean;
    for (const char byte : name) {
        clean += byte == '\n' ? ' ' : byte;
        // Tested on the result, so that the bytes around a removed mark cannot form a new one.
        if (clean.ends_with(mark)) clean.resize(clean.size() - mark.size());
    }
    return clean;
}

std::string reconstructName(std::string_view name, std::string_view colors) {
    std::string clean = cleanName(name);
    // A name already in the coloured form is not wrapped a second time.
    const bool isColored = clean.ends_with('&') && clean.find("$&") != npos;
    if (isColored || colors.empty()) return clean;

    auto codes = split(colors, "-");
    // Keeps at most one code more than the name has bytes: "Bob" with six codes keeps four.
    codes.resize(std::min(codes.size(), clean.size() + 1));
    return fmt::format("&$[{}]${}$&", join(codes, "-"), clean);
}

std::string getRealName(std::string_view name) {
    if (name.find("&$[") == npos) return std::string{name};
    const auto pieces = split(name, "$");
    // "&$[r-g]$Bob$&" splits into "&", "[r-g]", "Bob" and "&"; dropping the first two and the last
    // leaves "Bob".
    return pieces.size() < 4 ? join(pieces, "") : join({pieces.begin() + 2, pieces.end() - 1}, "");
}

} // namespace gamelayer::StringUtil
