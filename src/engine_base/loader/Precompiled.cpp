/*
 * Writes a value tree to bytes and reads it back. `Writer` appends to a string that already starts
 * with the format name, and `Reader` consumes a view from its front, so the two must agree on
 * tags, byte order and the depth limit. `Reader` throws a `DataError` on bad input, which `decode`
 * turns into none, while an error of `Writer` reaches the caller of `encode`.
 */
#include "engine_base/loader/Precompiled.h"

#include <bit>
#include <cstdint>

#include "engine_base/Errors.h"

// A value is a tag letter followed by 64-bit little-endian words: its bits, or its size and then its contents.

namespace gamelayer::Precompiled {
namespace {

// Shared by both directions, so that nothing is written that would be refused for its depth when
// read; it also bounds the recursion. The outermost value has depth 0, so a number may stand
// inside 64 lists but not 65.
constexpr int maxDepth = 64;
constexpr std::size_t wordBytes = 8;

// These letters stand in the files, so changing one changes the form and calls for a new
// `formatName`.
enum Tag : char {
    Null = 'n',
    Boolean = 'b',
    Signed = 'i',
    Unsigned = 'u',
    Real = 'd',
    Text = 's',
    List = 'l',
    Map = 'm'
};

struct Writer {
    void head(Tag tag, std::uint64_t word) {
        bytes += tag;
        // Lowest byte first: 258 is written as 02 01 and six zero bytes, whatever the machine's
        // own byte order.
        for (std::size_t at = 0; at < wordBytes; ++at, word >>= 8) bytes += static_cast<char>(word & 0xFF);
    }

    void text(std::string_view content) {
        head(Text, content.size());
        bytes += content;
    }

    void write(const Value& value, int depth) {
        using Kind = boost::json::kind;
        if (depth > maxDepth) throw DataError("the value is nested too deep");
        switch (value.kind()) {
            case Kind::null: return head(Null, 0);
            case Kind::bool_: return head(Boolean, value.get_bool());
            // The cast keeps the bits, so -1 becomes eight FF bytes and the opposite cast in
            // `Reader` gives -1 again.
            case Kind::int64: return head(Signed, static_cast<std::uint64_t>(value.get_int64()));
            case Kind::uint64: return head(Unsigned, value.get_uint64());
            case Kind::double_: return head(Real, std::bit_cast<std::uint64_t>(value.get_double()));
            case Kind::string: return text(value.get_string());
            case Kind::array:
                head(List, elements(value).size());
                for (const Value& element : elements(value)) write(element, depth + 1);
                return;
            case Kind::object:
                head(Map, members(value).size());
                for (const auto& entry : members(value)) {
                    text(entry.key());
                    write(entry.value(), depth + 1);
                }
                return;
        }
    }

    std::string bytes{formatName};
};

struct Reader {
    std::string_view take(std::uint64_t count) {
        // The count may come straight from the file. Comparing it with what is left, without
        // adding anything to it, cannot overflow, and `remove_prefix` beyond the end would be
        // undefined.
        if (count > rest.size()) throw DataError("cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    Value read(int depth) {
        if (depth > maxDepth) throw DataError("nested too deep");
        const std::string_view head = take(1 + wordBytes);
        std::uint64_t word = 0;
        // Runs from index 8 down to 1, since index 0 is the tag. Without the cast to `unsigned
        // char`, a byte above 127 could be sign-extended and overwrite the higher bits.
        for (std::size_t at = wordBytes; at > 0; --at) word = word << 8 | static_cast<unsigned char>(head[at]);
        switch (head.front()) {
            case Null: return {};
            case Boolean: return word != 0;
            case Signed: return static_cast<std::int64_t>(word);
            case Unsigned: return word;
            case Real: return std::bit_cast<double>(word);
            case Text: return Value(take(word));
            case List: return readList(word, depth + 1);
            case Map: return readMap(word, depth + 1);
            default: throw DataError("unknown tag");
        }
    }

    Array readList(std::uint64_t size, int depth) {
        Array list;
        // No space is reserved for `size`, which a damaged file may make huge. Each element takes
        // at least nine bytes, so the loop soon ends in "cut short".
        for (; size > 0; --size) list.push_back(read(depth));
        return list;
    }

    Object readMap(std::uint64_t size, int depth) {
        Object map;
        for (; size > 0; --size) {
            // The key is an ordinary tagged text and must be read before its value. If a key
            // occurs twice, the later value replaces the earlier.
            const Value key = read(depth);
            if (!key.is_string()) throw DataError("a key is no text");
            map[key.get_string()] = read(depth);
        }
        return map;
    }

    std::string_view rest;
};

} // namespace

std::string encode(const Value& value) {
    Writer writer;
    writer.write(value, 0);
    // A member is not moved implicitly on return, so without `std::move` the whole text would be
    // copied.
    return std::move(writer.bytes);
}

std::optional<Value> decode(std::string_view bytes) {
    if (!bytes.starts_with(formatName)) return std::nullopt;
    Reader reader{bytes.substr(formatName.size())};
    try {
        Value value = reader.read(0);
        // Bytes left over after a complete value count as damage too.
        if (reader.rest.empty()) return value;
        return std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace gamelayer::Precompiled
