/*
 * Recycles freed blocks through one free list per 64-byte size class: release pushes a block and
 * allocate pops it, so both must be given the same byte count for a block.
 */
#include "platform/time/sequence_frames.hpp"

#include <array>
#include <new>

namespace lf::sequence_frames {

namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 16;  // frames up to 1 KiB are kept; larger ones are not
constexpr std::size_t kKeptPerClass = 256;

struct FreeFrame {
    FreeFrame* next;
};

struct Shelf {
    FreeFrame* head = nullptr;
    std::size_t count = 0;
};

std::array<Shelf, kClasses>& shelves() {
    static std::array<Shelf, kClasses> all{};
    return all;
}

// Rounds up: 64 bytes give class 0 and 65 give class 1, while 0 wraps round to a huge index and so
// goes to the heap.
std::size_t classOf(std::size_t bytes) {
    return (bytes + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* allocate(std::size_t bytes) {
    std::size_t c = classOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    Shelf& shelf = shelves()[c];
    if (FreeFrame* f = shelf.head) {
        shelf.head = f->next;
        --shelf.count;
        return f;
    }
    // Takes the whole class size, since a later, larger request of the same class may be handed
    // this block.
    return ::operator new((c + 1) * kGranule);
}

void release(void* frame, std::size_t bytes) noexcept {
    if (!frame) return;
    std::size_t c = classOf(bytes);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    Shelf& shelf = shelves()[c];
    if (shelf.count >= kKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = shelf.head;
    shelf.head = f;
    ++shelf.count;
}

}  // namespace lf::sequence_frames
