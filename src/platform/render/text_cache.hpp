// Rendered lines of text kept as textures, keyed by (line, pixel size), least recently used
// evicted first, so labels that change every frame (HUD numbers) do not pile up textures.
// Lines are rendered white; the colour is applied as a tint when drawn.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace lf {

class Log;

class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line
        int width = 0, height = 0;
    };

    // fontPath empty: LINGFU_FONT, else the WenQuanYi Micro Hei of the system.
    TextCache(SDL_Renderer* renderer, std::string fontPath, Log* log, std::size_t maxEntries = 512,
              std::size_t maxBytes = 64u << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False when the font could not be opened (logged once); nothing is then drawn.
    bool fontAvailable();
    // The line rendered at px (the returned texture lives until the next call).
    Line line(std::string_view utf8, int px);
    // Width of a line at px, without rendering it.
    int measure(std::string_view utf8, int px);

    std::size_t entries() const { return lru_.size(); }
    std::size_t bytes() const { return bytes_; }
    // Time spent so far opening fonts and rendering new lines (start-up's share of text).
    double fontOpenMs() const { return fontOpenMs_; }
    double lineRenderMs() const { return lineRenderMs_; }

    static std::string defaultFontPath();

private:
    struct Entry {
        std::string key;
        Line line;
    };
    TTF_Font* font(int px);
    void evict();

    SDL_Renderer* renderer_;
    std::string fontPath_;
    Log* log_;
    std::size_t maxEntries_, maxBytes_;
    bool initialised_ = false;
    bool fontFailed_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
    double fontOpenMs_ = 0.0;
    double lineRenderMs_ = 0.0;
};

}  // namespace lf
