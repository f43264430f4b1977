/*
 * Turns lines of text into white textures and keeps them for reuse, within limits on both entry
 * count and bytes. A request first looks in a hash index that points into a list ordered by last
 * use; a miss opens the font at that size if needed, renders, uploads, stores the result at the
 * front and then evicts from the back. Fonts open on first use and stay open until destruction.
 * Measuring shares the fonts but leaves the cached lines alone.
 */
#include "platform/render/text_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>

#include "platform/os/log.hpp"

namespace lf {

namespace {
#if defined(__EMSCRIPTEN__)
// The cut of the same font that the page fetches beside it (web/pre.js).
constexpr const char* kSystemFont = "/fonts/lingfu.ttf";
#else
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
#endif
constexpr int kMaxFontPx = 512;

// Adds the time until it goes out of scope to a running total.
struct Stopwatch {
    double& total;
    std::chrono::steady_clock::time_point begin = std::chrono::steady_clock::now();
    ~Stopwatch() {
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                     .count();
    }
};
}  // namespace

std::string TextCache::defaultFontPath() {
    const char* env = std::getenv("LINGFU_FONT");
    return env && *env ? env : kSystemFont;
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath, Log* log, std::size_t maxEntries,
                     std::size_t maxBytes)
    : renderer_(renderer),
      fontPath_(fontPath.empty() ? defaultFontPath() : std::move(fontPath)),
      log_(log),
      maxEntries_(maxEntries),
      maxBytes_(maxBytes) {}

// Fonts must be closed before TTF_Quit, and the textures need the renderer, so it has to outlive
// the cache.
TextCache::~TextCache() {
    for (Entry& e : lru_)
        if (e.line.texture) SDL_DestroyTexture(e.line.texture);
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    if (initialised_) TTF_Quit();
}

bool TextCache::fontAvailable() {
    return font(16) != nullptr;
}

// Sizes are clamped before lookup, so 0 opens at 1 and 900 at 512. The first failure is final:
// from then on every size gets null, even one already open.
TTF_Font* TextCache::font(int px) {
    if (fontFailed_) return nullptr;
    px = px < 1 ? 1 : (px > kMaxFontPx ? kMaxFontPx : px);
    if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
    Stopwatch watch{fontOpenMs_};
    if (!initialised_) {
        if (TTF_Init() != 0) {
            fontFailed_ = true;
            if (log_) log_->error(std::string("text: TTF_Init failed: ") + TTF_GetError());
            return nullptr;
        }
        initialised_ = true;
    }
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
    if (!f) {
        // One line in the log, then silence: a missing font must not flood it every frame.
        fontFailed_ = true;
        if (log_)
            log_->error("text: cannot open font " + fontPath_ + " (" + TTF_GetError() +
                        "); text is not drawn");
        return nullptr;
    }
    fonts_[px] = f;
    return f;
}

int TextCache::measure(std::string_view utf8, int px) {
    if (utf8.empty()) return 0;
    TTF_Font* f = font(px);
    if (!f) return 0;
    int w = 0, h = 0;
    // A string_view need not end in a zero byte, which SDL_ttf requires, hence the copy.
    std::string s(utf8);
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
}

TextCache::Line TextCache::line(std::string_view utf8, int px) {
    if (utf8.empty()) return {};
    std::string key = std::to_string(px);
    // The size is all digits, so the first separator found always ends it, even if the text
    // contains the same character.
    key += '\x1f';
    key += utf8;
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the node without moving it, so the iterator held in the index stays
        // valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->line;
    }
    TTF_Font* f = font(px);
    if (!f) return {};
    // Started after font(), so opening a font is not counted as rendering time too.
    Stopwatch watch{lineRenderMs_};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, key.c_str() + key.find('\x1f') + 1,
                                            SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    Line l;
    l.texture = SDL_CreateTextureFromSurface(renderer_, s);
    l.width = s->w;
    l.height = s->h;
    SDL_FreeSurface(s);
    if (!l.texture) return {};
    SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
    lru_.push_front(Entry{key, l});
    index_.emplace(std::move(key), lru_.begin());
    // Four bytes per pixel: a 200 by 20 line counts as 16000. evict() subtracts the same product,
    // keeping the total in step.
    bytes_ += std::size_t(l.width) * std::size_t(l.height) * 4;
    evict();
    return l;
}

void TextCache::evict() {
    // The entry just added stays even if it alone is over the budget.
    while (lru_.size() > 1 && (lru_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        Entry& e = lru_.back();
        bytes_ -= std::size_t(e.line.width) * std::size_t(e.line.height) * 4;
        SDL_DestroyTexture(e.line.texture);
        index_.erase(e.key);
        lru_.pop_back();
    }
}

}  // namespace lf
