/*
 * Gives each stored type the word used in log lines; a number outside the enum gives "?".
 */
#include "platform/store/pref_value.hpp"

namespace lf {

const char* prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "?";
}

}  // namespace lf
