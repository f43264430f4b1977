/*
 * Keeps an ordered list of JSON values in a heap node that holds one nlohmann tree. The push
 * methods reach the tree through node(), which makes a new empty array if a move took the old one;
 * reads look at node_ directly and treat null as empty. Nested objects and arrays are copied both
 * on the way in and on the way out, so no two wrappers share a tree.
 */
#include "platform/json/json_array.hpp"

#include "platform/json/detail/json_node.hpp"
#include "platform/json/json_object.hpp"

namespace lf {

using detail::JsonNode;
using detail::JsonTree;

namespace {

// The bound is checked here because nlohmann's const operator[] does not check it. The pointer
// goes into the tree and is good only until the array changes.
const JsonTree* itemOf(const JsonNode* node, std::size_t index) {
    if (!node || index >= node->tree.size()) return nullptr;
    return &node->tree[index];
}

// Deep copy; a null node, left by a move, copies as an empty array.
std::unique_ptr<JsonNode> copyOf(const std::unique_ptr<JsonNode>& node) {
    auto copy = std::make_unique<JsonNode>();
    copy->tree = node ? node->tree : JsonTree::array();
    return copy;
}

}  // namespace

JsonArray::JsonArray() : node_(std::make_unique<JsonNode>()) {
    node_->tree = JsonTree::array();
}
// Takes the node as it is: callers must have checked that the tree is an array, as parse and
// getArray do.
JsonArray::JsonArray(std::unique_ptr<JsonNode> node) : node_(std::move(node)) {}
JsonArray::~JsonArray() = default;
JsonArray::JsonArray(const JsonArray& other) : node_(copyOf(other.node_)) {}
JsonArray::JsonArray(JsonArray&& other) noexcept = default;
JsonArray& JsonArray::operator=(const JsonArray& other) {
    if (this != &other) node_ = copyOf(other.node_);
    return *this;
}
JsonArray& JsonArray::operator=(JsonArray&& other) noexcept = default;

JsonNode& JsonArray::node() {
    if (!node_) node_ = copyOf(nullptr);
    return *node_;
}

std::optional<JsonArray> JsonArray::parse(std::string_view text, std::string* error) {
    auto node = std::make_unique<JsonNode>();
    if (!detail::parseTree(text, node->tree, error)) return std::nullopt;
    // Valid JSON such as 5 or {} gets past parseTree, so the kind is checked here.
    if (!node->tree.is_array()) {
        if (error) *error = "not a JSON array";
        return std::nullopt;
    }
    return JsonArray(std::move(node));
}

std::string JsonArray::dump(int indent) const {
    return node_ ? detail::dumpTree(node_->tree, indent) : "[]";
}

JsonArray& JsonArray::pushInt(std::int32_t value) {
    node().tree.push_back(value);
    return *this;
}

JsonArray& JsonArray::pushFloat(float value) {
    node().tree.push_back(value);
    return *this;
}

JsonArray& JsonArray::pushString(std::string_view value) {
    node().tree.push_back(std::string(value));
    return *this;
}

JsonArray& JsonArray::pushBool(bool value) {
    node().tree.push_back(value);
    return *this;
}

JsonArray& JsonArray::pushObject(const JsonObject& value) {
    node().tree.push_back(value.node_ ? value.node_->tree : JsonTree::object());
    return *this;
}

JsonArray& JsonArray::pushArray(const JsonArray& value) {
    // The conditional makes a temporary copy before push_back runs, so an array can be pushed into
    // itself: [1] becomes [1,[1]].
    node().tree.push_back(value.node_ ? value.node_->tree : JsonTree::array());
    return *this;
}

std::size_t JsonArray::size() const {
    return node_ ? node_->tree.size() : 0;
}

std::optional<std::int32_t> JsonArray::getInt(std::size_t index) const {
    auto* v = itemOf(node_.get(), index);
    return v ? detail::treeToInt(*v) : std::nullopt;
}

std::optional<float> JsonArray::getFloat(std::size_t index) const {
    auto* v = itemOf(node_.get(), index);
    return v ? detail::treeToFloat(*v) : std::nullopt;
}

std::optional<std::string> JsonArray::getString(std::size_t index) const {
    auto* v = itemOf(node_.get(), index);
    return v ? detail::treeToString(*v) : std::nullopt;
}

std::optional<bool> JsonArray::getBool(std::size_t index) const {
    auto* v = itemOf(node_.get(), index);
    return v ? detail::treeToBool(*v) : std::nullopt;
}

std::optional<JsonObject> JsonArray::getObject(std::size_t index) const {
    auto* v = itemOf(node_.get(), index);
    if (!v || !v->is_object()) return std::nullopt;
    auto node = std::make_unique<JsonNode>();
    // A copy: changes to the result do not reach this array.
    node->tree = *v;
    return JsonObject(std::move(node));
}

std::optional<JsonArray> JsonArray::getArray(std::size_t index) const {
    auto* v = itemOf(node_.get(), index);
    if (!v || !v->is_array()) return std::nullopt;
    auto node = std::make_unique<JsonNode>();
    node->tree = *v;
    return JsonArray(std::move(node));
}

}  // namespace lf
