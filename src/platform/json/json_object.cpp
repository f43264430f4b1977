/*
 * Keeps a record's fields in one owned JSON tree whose root is an object. Setters reach the tree
 * through node(), which makes a new one if a move took it; getters look the field up with fieldOf
 * and leave the type check to the treeTo helpers. Nested objects and arrays go in and come out as
 * deep copies, so no two wrappers share a tree.
 */
#include "platform/json/json_object.hpp"

#include <string>

#include "platform/json/detail/json_node.hpp"
#include "platform/json/json_array.hpp"

namespace lf {

using detail::JsonNode;
using detail::JsonTree;

namespace {

// Null stands for both a moved-from object and a missing field. The pointer leads into the tree,
// so use it before any field is added: the ordered map keeps its entries in a vector, which may
// reallocate.
const JsonTree* fieldOf(const JsonNode* node, std::string_view name) {
    if (!node) return nullptr;
    auto it = node->tree.find(name);
    return it == node->tree.end() ? nullptr : &*it;
}

// A null source gives an empty object, so copying a moved-from object yields a usable one.
std::unique_ptr<JsonNode> copyOf(const std::unique_ptr<JsonNode>& node) {
    auto copy = std::make_unique<JsonNode>();
    copy->tree = node ? node->tree : JsonTree::object();
    return copy;
}

}  // namespace

JsonObject::JsonObject() : node_(std::make_unique<JsonNode>()) {
    // A fresh JsonTree is null and would dump as "null"; this makes an empty record dump as "{}".
    node_->tree = JsonTree::object();
}
// Takes the node as it is, without checking its root: callers must pass an object tree, as parse
// and getObject do.
JsonObject::JsonObject(std::unique_ptr<JsonNode> node) : node_(std::move(node)) {}
JsonObject::~JsonObject() = default;
JsonObject::JsonObject(const JsonObject& other) : node_(copyOf(other.node_)) {}
JsonObject::JsonObject(JsonObject&& other) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject& other) {
    if (this != &other) node_ = copyOf(other.node_);
    return *this;
}
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;

JsonNode& JsonObject::node() {
    // Lets setters work again after a move, starting from an empty object.
    if (!node_) node_ = copyOf(nullptr);
    return *node_;
}

std::optional<JsonObject> JsonObject::parse(std::string_view text, std::string* error,
                                            const JsonLimits& limits) {
    // Size is checked before any parsing, depth during it, and the root type last, since text such
    // as [1] is valid JSON but no record.
    if (text.size() > limits.maxBytes) {
        if (error) *error = "text of " + std::to_string(text.size()) + " bytes is too long";
        return std::nullopt;
    }
    auto node = std::make_unique<JsonNode>();
    if (!detail::parseTree(text, node->tree, error, limits.maxDepth)) return std::nullopt;
    if (!node->tree.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    return JsonObject(std::move(node));
}

std::string JsonObject::dump(int indent) const {
    return node_ ? detail::dumpTree(node_->tree, indent) : "{}";
}

JsonObject& JsonObject::setInt(std::string_view name, std::int32_t value) {
    // Indexing appends a missing name at the end and finds an existing one in place, so replacing
    // a value keeps the field order.
    node().tree[std::string(name)] = value;
    return *this;
}

JsonObject& JsonObject::setUint64(std::string_view name, std::uint64_t value) {
    node().tree[std::string(name)] = value;
    return *this;
}

JsonObject& JsonObject::setFloat(std::string_view name, float value) {
    node().tree[std::string(name)] = value;
    return *this;
}

JsonObject& JsonObject::setString(std::string_view name, std::string_view value) {
    node().tree[std::string(name)] = std::string(value);
    return *this;
}

JsonObject& JsonObject::setBool(std::string_view name, bool value) {
    node().tree[std::string(name)] = value;
    return *this;
}

JsonObject& JsonObject::setObject(std::string_view name, const JsonObject& value) {
    // The conditional produces a copy before the field is added, so setting an object into itself
    // nests its earlier state. A moved-from value is stored as {}.
    node().tree[std::string(name)] = value.node_ ? value.node_->tree : JsonTree::object();
    return *this;
}

JsonObject& JsonObject::setArray(std::string_view name, const JsonArray& value) {
    node().tree[std::string(name)] = value.node_ ? value.node_->tree : JsonTree::array();
    return *this;
}

bool JsonObject::has(std::string_view name) const {
    // True for a field of whatever type, including null, which every typed getter answers with
    // nullopt.
    return fieldOf(node_.get(), name);
}

std::size_t JsonObject::size() const {
    return node_ ? node_->tree.size() : 0;
}

std::vector<std::string> JsonObject::names() const {
    std::vector<std::string> out;
    if (node_)
        for (auto& [k, v] : node_->tree.items()) out.push_back(k);
    return out;
}

std::optional<std::int32_t> JsonObject::getInt(std::string_view name) const {
    auto* f = fieldOf(node_.get(), name);
    return f ? detail::treeToInt(*f) : std::nullopt;
}

std::optional<std::uint64_t> JsonObject::getUint64(std::string_view name) const {
    auto* f = fieldOf(node_.get(), name);
    return f ? detail::treeToUint64(*f) : std::nullopt;
}

std::optional<float> JsonObject::getFloat(std::string_view name) const {
    auto* f = fieldOf(node_.get(), name);
    return f ? detail::treeToFloat(*f) : std::nullopt;
}

std::optional<std::string> JsonObject::getString(std::string_view name) const {
    auto* f = fieldOf(node_.get(), name);
    return f ? detail::treeToString(*f) : std::nullopt;
}

std::optional<bool> JsonObject::getBool(std::string_view name) const {
    auto* f = fieldOf(node_.get(), name);
    return f ? detail::treeToBool(*f) : std::nullopt;
}

std::optional<JsonObject> JsonObject::getObject(std::string_view name) const {
    auto* f = fieldOf(node_.get(), name);
    if (!f || !f->is_object()) return std::nullopt;
    auto node = std::make_unique<JsonNode>();
    // Edits to the returned object do not reach this one; store it back with setObject to keep
    // them.
    node->tree = *f;
    return JsonObject(std::move(node));
}

std::optional<JsonArray> JsonObject::getArray(std::string_view name) const {
    auto* f = fieldOf(node_.get(), name);
    if (!f || !f->is_array()) return std::nullopt;
    auto node = std::make_unique<JsonNode>();
    // A copy as well: changes to the array need setArray to take effect here.
    node->tree = *f;
    return JsonArray(std::move(node));
}

}  // namespace lf
