#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gamelayer {

/// An id as tables compare it: by its decimal text, since one table holds as a number what the next holds as a text.
class RowId {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    RowId(int id) : idText(std::to_string(id)) {}
    /// None names no row.
    RowId(std::optional<int> id) : idText(id ? std::optional{std::to_string(*id)} : std::nullopt) {}
    RowId(std::string id) : idText(std::move(id)) {}
    RowId(const char* id) : idText(id) {}
    // NOLINTEND(google-explicit-constructor)

    const std::optional<std::string>& text() const { return idText; }

private:
    std::optional<std::string> idText;
};

template <class Row>
using RowsById = std::map<std::string, Row>;

/// Null if there is none.
template <class Row>
const Row* findRow(const RowsById<Row>& rows, const RowId& id) {
    const auto found = id.text() ? rows.find(*id.text()) : rows.end();
    return found != rows.end() ? &found->second : nullptr;
}

} // namespace gamelayer
