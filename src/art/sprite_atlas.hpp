// Packs named images into a few large pages (shelf packing, tallest first) and tells where
// each landed. Every image gets a ring of padding filled with its own edge pixels, so that
// filtering at a sprite's border never samples its neighbour.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "art/image.hpp"

namespace lf::art {

struct AtlasRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct AtlasEntry {
    int page = -1;
    AtlasRect source;  // pixels on the page, without the padding
};

class SpriteAtlas {
public:
    explicit SpriteAtlas(int pageSize = 2048, int padding = 2);

    // Adds an image by name; a name added twice keeps the later image. Empty images and images
    // larger than a page are refused (false).
    bool add(const std::string& name, Image image);
    // Lays out every image added so far onto pages; add() after pack() needs another pack().
    void pack();

    const std::vector<Image>& pages() const { return pages_; }
    const AtlasEntry* find(const std::string& name) const;
    const std::unordered_map<std::string, AtlasEntry>& entries() const { return entries_; }
    int pageSize() const { return pageSize_; }
    int padding() const { return padding_; }

private:
    int pageSize_;
    int padding_;
    std::vector<std::string> order_;
    std::unordered_map<std::string, Image> images_;
    std::unordered_map<std::string, AtlasEntry> entries_;
    std::vector<Image> pages_;
};

}  // namespace lf::art
