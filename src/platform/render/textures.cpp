#include "platform/render/textures.h"

#include "platform/display/transform.h"
#include "platform/render/worker.h"

#include <GLES3/gl3.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace varnholt {

namespace {

constexpr int pageSide = 2048;
constexpr std::size_t pageBytes = std::size_t{pageSide} * pageSide * sizeof(Pixel);
constexpr int mostPages = 32;
/// A picture that has not been drawn for this long no longer counts as needed.
constexpr Millis idleTime = 2s;
constexpr Millis lonerLifetime = 30s;

GLuint newTexture(int width, int height, int layers, bool repeats) {
    const auto levels =
        repeats ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLsizei>(levels), GL_RGBA8, width, height,
                   layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    repeats ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D_ARRAY, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return texture;
}

void upload(const Residence& home, int x, int y, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, home.texture);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, home.layer, bitmap.width(), bitmap.height(), 1,
                    GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
}

PixelBox grown(PixelBox box) {
    return {box.x - 1, box.y - 1, box.width + 2, box.height + 2};
}

Box toBox(PixelBox box) {
    return {box.x * 1.0, box.y * 1.0, box.width * 1.0, box.height * 1.0};
}

/// How far the ink of a picture of this size reaches from its middle, as a share of the ellipse
/// inscribed in it. Bilinear sampling draws within half a texel around each inked one; a whole
/// texel is counted.
float inkReach(const Bitmap& bitmap, Vec2 size) {
    const Vec2 half = size * 0.5;
    double farthest = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        const Pixel* row = &bitmap.at(0, y);
        int first = 0;
        while (first < bitmap.width() && row[first] == Pixel{})
            ++first;
        if (first == bitmap.width())
            continue;
        int end = bitmap.width();
        while (row[end - 1] == Pixel{})
            --end;
        // The farthest point of a box from the middle is one of its corners.
        for (const double x : {first - 1.0, end + 1.0})
            for (const double down : {y - 1.0, y + 2.0}) {
                const Vec2 at{(x - half.x) / half.x, (down - half.y) / half.y};
                farthest = std::max(farthest, at.x * at.x + at.y * at.y);
            }
    }
    return static_cast<float>(std::sqrt(farthest));
}

bool isAtHand(const std::shared_ptr<Residence>& home) {
    return home && home->texture != 0;
}

bool isNeeded(const std::shared_ptr<Residence>& home, Millis since) {
    const bool isPictureAlive = home.use_count() > 1;
    return isPictureAlive && home->lastUsed >= since;
}

}  // namespace

struct Textures::Page {
    Page() { empty(); }
    ~Page() { empty(); }

    void empty() {
        for (const auto& home : residents)
            home->texture = 0;
        residents.clear();
        stbrp_init_target(&packer, pageSide, pageSide, skyline.data(), pageSide);
    }

    std::size_t bytesNeededSince(Millis since) const {
        std::size_t bytes = 0;
        for (const auto& home : residents)
            bytes += isNeeded(home, since) ? home->bytes : 0;
        return bytes;
    }

    stbrp_context packer;
    std::array<stbrp_node, pageSide> skyline;
    std::vector<std::shared_ptr<Residence>> residents;
};

/// A picture at one of its reductions, trimmed and ready for the graphics memory.
struct Textures::Reduction {
    Bitmap bitmap;
    /// Of the whole picture, and the part of it that `bitmap` holds.
    Vec2 size;
    PixelBox kept;
    Box inked;
    float inkReach;
};

Textures::Textures(Action submit) : submit(std::move(submit)), worker(std::make_unique<Worker>()) {
    grow(2);
}

Textures::~Textures() {
    glDeleteTextures(1, &atlas);
    for (const auto& home : loners) {
        glDeleteTextures(1, &home->texture);
        home->texture = 0;
    }
}

void Textures::beginPicture(Millis time) {
    now = time;
    if (waitsForDecoding)
        worker->finish();
    else
        worker->collect();
    std::erase_if(loners, [this](const std::shared_ptr<Residence>& home) {
        if (isNeeded(home, now - lonerLifetime))
            return false;
        glDeleteTextures(1, &home->texture);
        home->texture = 0;
        return true;
    });
}

/// The smallest reduction that is not stretched, or so little that nobody sees it.
int Textures::levelFor(double magnification) {
    int level = 0;
    for (; level + 1 < Picture::levels && magnification <= 0.53; ++level)
        magnification *= 2;
    return level;
}

const Residence& Textures::fitting(const Picture& picture, double magnification, MakeDo makeDo) {
    const int level = levelFor(magnification);
    std::shared_ptr<Residence>& home = picture.inAtlas[level];
    if (!isAtHand(home)) {
        // Else a zoom would stall on every picture in view at once.
        for (const int other : {level - 1, level + 1, level - 2, level + 2}) {
            if (makeDo != MakeDo::Never && other >= 0 && other < Picture::levels &&
                isAtHand(picture.inAtlas[other])) {
                expect(picture, magnification);
                picture.inAtlas[other]->lastUsed = now;
                return *picture.inAtlas[other];
            }
        }
        if (makeDo == MakeDo::WithOtherSizeOrNothing) {
            expect(picture, magnification);
            return *home;
        }
        home = std::make_shared<Residence>();
        settle(home, reduce(picture.pixels(), level));
    }
    home->lastUsed = now;
    return *home;
}

