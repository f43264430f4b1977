// A JSON object of named fields, kept in the order they were first set: how plain records
// (such as a custom difficulty preset) become text in the store and come back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// Bounds on text read from places a player or another program can write to: longer text or
// deeper nesting is refused before it costs memory or stack.
struct JsonLimits {
    std::size_t maxBytes = std::size_t(64) << 20;
    int maxDepth = 512;
};

class JsonArray;
namespace detail {
struct JsonNode;
}

// Getters check the type and answer nullopt for a missing field or one of another type:
// getInt takes JSON integers within int32 only, getUint64 whole numbers from 0 to 2^64 - 1
// (a seed), getFloat any finite JSON number, getBool
// only true and false. Setting an existing field replaces its value in its place.
// Text is dumped with no white space and UTF-8 kept as it is (not \u-escaped); bytes that
// are not valid UTF-8 are dumped as U+FFFD.
class JsonObject {
public:
    JsonObject();
    ~JsonObject();
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(const JsonObject& other);
    JsonObject& operator=(JsonObject&& other) noexcept;

    // The text must hold one JSON object; otherwise nullopt, with the reason in error.
    static std::optional<JsonObject> parse(std::string_view text, std::string* error = nullptr,
                                           const JsonLimits& limits = {});
    // indent < 0: one line, no white space; otherwise pretty-printed with that indent.
    std::string dump(int indent = -1) const;

    JsonObject& setInt(std::string_view name, std::int32_t value);
    JsonObject& setUint64(std::string_view name, std::uint64_t value);
    JsonObject& setFloat(std::string_view name, float value);
    JsonObject& setString(std::string_view name, std::string_view value);
    JsonObject& setBool(std::string_view name, bool value);
    JsonObject& setObject(std::string_view name, const JsonObject& value);
    JsonObject& setArray(std::string_view name, const JsonArray& value);

    bool has(std::string_view name) const;
    std::size_t size() const;
    std::vector<std::string> names() const;  // in order

    std::optional<std::int32_t> getInt(std::string_view name) const;
    std::optional<std::uint64_t> getUint64(std::string_view name) const;
    std::optional<float> getFloat(std::string_view name) const;
    std::optional<std::string> getString(std::string_view name) const;
    std::optional<bool> getBool(std::string_view name) const;
    std::optional<JsonObject> getObject(std::string_view name) const;
    std::optional<JsonArray> getArray(std::string_view name) const;

private:
    friend class JsonArray;
    explicit JsonObject(std::unique_ptr<detail::JsonNode> node);
    detail::JsonNode& node();
    std::unique_ptr<detail::JsonNode> node_;  // null only after a move
};

}  // namespace lf
