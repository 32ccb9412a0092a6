#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts are bytes throughout.
namespace gamelayer::StringUtil {

/// The runs of characters between any of the separator characters. No piece is empty.
std::vector<std::string> split(std::string_view text, std::string_view separators);
/// The pieces before, between and after the occurrences of one literal separator, empty ones included.
std::vector<std::string> splitKeepBlank(std::string_view text, std::string_view separator);
/// The pieces of `split` read as numbers; a piece that is no number leaves a hole.
std::vector<std::optional<double>> splitToNumbers(std::string_view text, std::string_view separators);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A name that a user chose, made safe to show: no colour-start marks, and blanks for line breaks.
std::string cleanName(std::string_view name);
/// The display name: the clean name, in the coloured-name form when colours (joined by "-") are given.
std::string reconstructName(std::string_view name, std::string_view colors = {});
/// The plain name inside a coloured name.
std::string getRealName(std::string_view name);

} // namespace gamelayer::StringUtil
