/*
 * Wraps nlohmann's parser and writer, and converts single tree values to C++ types. parseTree
 * turns parse exceptions into a false return with a reason; the treeTo functions check the stored
 * type first and answer nullopt on a mismatch.
 */
#include "platform/json/detail/json_node.hpp"

#include <cmath>
#include <limits>

namespace lf::detail {

std::string dumpTree(const JsonTree& tree, int indent) {
    // The replace handler matters: the library's default one throws on invalid UTF-8.
    return tree.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

namespace {
struct TooDeep {};
}  // namespace

bool parseTree(std::string_view text, JsonTree& out, std::string* error, int maxDepth) {
    // The parser itself keeps its own stack, but what it builds is freed and copied by
    // recursion: refuse a tree deeper than asked for while it is being read.
    auto depthCheck = [maxDepth](int depth, JsonTree::parse_event_t event, JsonTree&) {
        // The outermost container starts at depth 0, so maxDepth 2 accepts [[1]] and refuses
        // [[[1]]].
        if ((event == JsonTree::parse_event_t::object_start ||
             event == JsonTree::parse_event_t::array_start) &&
            depth >= maxDepth)
            throw TooDeep{};
        return true;
    };
    try {
        out = JsonTree::parse(text.begin(), text.end(), depthCheck);
        return true;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
    } catch (const TooDeep&) {
        if (error) *error = "nested deeper than " + std::to_string(maxDepth);
    }
    // Drops whatever out held before the call; a failure leaves a null tree.
    out = JsonTree();
    return false;
}

std::optional<std::int32_t> treeToInt(const JsonTree& t) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Unsigned is tested first because is_number_integer is true for it too. 3000000000 exceeds
    // 2147483647 and gives nullopt; so does 2.0, which is stored as a float.
    if (t.is_number_unsigned()) {
        auto v = t.get<std::uint64_t>();
        if (v <= std::uint64_t(hi)) return std::int32_t(v);
    } else if (t.is_number_integer()) {
        auto v = t.get<std::int64_t>();
        if (v >= lo && v <= hi) return std::int32_t(v);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> treeToUint64(const JsonTree& t) {
    if (t.is_number_unsigned()) return t.get<std::uint64_t>();
    // Values set as int32 are stored signed, so a non-negative one is still accepted here.
    if (t.is_number_integer() && t.get<std::int64_t>() >= 0)
        return std::uint64_t(t.get<std::int64_t>());
    return std::nullopt;
}

std::optional<float> treeToFloat(const JsonTree& t) {
    if (!t.is_number()) return std::nullopt;
    float v = t.is_number_float()      ? t.get<float>()
              : t.is_number_unsigned() ? float(t.get<std::uint64_t>())
                                       : float(t.get<std::int64_t>());
    // A float stored by a setter can be infinite or NaN, which JSON cannot express.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::string> treeToString(const JsonTree& t) {
    if (!t.is_string()) return std::nullopt;
    return t.get<std::string>();
}

std::optional<bool> treeToBool(const JsonTree& t) {
    if (!t.is_boolean()) return std::nullopt;
    return t.get<bool>();
}

}  // namespace lf::detail
