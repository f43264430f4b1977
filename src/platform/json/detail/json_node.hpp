// The JSON tree behind JsonObject and JsonArray. Private to platform/json: only its .cpp
// files include this, so nothing outside the engine layer sees nlohmann.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf::detail {

// Keys keep the order they were set in; numbers are single precision like the game's
// fields, so a float prints as its shortest single-precision text and parses back
// bit for bit.
using JsonTree = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                      std::int64_t, std::uint64_t, float>;

struct JsonNode {
    JsonTree tree;
};

std::string dumpTree(const JsonTree& tree, int indent);
// Parses text; on malformed input, or arrays and objects nested deeper than maxDepth,
// returns false with a one-line reason in error.
bool parseTree(std::string_view text, JsonTree& out, std::string* error, int maxDepth = 512);

std::optional<std::int32_t> treeToInt(const JsonTree& t);
std::optional<std::uint64_t> treeToUint64(const JsonTree& t);
std::optional<float> treeToFloat(const JsonTree& t);
std::optional<std::string> treeToString(const JsonTree& t);
std::optional<bool> treeToBool(const JsonTree& t);

}  // namespace lf::detail
