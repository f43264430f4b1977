// A JSON array of values of any of JsonObject's field types, for the lists inside records.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

class JsonObject;
namespace detail {
struct JsonNode;
}

// Getters follow JsonObject's type checks and answer nullopt past the end.
class JsonArray {
public:
    JsonArray();
    ~JsonArray();
    JsonArray(const JsonArray& other);
    JsonArray(JsonArray&& other) noexcept;
    JsonArray& operator=(const JsonArray& other);
    JsonArray& operator=(JsonArray&& other) noexcept;

    static std::optional<JsonArray> parse(std::string_view text, std::string* error = nullptr);
    std::string dump(int indent = -1) const;

    JsonArray& pushInt(std::int32_t value);
    JsonArray& pushFloat(float value);
    JsonArray& pushString(std::string_view value);
    JsonArray& pushBool(bool value);
    JsonArray& pushObject(const JsonObject& value);
    JsonArray& pushArray(const JsonArray& value);

    std::size_t size() const;
    std::optional<std::int32_t> getInt(std::size_t index) const;
    std::optional<float> getFloat(std::size_t index) const;
    std::optional<std::string> getString(std::size_t index) const;
    std::optional<bool> getBool(std::size_t index) const;
    std::optional<JsonObject> getObject(std::size_t index) const;
    std::optional<JsonArray> getArray(std::size_t index) const;

private:
    friend class JsonObject;
    explicit JsonArray(std::unique_ptr<detail::JsonNode> node);
    detail::JsonNode& node();
    std::unique_ptr<detail::JsonNode> node_;  // null only after a move
};

}  // namespace lf
