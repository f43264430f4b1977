/*
 * Carries out the drawing calls on an SDL renderer that it borrows. Textures live in a table
 * indexed by id - 1 whose slots are emptied but not removed, so an id keeps its meaning after a
 * failure or a free. Pixels are uploaded in whichever layout the renderer takes most directly, and
 * text is drawn from cached line textures. A frame runs from beginFrame through the draws to
 * endFrame, which can also keep a copy of the pixels for saveScreenshot.
 */
#include "platform/render/sdl_render_backend.hpp"

#include <SDL.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/os/log.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/render/text_lines.hpp"

namespace lf {

namespace {

// Rounds outwards so that partly covered pixels stay inside: x 10.4 with width 5.2 spans 10 to 16,
// giving a width of 6.
SDL_Rect toSdl(Rect r) {
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.x + r.w)), y1 = int(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// State shared by the backend's methods. The renderer is not destroyed here and must outlive this
// object.
struct SdlRenderBackend::Impl {
    SDL_Renderer* renderer;
    Log* log;
    TextCache text;
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    std::vector<Texture> textures;  // by id - 1
    // The last frame read back by endFrame, as 0xRRGGBBAA; empty when there is none.
    std::vector<std::uint32_t> captured;
    int capturedW = 0, capturedH = 0;
    std::vector<int> scratchIndices;

    // The renderer's own layout when it has R,G,B,A in memory order (OpenGL's), so uploads
    // are a byte swap of ours instead of SDL's converter: 20x less time for an atlas page
    // under a CPU rasterizer. Else ours, and SDL converts.
    Uint32 format = SDL_PIXELFORMAT_RGBA8888;
    std::vector<std::uint32_t> swapped;  // reused by updates (the light map, every frame)

    Impl(SDL_Renderer* r, Log* l, std::string font)
        : renderer(r), log(l), text(r, std::move(font), l) {
        SDL_RendererInfo info{};
        // If the query fails, the default format stays, which is the layout callers already
        // supply.
        if (SDL_GetRendererInfo(r, &info) == 0)
            for (Uint32 i = 0; i < info.num_texture_formats; ++i)
                if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888)
                    format = SDL_PIXELFORMAT_ABGR8888;
    }
    // 0xRRGGBBAA as the renderer takes it: itself, or swapped into `into` (0xAABBGGRR).
    const std::uint32_t* upload(const std::uint32_t* rgba, std::size_t count,
                                std::vector<std::uint32_t>& into) const {
        // The result may be the caller's own pointer or point into the buffer, so it is good only
        // while both are alive and unchanged.
        if (format != SDL_PIXELFORMAT_ABGR8888) return rgba;
        into.resize(count);
        // Reverses the four bytes: 0x11223344 becomes 0x44332211.
        for (std::size_t i = 0; i < count; ++i) into[i] = __builtin_bswap32(rgba[i]);
        return into.data();
    }
    ~Impl() {
        // Has to run before the renderer is destroyed, because SDL frees a renderer's textures
        // along with it.
        for (Texture& t : textures)
            if (t.texture) SDL_DestroyTexture(t.texture);
    }
    // Null for id 0, for an unknown id, and for a slot that failed or was freed. The pointer is
    // good until another texture is created, since the table may then move.
    const Texture* find(TextureId id) const {
        if (!id || id.value > textures.size()) return nullptr;
        const Texture& t = textures[id.value - 1];
        return t.texture ? &t : nullptr;
    }
    void error(const std::string& what) {
        // SDL_GetError reports the latest failure, so this should follow the failed call before
        // other SDL work.
        if (log) log->error("render: " + what + ": " + SDL_GetError());
    }
    bool readPixels(std::vector<std::uint32_t>& out, int& w, int& h) {
        // The size is read first because the buffer must hold every pixel of the output. Even on
        // failure w, h and the buffer may have changed, so callers must check the result.
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
        out.resize(std::size_t(w) * std::size_t(h));
        return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, out.data(),
                                    w * 4) == 0;
    }
};

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, Log* log, std::string fontPath)
    : impl_(std::make_unique<Impl>(renderer, log, std::move(fontPath))) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() = default;

Vec2 SdlRenderBackend::outputSize() const {
    // A failed query leaves the size at 0 x 0.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return {float(w), float(h)};
}

