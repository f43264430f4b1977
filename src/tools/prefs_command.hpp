// The developer's "lingfu prefs ..." command: reads and writes the saved-data store from the
// command line (dump, get, set, delete).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lf {

class PrefStore;

// args are the words after "prefs" (the caller has taken out --save FILE). Output goes to
// out, messages to err. Returns the exit status: 0 done, 1 the key is absent (get) or the
// store could not write, 2 a usage error or a malformed value (nothing is written then).
//   dump                           one JSON object of every key and value, in key order
//   get KEY                        the bare value; floats as "%.7g"
//   set KEY int|float|string VALUE [--force]
//                                  a key of the game's table only with its type, and no
//                                  wallet key (balance, checksum, salt); --force writes
//                                  either all the same and says what follows (the balance
//                                  and the salt are signed, a checksum is written as given)
//   delete KEY                     deleting an absent key is not an error
// unreadable: the save file's name when the store could not read it; a well-formed command
// then says so and does nothing (exit 1), rather than answer from an empty store.
// inUse: the save file's name when another game holds it; it may be read as it stands, never
// written under it, so set and delete say so and do nothing (exit 1), --force or not (that
// overrides the key table, not another game's hold).
int runPrefsCommand(const std::vector<std::string>& args, PrefStore& store, std::ostream& out,
                    std::ostream& err, const std::string& unreadable = {},
                    const std::string& inUse = {});

// The usage lines of the command, for --help.
const char* prefsUsage();

}  // namespace lf
