// A PrefStore that lives in memory only: the store of tests and headless runs. Same
// semantics as the SQLite store; every write succeeds and nothing outlives the object.
#pragma once

#include "platform/store/pref_store.hpp"
#include "platform/store/pref_table.hpp"

namespace lf {

class MemoryPrefStore : public PrefStore {
public:
    explicit MemoryPrefStore(Log* log = nullptr) : table_(log) {}

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override {
        return table_.getInt(key, defaultValue);
    }
    float getFloat(std::string_view key, float defaultValue = 0) const override {
        return table_.getFloat(key, defaultValue);
    }
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override {
        return table_.getString(key, defaultValue);
    }
    bool hasKey(std::string_view key) const override { return table_.has(key); }
    const PrefValue* find(std::string_view key) const override { return table_.find(key); }

    bool setInt(std::string_view key, std::int32_t value) override;
    bool setFloat(std::string_view key, float value) override;
    bool setString(std::string_view key, std::string_view value) override;
    bool deleteKey(std::string_view key) override;
    bool deleteAll() override;
    bool flush() override { return true; }
    std::vector<PrefEntry> entries() const override { return table_.entries(); }

private:
    PrefTable table_;
};

}  // namespace lf