TextureId SdlRenderBackend::createTexture(int width, int height, const std::uint32_t* rgba) {
    SDL_Texture* t = nullptr;
    // An empty or negative size never reaches SDL and is handled like a failed creation.
    if (width > 0 && height > 0)
        t = SDL_CreateTexture(impl_->renderer, impl_->format, SDL_TEXTUREACCESS_STATIC, width,
                              height);
    if (!t) {
        impl_->error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                     " texture");
        // A slot that draws nothing keeps the caller's id meaningful.
        impl_->textures.push_back({});
        return TextureId{std::uint32_t(impl_->textures.size())};
    }
    // With null pixels the texture is created but not filled; updateTexture can supply its
    // contents later.
    if (rgba) {
        std::vector<std::uint32_t> once;  // a page's worth is not worth keeping
        SDL_UpdateTexture(t, nullptr,
                          impl_->upload(rgba, std::size_t(width) * std::size_t(height), once),
                          width * 4);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Linear filtering is what smooths the coarse light map when it is stretched over the window.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    impl_->textures.push_back({t, width, height});
    return TextureId{std::uint32_t(impl_->textures.size())};
}

Vec2 SdlRenderBackend::textureSize(TextureId id) const {
    const Impl::Texture* t = impl_->find(id);
    return t ? Vec2{float(t->w), float(t->h)} : Vec2{};
}

void SdlRenderBackend::updateTexture(TextureId id, const std::uint32_t* rgba) {
    if (const Impl::Texture* t = impl_->find(id); t && rgba)
        SDL_UpdateTexture(
            t->texture, nullptr,
            impl_->upload(rgba, std::size_t(t->w) * std::size_t(t->h), impl_->swapped), t->w * 4);
}

void SdlRenderBackend::destroyTexture(TextureId id) {
    // An id that is unknown or already freed is ignored, so freeing twice does nothing.
    if (!impl_->find(id)) return;
    Impl::Texture& t = impl_->textures[id.value - 1];
    SDL_DestroyTexture(t.texture);
    // Clearing the slot makes find return null for this id, so later draws with it stop early.
    t = {};
}

void SdlRenderBackend::beginFrame(Color c) {
    // A clip left over from the previous frame would otherwise go on limiting this one's drawing.
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(impl_->renderer);
}

