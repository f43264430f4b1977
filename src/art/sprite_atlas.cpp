/*
 * Collects images by name, then lays them out and copies their pixels into pages. add() only fills
 * order_ and images_; pack() rebuilds entries_ and pages_ from those two from scratch, so it can
 * run again after more adds. Pointers from find() point into entries_ and dangle once pack() runs.
 */
#include "art/sprite_atlas.hpp"

#include <algorithm>

namespace lf::art {

SpriteAtlas::SpriteAtlas(int pageSize, int padding)
    : pageSize_(std::max(16, pageSize)), padding_(std::max(0, padding)) {}

bool SpriteAtlas::add(const std::string& name, Image image) {
    if (image.empty()) return false;
    // Padding counts towards the limit, so a fresh page can take whatever was accepted here; with
    // 2048 and 2 the longest side allowed is 2044.
    if (image.width() + 2 * padding_ > pageSize_ || image.height() + 2 * padding_ > pageSize_)
        return false;
    // A repeated name must not enter order_ twice, or pack() would place it twice.
    if (!images_.count(name)) order_.push_back(name);
    images_[name] = std::move(image);
    return true;
}

const AtlasEntry* SpriteAtlas::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

void SpriteAtlas::pack() {
    entries_.clear();
    pages_.clear();
    // Tallest first keeps shelves full; ties by width then name keep the layout stable.
    std::vector<const std::string*> names;
    for (const auto& n : order_) names.push_back(&n);
    std::sort(names.begin(), names.end(), [&](const std::string* a, const std::string* b) {
        const Image& ia = images_.at(*a);
        const Image& ib = images_.at(*b);
        if (ia.height() != ib.height()) return ia.height() > ib.height();
        if (ia.width() != ib.width()) return ia.width() > ib.width();
        return *a < *b;
    });

    struct Cursor {
        int x = 0, y = 0, shelf = 0;
    };
    std::vector<Cursor> cursors;
    // Tries the pages in order, closing a page's shelf when the width runs out: at x 2000 on a
    // 2048 page, a 100-wide image moves to x 0 below the shelf. If the height fails too, the next
    // page is tried.
    auto place = [&](int w, int h, int& page, int& x, int& y) {
        for (std::size_t p = 0; p < cursors.size(); ++p) {
            Cursor& c = cursors[p];
            if (c.x + w > pageSize_) {
                c.y += c.shelf;
                c.x = 0;
                c.shelf = 0;
            }
            if (c.y + h <= pageSize_) {
                page = int(p);
                x = c.x;
                y = c.y;
                c.x += w;
                c.shelf = std::max(c.shelf, h);
                return;
            }
        }
        cursors.push_back({w, 0, h});
        page = int(cursors.size()) - 1;
        x = 0;
        y = 0;
    };

    std::vector<std::pair<const std::string*, AtlasEntry>> placed;
    for (const std::string* n : names) {
        const Image& img = images_.at(*n);
        int w = img.width() + 2 * padding_, h = img.height() + 2 * padding_;
        int page = 0, x = 0, y = 0;
        place(w, h, page, x, y);
        // The cell includes padding but the entry does not: a 30x40 image with padding 2 takes
        // 34x44, and at the origin its source is {2, 2, 30, 40}.
        AtlasEntry e{page, {x + padding_, y + padding_, img.width(), img.height()}};
        placed.push_back({n, e});
    }

    // Trim each page to the rows in use, keeping the width a power of two for old GPUs.
    std::vector<int> used(cursors.size(), 0);
    for (const auto& [n, e] : placed)
        used[e.page] = std::max(used[e.page], e.source.y + e.source.h + padding_);
    for (std::size_t p = 0; p < cursors.size(); ++p) pages_.emplace_back(pageSize_, used[p]);

    for (const auto& [n, e] : placed) {
        const Image& img = images_.at(*n);
        Image& page = pages_[e.page];
        // Runs over the padding ring as well; clamping repeats the nearest edge pixel there.
        for (int y = -padding_; y < img.height() + padding_; ++y) {
            int sy = std::clamp(y, 0, img.height() - 1);
            for (int x = -padding_; x < img.width() + padding_; ++x) {
                int sx = std::clamp(x, 0, img.width() - 1);
                page.set(e.source.x + x, e.source.y + y, img.at(sx, sy));
            }
        }
        entries_[*n] = e;
    }
}

}  // namespace lf::art