void Textures::expect(const Picture& picture, double magnification) {
    const int level = levelFor(magnification);
    std::shared_ptr<Residence>& home = picture.inAtlas[level];
    if (isAtHand(home) || (home && home->isComing)) {
        home->lastUsed = now;
        return;
    }
    home = std::make_shared<Residence>(Residence{.inked = {}, .lastUsed = now, .isComing = true});
    // The residence is gone when the picture is, or when a frame could not wait for it.
    worker->post([this, source = picture.source, region = picture.region, level,
                  wanted = std::weak_ptr(home)]() -> Action {
        if (wanted.expired())
            return nullptr;
        return [this, wanted, reduction = reduce(source(region), level)] {
            if (const auto arrived = wanted.lock())
                settle(arrived, reduction);
        };
    });
}

const Residence& Textures::alone(const Picture& picture) {
    std::shared_ptr<Residence>& home = picture.alone;
    if (!home || home->texture == 0) {
        home = std::make_shared<Residence>();
        isolate(home, picture.pixels(), true);
    }
    home->lastUsed = now;
    return *home;
}

std::size_t Textures::bytes() const {
    std::size_t total = pages.size() * pageBytes;
    for (const auto& home : loners)
        total += home->bytes;
    return total;
}

Textures::Reduction Textures::reduce(Bitmap bitmap, int level) {
    // Not the halved bitmap's size, which is rounded up.
    const Vec2 size{std::ldexp(bitmap.width(), -level), std::ldexp(bitmap.height(), -level)};
    for (int i = 0; i < level; ++i)
        bitmap = bitmap.halved();

    // One clear pixel stays around the ink, for a soft edge, and one more lies beyond what is
    // drawn, so that sampling never reaches a neighbour.
    const PixelBox ink = bitmap.inkedBox();
    const Box drawn = intersect(toBox(grown(ink)), {0, 0, size.x, size.y});
    const PixelBox kept = grown(grown(ink));
    return {bitmap.cropped(kept), size, kept,
            ink.width == 0 ? Box{}
                           : Box{drawn.x / size.x, drawn.y / size.y, drawn.width / size.x,
                                 drawn.height / size.y},
            inkReach(bitmap, size)};
}

void Textures::settle(const std::shared_ptr<Residence>& home, const Reduction& reduction) {
    const auto& [bitmap, size, kept, inked, reach] = reduction;
    PixelBox spot{0, 0, kept.width, kept.height};
    Vec2 textureSize{pageSide, pageSide};
    if (std::max(kept.width, kept.height) > pageSide || bitmap.bytes() > pageBytes / 4) {
        isolate(home, bitmap, false);
        textureSize = {kept.width * 1.0, kept.height * 1.0};
    } else {
        pack(home, bitmap, spot);
    }
    home->isComing = false;
    home->inked = inked;
    home->inkReach = reach;
    home->place = {(spot.x - kept.x) / textureSize.x, (spot.y - kept.y) / textureSize.y,
                   size.x / textureSize.x, size.y / textureSize.y};
}

void Textures::pack(const std::shared_ptr<Residence>& home, const Bitmap& bitmap, PixelBox& spot) {
    for (;; makeRoom()) {
        for (std::size_t layer = 0; layer < pages.size(); ++layer) {
            stbrp_rect rect{.w = spot.width, .h = spot.height};
            if (!stbrp_pack_rects(&pages[layer]->packer, &rect, 1))
                continue;
            spot.x = rect.x;
            spot.y = rect.y;
            home->texture = atlas;
            home->layer = static_cast<int>(layer);
            home->bytes = bitmap.bytes();
            pages[layer]->residents.push_back(home);
            upload(*home, spot.x, spot.y, bitmap);
            return;
        }
    }
}

void Textures::isolate(const std::shared_ptr<Residence>& home, const Bitmap& bitmap, bool repeats) {
    home->texture = newTexture(bitmap.width(), bitmap.height(), 1, repeats);
    home->bytes = bitmap.bytes();
    upload(*home, 0, 0, bitmap);
    if (repeats)
        glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    loners.push_back(home);
}

void Textures::makeRoom() {
    submit();
    const auto needed = [this](const auto& page) { return page->bytesNeededSince(now - idleTime); };
    const auto& idlest = *std::ranges::min_element(pages, {}, needed);
    const int count = static_cast<int>(pages.size());
    if (needed(idlest) > pageBytes / 5 && count < mostPages)
        grow(std::min(count + count / 2, mostPages));
    else
        idlest->empty();
}

void Textures::grow(int pageCount) {
    const GLuint larger = newTexture(pageSide, pageSide, pageCount, false);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    for (int layer = 0; layer < static_cast<int>(pages.size()); ++layer) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, atlas, 0, layer);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, pageSide, pageSide);
        for (const auto& home : pages[layer]->residents)
            home->texture = larger;
    }
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &atlas);
    atlas = larger;
    while (static_cast<int>(pages.size()) < pageCount)
        pages.push_back(std::make_unique<Page>());
}

}  // namespace varnholt