void SdlRenderBackend::drawQuad(const QuadDraw& q) {
    const Impl::Texture* t = impl_->find(q.texture);
    if (!t) {
        if (q.texture) return;  // a texture that failed or was freed draws nothing
        if (q.angle == 0.f) {
            fillRect(q.destination, q.tint);
            return;
        }
        // A rotated plain quad goes through geometry: SDL has no rotated fill.
        Rect d = q.destination;
        Vec2 c{d.x + d.w * 0.5f, d.y + d.h * 0.5f};
        float s = std::sin(q.angle * kDegToRad), co = std::cos(q.angle * kDegToRad);
        Vertex v[4];
        // Full extents, halved in the loop to give offsets from the centre. With y pointing down,
        // a positive angle turns clockwise, matching the textured path: at 90 degrees the offset
        // (1, 0) becomes (0, 1), straight below.
        const Vec2 corners[4] = {{-d.w, -d.h}, {d.w, -d.h}, {d.w, d.h}, {-d.w, d.h}};
        for (int i = 0; i < 4; ++i) {
            Vec2 h = corners[i] * 0.5f;
            v[i] = {{c.x + h.x * co - h.y * s, c.y + h.x * s + h.y * co}, q.tint, {}};
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        drawGeometry(TextureId{}, v, 4, idx, 6);
        return;
    }
    SDL_Rect src{0, 0, t->w, t->h};
    // Source coordinates are cut to whole texture pixels; without a usable width and height the
    // whole texture is drawn.
    if (q.source.w > 0.f && q.source.h > 0.f)
        src = {int(q.source.x), int(q.source.y), int(q.source.w), int(q.source.h)};
    SDL_FRect dst{q.destination.x, q.destination.y, q.destination.w, q.destination.h};
    int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    // Tint and alpha are state kept on the SDL texture, so each draw sets them; otherwise the tint
    // of the previous quad would stay.
    SDL_SetTextureColorMod(t->texture, q.tint.r, q.tint.g, q.tint.b);
    SDL_SetTextureAlphaMod(t->texture, q.tint.a);
    // The null centre makes SDL rotate about the middle of the destination, as QuadDraw specifies.
    SDL_RenderCopyExF(impl_->renderer, t->texture, &src, &dst, q.angle, nullptr,
                      SDL_RendererFlip(flip));
}

void SdlRenderBackend::fillRect(Rect r, Color c) {
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    SDL_FRect f{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(impl_->renderer, &f);
}

void SdlRenderBackend::drawGeometry(TextureId id, const Vertex* v, int count, const int* indices,
                                    int indexCount) {
    if (count <= 0) return;
    const Impl::Texture* t = impl_->find(id);
    // Id 0 asks for plain coloured triangles, while an id whose texture is gone draws nothing
    // instead of untextured shapes.
    if (id && !t) return;
    // Vertex and SDL_Vertex share their layout piecewise; the raw call reads ours in place.
    static_assert(sizeof(Color) == sizeof(SDL_Color));
    const auto* base = reinterpret_cast<const std::uint8_t*>(v);
    // The stride of a whole Vertex steps each pointer from one vertex to the next. Without indices
    // the vertices are taken in order, three to a triangle.
    SDL_RenderGeometryRaw(
        impl_->renderer, t ? t->texture : nullptr,
        reinterpret_cast<const float*>(base + offsetof(Vertex, position)), int(sizeof(Vertex)),
        reinterpret_cast<const SDL_Color*>(base + offsetof(Vertex, color)), int(sizeof(Vertex)),
        reinterpret_cast<const float*>(base + offsetof(Vertex, uv)), int(sizeof(Vertex)), count,
        indices, indices ? indexCount : 0, indices ? int(sizeof(int)) : 0);
}

void SdlRenderBackend::drawText(std::string_view utf8, Vec2 pos, float px, Color c,
                                TextAlign align) {
    if (px <= 0.f || c.a == 0) return;
    // The glyph size is whole pixels, so nearby heights share cached lines: 17.6 and 18.2 both use
    // 18. Line spacing below still follows the exact height.
    int ipx = int(std::lround(px));
    float y = pos.y;
    forEachLine(utf8, [&](std::string_view line) {
        TextCache::Line l = impl_->text.line(line, ipx);
        if (l.texture) {
            float x = pos.x;
            // Each line is aligned by its own width; pos.x is then the middle or the right edge of
            // the block.
            if (align == TextAlign::Center) x -= float(l.width) * 0.5f;
            if (align == TextAlign::Right) x -= float(l.width);
            // Whole pixels keep glyph edges crisp.
            SDL_FRect dst{std::round(x), std::round(y), float(l.width), float(l.height)};
            SDL_SetTextureColorMod(l.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(l.texture, c.a);
            SDL_RenderCopyF(impl_->renderer, l.texture, nullptr, &dst);
        }
        // Outside the texture check, so a line with nothing to draw still takes up its height.
        y += lineAdvance(px);
    });
}

Vec2 SdlRenderBackend::measureText(std::string_view utf8, float px) {
    // Without a font the fixed metrics still give layouts a usable size.
    if (!impl_->text.fontAvailable()) return NullRenderBackend::fixedTextSize(utf8, px);
    // Rounded as in drawText, so the measured widths belong to the glyph size that is drawn.
    int ipx = int(std::lround(px));
    float width = 0.f;
    int lines = 0;
    forEachLine(utf8, [&](std::string_view line) {
        ++lines;
        width = std::max(width, float(impl_->text.measure(line, ipx)));
    });
    return {width, float(lines) * lineAdvance(px)};
}

void SdlRenderBackend::setClip(Rect r) {
    SDL_Rect c = toSdl(r);
    // An empty or inverted rectangle becomes an empty clip. Passing null instead would switch
    // clipping off.
    if (c.w <= 0 || c.h <= 0) c = {0, 0, 0, 0};
    SDL_RenderSetClipRect(impl_->renderer, &c);
}

void SdlRenderBackend::clearClip() {
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
}

void SdlRenderBackend::endFrame() {
    // Read before presenting, because the back buffer's contents are not dependable afterwards. On
    // failure the copy is emptied, which sends saveScreenshot to its direct read instead of to
    // stale or partial pixels.
    if (capture_ && !impl_->readPixels(impl_->captured, impl_->capturedW, impl_->capturedH)) {
        impl_->error("cannot read the frame back");
        impl_->captured.clear();
    }
    SDL_RenderPresent(impl_->renderer);
}

bool SdlRenderBackend::saveScreenshot(const std::string& path) {
    std::vector<std::uint32_t> now;
    // Points at the captured frame or at the fresh read below, so the rest works the same for
    // both.
    const std::vector<std::uint32_t>* px = &impl_->captured;
    int w = impl_->capturedW, h = impl_->capturedH;
    if (impl_->captured.empty()) {
        // Nothing captured: what the target holds now (right for the software renderer,
        // whose surface keeps the presented frame).
        if (!impl_->readPixels(now, w, h)) {
            impl_->error("cannot read the frame for " + path);
            return false;
        }
        px = &now;
    }
    // The window has no alpha; an opaque file shows what the player saw.
    std::vector<std::uint32_t> opaque(*px);
    // Alpha is the low byte. Only the copy is changed, so the captured frame can be saved again.
    for (std::uint32_t& p : opaque) p |= 0xFFu;
    if (!savePngRgba(path, w, h, opaque.data())) {
        impl_->error("cannot write " + path);
        return false;
    }
    return true;
}

std::size_t SdlRenderBackend::cachedTextLines() const {
    return impl_->text.entries();
}

double SdlRenderBackend::fontOpenMs() const {
    return impl_->text.fontOpenMs();
}

double SdlRenderBackend::textRenderMs() const {
    return impl_->text.lineRenderMs();
}

}  // namespace lf
