/*
 * Runs one command against the preference store and returns its exit status. The entry function
 * checks the argument count first, then whether the save was readable, and only then hands over to
 * a helper, so a helper can rely on its arguments being present. Reads walk the store's entries
 * because the command line does not say which type a key holds; writes name the type and parse
 * numbers before touching the store.
 */
#include "shell/prefs_command.hpp"

#include <cstdio>
#include <ostream>

#include "platform/json/json_object.hpp"
#include "platform/os/number_parse.hpp"
#include "platform/store/pref_store.hpp"

namespace lf {

namespace {

// Seven significant digits hide the tail a float gains as a double: 0.1f prints as 0.1, not
// 0.10000000149.
std::string formatFloat(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    return buf;
}

int usageError(std::ostream& err, const std::string& message) {
    err << "prefs: " << message << "\n" << prefsUsage();
    return 2;
}

// Leaves out the usage text, since the command's shape was right and only its value was not.
int valueError(std::ostream& err, const std::string& message) {
    err << "prefs: " << message << "; nothing written\n";
    return 2;
}

int dump(PrefStore& store, std::ostream& out) {
    JsonObject all;
    for (auto& e : store.entries()) {
        if (auto* i = std::get_if<std::int32_t>(&e.value)) all.setInt(e.key, *i);
        if (auto* f = std::get_if<float>(&e.value)) all.setFloat(e.key, *f);
        if (auto* s = std::get_if<std::string>(&e.value)) all.setString(e.key, *s);
    }
    out << all.dump() << "\n";
    return 0;
}

int get(PrefStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
    for (auto& e : store.entries()) {
        if (e.key != key) continue;
        if (auto* i = std::get_if<std::int32_t>(&e.value)) out << *i << "\n";
        if (auto* f = std::get_if<float>(&e.value)) out << formatFloat(*f) << "\n";
        if (auto* s = std::get_if<std::string>(&e.value)) out << *s << "\n";
        return 0;
    }
    err << "prefs: no key " << key << "\n";
    return 1;
}

int set(PrefStore& store, const std::string& key, const std::string& type, const std::string& text,
        std::ostream& err) {
    // Stays false when the store refuses the write, which gives status 1; a bad value or type
    // returns 2 before any store call.
    bool written = false;
    if (type == "int") {
        std::int32_t v = 0;
        if (!parseIntStrict(text, v))
            return valueError(err,
                              "\"" + text + "\" is not an integer from -2147483648 to 2147483647");
        written = store.setInt(key, v);
    } else if (type == "float") {
        float v = 0;
        if (!parseFloatStrict(text, v))
            return valueError(err, "\"" + text + "\" is not a finite single-precision number");
        written = store.setFloat(key, v);
    } else if (type == "string") {
        written = store.setString(key, text);
    } else {
        return usageError(err, "unknown type \"" + type + "\" (int, float or string)");
    }
    if (written) return 0;
    err << "prefs: could not save " << key << " (see the log line above)\n";
    return 1;
}

}  // namespace

const char* prefsUsage() {
    return "usage: lingfu prefs dump [--save FILE]\n"
           "       lingfu prefs get KEY [--save FILE]\n"
           "       lingfu prefs set KEY int|float|string VALUE [--save FILE]\n"
           "       lingfu prefs delete KEY [--save FILE]\n";
}

int runPrefsCommand(const std::vector<std::string>& args, PrefStore& store, std::ostream& out,
                    std::ostream& err, const std::string& unreadable) {
    if (args.empty()) return usageError(err, "missing subcommand");
    const std::string& cmd = args[0];
    std::size_t n = args.size();
    // Worked out before the unreadable check so that a miscounted command still gets the usage
    // text and 2. Only names and counts are tested: "set k bool 1" passes here and its type is
    // rejected later, in set.
    const bool wellFormed = (cmd == "dump" && n == 1) || (cmd == "get" && n == 2) ||
                            (cmd == "set" && n == 4) || (cmd == "delete" && n == 2);
    if (wellFormed && !unreadable.empty()) {
        err << "prefs: cannot read " << unreadable << " (see the log line above); nothing done\n";
        return 1;
    }
    if (cmd == "dump" && n == 1) return dump(store, out);
    if (cmd == "get" && n == 2) return get(store, args[1], out, err);
    if (cmd == "set" && n == 4) return set(store, args[1], args[2], args[3], err);
    if (cmd == "delete" && n == 2) {
        if (store.deleteKey(args[1])) return 0;
        err << "prefs: could not delete " << args[1] << " (see the log line above)\n";
        return 1;
    }
    // A known name gets here only with the wrong count, such as "get" with no key.
    if (cmd == "dump" || cmd == "get" || cmd == "set" || cmd == "delete")
        return usageError(err, "wrong number of arguments for " + cmd);
    return usageError(err, "unknown subcommand \"" + cmd + "\"");
}

}  // namespace lf
