// The developer's prefs command over an in-memory store: what it prints, what it writes and
// the exit status of each kind of mistake.
#include "tools/prefs_command.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/json/json_object.hpp"
#include "platform/store/memory_pref_store.hpp"

namespace lf {
namespace {

struct CommandResult {
    int status;
    std::string out, err;
};

// Each call gets fresh streams, so a result holds the output of that command alone. The store is
// the caller's, so what one call writes is there for the next.
CommandResult run(PrefStore& store, std::vector<std::string> args) {
    std::ostringstream out, err;
    int status = runPrefsCommand(args, store, out, err);
    return {status, out.str(), err.str()};
}

TEST(PrefsCommand, SetThenGetPrintsTheBareValue) {
    MemoryPrefStore store;
    // Floats are expected with seven significant digits: 123456789 prints as 1.234568e+08, and 0.8
    // shows none of its binary rounding error.
    struct Case {
        const char* type;
        const char* text;
        const char* printed;
    } cases[] = {
        {"int", "500", "500\n"},
        {"int", "-2147483648", "-2147483648\n"},
        {"float", "0.8", "0.8\n"},
        {"float", "1e-3", "0.001\n"},
        {"float", "123456789", "1.234568e+08\n"},
        {"string", "标准模式", "标准模式\n"},
        {"string", "", "\n"},
    };
    // The rows all write the key K, which therefore turns from int to float to string, and get has
    // to print the newest value without being told its type.
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        ASSERT_EQ(run(store, {"set", "K", c.type, c.text}).status, 0);
        CommandResult got = run(store, {"get", "K"});
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.out, c.printed);
    }
}

TEST(PrefsCommand, MalformedValuesAndUsageErrorsWriteNothing) {
    MemoryPrefStore store;
    // A value that no bad row carries, so a number parsed only in part, such as 12 from 12abc,
    // would show in the last check.
    store.setInt("CopperCoin", 7);
    // The numbers fail for different reasons: trailing letters, a leading space, one more than the
    // largest 32-bit int, not a number, and too large for a float.
    const std::vector<std::vector<std::string>> bad = {
        {"set", "CopperCoin", "int", "12abc"},
        {"set", "CopperCoin", "int", " 12"},
        {"set", "CopperCoin", "int", "2147483648"},
        {"set", "CopperCoin", "float", "nan"},
        {"set", "CopperCoin", "float", "1e40"},
        {"set", "CopperCoin", "bool", "1"},
        {"set", "CopperCoin", "int"},
        {"frobnicate"},
        {},
        {"get"},
    };
    for (auto& args : bad) {
        CommandResult got = run(store, args);
        EXPECT_EQ(got.status, 2) << (args.empty() ? "(none)" : args[0]);
        EXPECT_FALSE(got.err.empty());
    }
    EXPECT_EQ(store.getInt("CopperCoin", 0), 7);
}

TEST(PrefsCommand, DumpIsOneJsonObjectAndDeleteRemoves) {
    MemoryPrefStore store;
    store.setInt("Role", 2);
    store.setFloat("E_Audio", 0.5f);
    // The value is itself JSON text, so dump has to escape its quotes for the whole output to
    // parse and give back the same string.
    store.setString("GameMode02", R"({"gameModeName":"模式2"})");
    CommandResult dumped = run(store, {"dump"});
    ASSERT_EQ(dumped.status, 0);
    auto json = JsonObject::parse(dumped.out);
    ASSERT_TRUE(json) << dumped.out;
    EXPECT_EQ(json->getInt("Role"), 2);
    EXPECT_EQ(json->getFloat("E_Audio"), 0.5f);
    EXPECT_EQ(json->getString("GameMode02"), R"({"gameModeName":"模式2"})");

    EXPECT_EQ(run(store, {"delete", "Role"}).status, 0);
    EXPECT_FALSE(store.hasKey("Role"));
    // A missing key gives status 1, apart from the 2 of malformed input, so a caller can tell them
    // apart.
    EXPECT_EQ(run(store, {"get", "Role"}).status, 1);
    EXPECT_EQ(run(store, {"delete", "Role"}).status, 0) << "deleting an absent key is no error";
}

}  // namespace
}  // namespace lf
