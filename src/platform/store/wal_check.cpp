#include "platform/store/wal_check.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace lf {

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kWalVersion = 3007000;
// A log larger than this is not one of a save's (they stay well under a megabyte): not read.
constexpr std::size_t kLargestLog = 64u << 20;

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

std::uint32_t littleEndian(const unsigned char* p) {
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 |
           std::uint32_t(p[0]);
}

// The log's running checksum over n bytes (a multiple of 8), as SQLite computes it.
void checksum(const unsigned char* p, std::size_t n, bool big, std::uint32_t s[2]) {
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        const std::uint32_t x0 = big ? bigEndian(p + i) : littleEndian(p + i);
        const std::uint32_t x1 = big ? bigEndian(p + i + 4) : littleEndian(p + i + 4);
        s[0] += x0 + s[1];
        s[1] += x1 + s[0];
    }
}

std::vector<unsigned char> readFile(const std::string& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0 || std::size_t(size) > limit) return {};
    in.seekg(0);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in) return {};
    return bytes;
}

// How many frames of the log whose salts are given the index beside it counts as copied into
// the main file; 0 when the index is missing, damaged or of another generation.
std::uint32_t framesCheckpointed(const std::string& shmFile, const unsigned char salts[8]) {
    // Two copies of a 48-byte header, then the checkpoint's record, whose first word is the
    // count. The index is in the machine's own byte order.
    std::ifstream in(shmFile, std::ios::binary);
    unsigned char h[100] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return 0;
    std::uint32_t version = 0, backfilled = 0;
    std::memcpy(&version, h, 4);
    std::memcpy(&backfilled, h + 96, 4);
    if (std::memcmp(h, h + 48, 48) != 0 || version != kWalVersion || h[12] != 1 ||
        std::memcmp(h + 32, salts, 8) != 0)
        return 0;
    return backfilled;
}

}  // namespace

bool walLostCommits(const std::string& savePath) {
    const std::vector<unsigned char> log = readFile(savePath + "-wal", kLargestLog);
    if (log.size() < kHeaderSize) return false;
    const unsigned char* h = log.data();
    const std::uint32_t magic = bigEndian(h);
    const std::uint32_t pageSize = bigEndian(h + 8);
    const bool big = (magic & 1) != 0;
    const bool sizeOk = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    const std::size_t frameSize = kFrameHeaderSize + (sizeOk ? pageSize : 0);
    const std::size_t frames = sizeOk ? (log.size() - kHeaderSize) / frameSize : 0;

    std::uint32_t sum[2] = {0, 0};
    checksum(h, 24, big, sum);
    const bool headerOk = (magic & 0xfffffffe) == 0x377f0682 && bigEndian(h + 4) == kWalVersion &&
                          sizeOk && sum[0] == bigEndian(h + 24) && sum[1] == bigEndian(h + 28);
    if (!headerOk) {
        // Every frame is dropped with the header; whether they held a commit can only be
        // guessed from the commit mark.
        if (!sizeOk) return log.size() > kHeaderSize;
        for (std::size_t i = 0; i < frames; ++i)
            if (bigEndian(h + kHeaderSize + i * frameSize + 4) != 0) return true;
        return false;
    }
    const std::uint32_t copied = framesCheckpointed(savePath + "-shm", h + 16);
    bool chainSound = true;
    for (std::size_t i = 0; i < frames; ++i) {
        const unsigned char* f = h + kHeaderSize + i * frameSize;
        const bool ours = std::memcmp(f + 8, h + 16, 8) == 0;
        if (chainSound) {
            checksum(f, 8, big, sum);
            checksum(f + kFrameHeaderSize, pageSize, big, sum);
            chainSound = ours && bigEndian(f) != 0 && sum[0] == bigEndian(f + 16) &&
                         sum[1] == bigEndian(f + 20);
            if (chainSound) continue;
        }
        // From the first frame SQLite drops on: a commit of this generation is lost unless
        // it had already been copied into the main file.
        if (ours && bigEndian(f + 4) != 0 && i + 1 > copied) return true;
    }
    return false;
}

}  // namespace lf
