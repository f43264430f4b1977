#include "platform/os/build_id.hpp"

#if defined(__linux__)
#include <elf.h>
#include <link.h>
#endif

#include <cstring>

namespace lf {

#if defined(__linux__)

namespace {

// The note sits in a PT_NOTE segment of the program itself (the first object listed, whose
// name is empty): name "GNU", type NT_GNU_BUILD_ID, the id as its description.
int findNote(dl_phdr_info* info, std::size_t, void* out) {
    auto& id = *static_cast<std::string*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        const auto* p = reinterpret_cast<const unsigned char*>(info->dlpi_addr + ph.p_vaddr);
        const unsigned char* end = p + ph.p_memsz;
        while (end - p >= std::ptrdiff_t(sizeof(ElfW(Nhdr)))) {
            ElfW(Nhdr) n;
            std::memcpy(&n, p, sizeof n);
            const unsigned char* name = p + sizeof n;
            const unsigned char* desc = name + ((n.n_namesz + 3u) & ~3u);
            const unsigned char* next = desc + ((n.n_descsz + 3u) & ~3u);
            if (next > end) break;
            if (n.n_type == NT_GNU_BUILD_ID && n.n_namesz == 4 &&
                std::memcmp(name, "GNU", 4) == 0 && n.n_descsz > 0) {
                static const char kHex[] = "0123456789abcdef";
                for (unsigned k = 0; k < n.n_descsz; ++k) {
                    id += kHex[desc[k] >> 4];
                    id += kHex[desc[k] & 15];
                }
                return 1;
            }
            p = next;
        }
    }
    return 1;  // only the program itself is looked at
}

}  // namespace

std::string programBuildId() {
    static const std::string id = [] {
        std::string s;
        dl_iterate_phdr(findNote, &s);
        return s;
    }();
    return id;
}

#else

std::string programBuildId() {
    return {};
}

#endif

}  // namespace lf
