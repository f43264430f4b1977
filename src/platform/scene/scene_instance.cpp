/*
 * Turns the type of an absent manager into a readable class name, picks one of three stderr
 * messages by the state of the live scene, then aborts.
 */
#include "platform/scene/scene_instance.hpp"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

namespace lf {

void abortMissingInstance(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name still identifies the class.
    const char* name = status == 0 && readable ? readable : type.name();
    const Scene* scene = Scene::live();
    // Null is tested first because the other branches call name() on the scene.
    if (!scene)
        std::fprintf(stderr, "scene: %s is required but no scene is alive\n", name);
    else if (scene->name().empty())
        std::fprintf(stderr, "scene: %s is required but the unnamed scene has none\n", name);
    else
        std::fprintf(stderr, "scene: %s is required but the scene \"%s\" has none\n", name,
                     scene->name().c_str());
    std::abort();
}

}  // namespace lf
