/*
 * Carries out one prefs command on a PrefStore. runPrefsCommand takes out --force, decides whether
 * the store may be used at all, and hands over to dump, get or set, or deletes the key itself. A
 * set goes through refusal, then a strict parse of the value, then the write, and for a wallet key
 * ends with a note on what was done. The int results are exit statuses with 0 for success, so a
 * nonzero one from refusal ends the command at once.
 */
#include "tools/prefs_command.hpp"

#include <cstdio>
#include <ostream>

#include "platform/json/json_object.hpp"
#include "platform/os/number_parse.hpp"
#include "platform/store/pref_store.hpp"
#include "services/item_keys.hpp"
#include "services/saved_keys.hpp"
#include "shell/anti_cheat_system.hpp"

namespace lf {

namespace {

std::string formatFloat(float v) {
    char buf[32];
    // Seven significant digits print 0.1f as 0.1, where more would show the rounding of single
    // precision. The longest results, such as -3.402823e+38, fit the buffer easily.
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    return buf;
}

// For a command that is put wrongly, so the usage follows the message. valueError is for a
// well-formed set whose value does not parse, where the usage would not help.
int usageError(std::ostream& err, const std::string& message) {
    err << "prefs: " << message << "\n" << prefsUsage();
    return 2;
}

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
    // Going through the entries finds the value in whatever type it was stored, and tells an
    // absent key from a stored 0 or empty string.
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

// A write the game would not make: a key of the table given another type, or a wallet key
// (its checksum is the game's to write). Refused without --force; with it, said what follows.
int refusal(const std::string& key, const std::string& type, bool force, std::ostream& err) {
    // A key that is not in the table gives null and may be written with any of the three types.
    // The type is checked before the wallet rule, so a wallet key given the wrong type gets the
    // message about its type.
    const SavedKey* k = findSavedKey(key);
    if (k && prefTypeName(k->type) != type && !force) {
        err << "prefs: " << key << " is " << prefTypeName(k->type)
            << " in the game's table of keys; nothing written (--force writes it as " << type
            << " all the same)\n";
        return 2;
    }
    if (AntiCheatSystem::IsWalletKey(key) && !force) {
        err << "prefs: " << key
            << " belongs to the wallet, whose checksum only the game writes; nothing written "
               "(--force writes it and signs the balance)\n";
        return 2;
    }
    return 0;
}

// Called only after a wallet key has been written, and refusal lets that happen only with --force.
void sayWhatForceDid(PrefStore& store, const std::string& key, std::ostream& err) {
    if (key == item_keys::kCopperCoinCheck) {
        err << "prefs: " << key
            << " written as given: the balance reads as edited unless it matches\n";
        return;
    }
    if (key == item_keys::kCopperCoinSalt) AntiCheatSystem::SignBalance(store);
    err << "prefs: " << key << " written; the copper balance is signed as the game's own\n";
}

int set(PrefStore& store, const std::string& key, const std::string& type, const std::string& text,
        bool force, std::ostream& err) {
    if (type != "int" && type != "float" && type != "string")
        return usageError(err, "unknown type \"" + type + "\" (int, float or string)");
    // Runs before the value is parsed, so a refused key is reported even when its value is
    // malformed too.
    if (int refused = refusal(key, type, force, err)) return refused;
    bool written = false;
    if (type == "int") {
        std::int32_t v = 0;
        // A value that does not parse returns before any store call, which is what makes "nothing
        // written" true.
        if (!parseIntStrict(text, v))
            return valueError(err,
                              "\"" + text + "\" is not an integer from -2147483648 to 2147483647");
        written = store.setInt(key, v);
    } else if (type == "float") {
        float v = 0;
        if (!parseFloatStrict(text, v))
            return valueError(err, "\"" + text + "\" is not a finite single-precision number");
        written = store.setFloat(key, v);
    } else {
        written = store.setString(key, text);
    }
    if (written && AntiCheatSystem::IsWalletKey(key)) sayWhatForceDid(store, key, err);
    if (written) return 0;
    err << "prefs: could not save " << key << " (see the log line above)\n";
    return 1;
}

}  // namespace

const char* prefsUsage() {
    return "usage: lingfu prefs dump [--save FILE]\n"
           "       lingfu prefs get KEY [--save FILE]\n"
           "       lingfu prefs set KEY int|float|string VALUE [--force] [--save FILE]\n"
           "       lingfu prefs delete KEY [--save FILE]\n";
}

int runPrefsCommand(const std::vector<std::string>& given, PrefStore& store, std::ostream& out,
                    std::ostream& err, const std::string& unreadable, const std::string& inUse) {
    std::vector<std::string> args;
    bool force = false;
    for (const std::string& a : given) {
        // Taken out wherever it stands, so the word counts below do not include it and it is never
        // read as a KEY or VALUE.
        if (a == "--force")
            force = true;
        else
            args.push_back(a);
    }
    if (args.empty()) return usageError(err, "missing subcommand");
    // Tested before the word count, so even an incomplete set or delete is answered with status 1
    // while another game holds the file. dump and get go on.
    if (!inUse.empty() && (args[0] == "set" || args[0] == "delete")) {
        err << "prefs: " << inUse
            << " is in use by another lingfu; nothing written (quit that game first)\n";
        return 1;
    }
    if (force && args[0] != "set") return usageError(err, "--force goes with set");
    const std::string& cmd = args[0];
    std::size_t n = args.size();
    const bool wellFormed = (cmd == "dump" && n == 1) || (cmd == "get" && n == 2) ||
                            (cmd == "set" && n == 4) || (cmd == "delete" && n == 2);
    // A malformed command skips this and ends in a usage error with status 2, whether or not the
    // file could be read.
    if (wellFormed && !unreadable.empty()) {
        err << "prefs: cannot read " << unreadable << " (see the log line above); nothing done\n";
        return 1;
    }
    if (cmd == "dump" && n == 1) return dump(store, out);
    if (cmd == "get" && n == 2) return get(store, args[1], out, err);
    if (cmd == "set" && n == 4) return set(store, args[1], args[2], args[3], force, err);
    if (cmd == "delete" && n == 2) {
        if (store.deleteKey(args[1])) return 0;
        err << "prefs: could not delete " << args[1] << " (see the log line above)\n";
        return 1;
    }
    // A known command gets this far only with the wrong number of words, since the well-formed
    // ones have returned above.
    if (cmd == "dump" || cmd == "get" || cmd == "set" || cmd == "delete")
        return usageError(err, "wrong number of arguments for " + cmd);
    return usageError(err, "unknown subcommand \"" + cmd + "\"");
}

}  // namespace lf
