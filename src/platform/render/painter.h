#pragma once

#include "platform/display/display.h"
#include "platform/render/damage.h"
#include "platform/render/programs.h"
#include "platform/render/textures.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>

namespace varnholt {

/// How a piece of geometry is coloured and mixed into the picture.
struct Material {
    /// Null is plain white.
    const Picture* picture = nullptr;
    Effect effect;
    Blend blend = Blend::Normal;
};

struct MeshPoint {
    /// In pixels.
    Vec2 position;
    /// From 0 to 1 across the picture, which repeats beyond.
    Vec2 uv;
    Colour colour;
};

/// Gathers what display objects draw into as few batches as their order allows, and hands those to
/// OpenGL at the end.
class Painter {
public:
    /// Top left, bottom left, bottom right, top right, in pixels.
    using Quad = std::array<Vec2, 4>;

    struct Canvas {
        int width = 0;
        int height = 0;
        Colour background;
        Transform contentToPixels;
        Millis now{0};
    };

    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws again only what has changed since the last call, into the picture of the window that
    /// it keeps, and copies that into the window's back buffer, unless the back buffer is the kept
    /// picture itself. Returns whether the window's picture changed.
    bool paintWindow(const Canvas& canvas, const Action& paint);
    /// The window keeps its back buffer and can show a part of it: then that buffer is the kept
    /// picture, drawn into straight, and it is never copied whole.
    void setWindowKeepsPicture(bool isKept);
    /// Where the last `paintWindow` changed the window's picture: the whole window, or boxes that
    /// do not overlap; none when it changed nothing.
    const std::vector<Box>& changedBoxes() const { return changed; }
    /// The next `paintWindow` draws all, as after the window was covered.
    void redrawAll() { isKeptWhole = false; }
    /// Lets go of the objects that it remembers having drawn.
    void forget();
    /// The picture of the window as the last `paintWindow` left it, before it is shown, from the
    /// top row down.
    Bitmap keptPicture() const;
    /// All that `paint` draws, as `paintWindow` would draw it on a blank window, but into a bitmap
    /// (from the top row down) and without any change to what it remembers.
    Bitmap paintWindowWhole(const Canvas& canvas, const Action& paint);
    Bitmap paintBitmap(const Canvas& canvas, const Action& paint);
    const RenderStats& stats() const { return lastStats; }

    // While painting:
    const Canvas& canvas() const { return target; }
    void drawNode(Node& node, const Transform& parentToPixels, double parentOpacity);
    /// As `drawNode`, with the node's own transform and opacity given.
    void drawInPlace(Node& node, const Transform& toPixels, double opacity);
    void drawQuad(const Quad& corners, const Material& material, const Paint& tint, double opacity);
    void drawMesh(std::span<const MeshPoint> points, std::span<const int> triangles,
                  const Material& material);
    /// The picture will soon be drawn at the size of this box of pixels, which is on the window or
    /// near it: then it is decoded ahead.
    void expect(const Picture& picture, const Box& box);
    /// At any time: the picture will be drawn this many pixels wide and high.
    void expect(const Picture& picture, Vec2 pixelSize);
    /// Whether anything within this box of pixels could be seen.
    bool shows(const Box& box) const { return box.overlaps(scissor); }
    /// Whether anything of this triangle could be seen, by its bounds.
    bool shows(Vec2 a, Vec2 b, Vec2 c) const {
        const double left = std::min({a.x, b.x, c.x});
        const double top = std::min({a.y, b.y, c.y});
        return shows(
            {left, top, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - top});
    }

private:
    struct Vertex {
        float x, y;
        float s, t, layer;
        float u, v;
        Pixel colour;
        std::array<float, 4> parameters;
    };

    struct Masking {
        unsigned texture = 0;
        Transform pixelsToMask;
        friend bool operator==(const Masking&, const Masking&) = default;
    };

    struct State {
        unsigned texture = 0;
        const Filter* filter = nullptr;
        Blend blend = Blend::Normal;
        Box scissor;
        Masking masking;
        friend bool operator==(const State&, const State&) = default;
    };

    struct Batch {
        State state;
        std::size_t firstIndex;
    };

    /// What a picture is drawn for.
    enum class Aim { Window, WholeWindow, Bitmap };
    struct Surface;

    /// A quad of a turned round picture, with the bounds of its ink: its pixels change only
    /// within.
    struct InkedQuad {
        std::size_t firstVertex;
        Box within;
    };

    void paintInto(unsigned framebuffer, const Canvas& canvas, const Action& paint);
    void begin(unsigned framebuffer, const Canvas& canvas, Aim aim);
    /// Draws the object, and notes in the window's damage where it differs from the last frame.
    void drawTraced(Node& node, const Transform& toPixels, double opacity);
    /// The same, once the damage is whole: the object keeps only where its geometry lies, and the
    /// next frame takes it as changed. `isCut` tells that a part of it was drawn already.
    void traceCovered(Node& node, std::size_t firstVertex, std::size_t firstBatch, bool isCut);
    /// Gives an object that draws something a slot among those held, or marks its own as drawn
    /// in this frame.
    void hold(Node& node, bool drawsSomething);
    /// Its box on the screen in the last frame, worked out from that frame's geometry where it
    /// kept only where that lay.
    Box lastBox(const Node::Trace& trace) const;
    /// Of these vertices, cut by a clip, on whole pixels.
    static Box boundsOnPixels(std::span<const Vertex> drawn, const Box& cut);
    /// Where the object's geometry lies among the frame's, which it drew from these on.
    Node::Trace placeOf(std::size_t firstVertex, std::size_t firstIndex,
                        std::size_t firstBatch) const;
    /// Whether the object draws the same vertices, indices and states as in the last frame.
    bool isDrawnAsBefore(const Node::Trace& last, const Node::Trace& now);
    /// Its bounds on the screen, cut by the clips.
    void bound(Node::Trace& trace) const;
    bool readsTime(const Node::Trace& trace);
    /// Narrows its bounds to where the ink of its pictures lies, when they are all it drew.
    void cutToInk(Node::Trace& trace, std::span<const InkedQuad> inked) const;
    void addWhereItWas(const Node& node);
    /// `isWhole` tells whether all its geometry is still at hand. Returns whether it keeps the
    /// bounds of each triangle.
    bool addWhereItIs(const Node& node, const Node::Trace& now, std::size_t firstIndex,
                      bool isWhole, std::span<const InkedQuad> inked);
    /// Adds the objects that have changed places, but nothing else, since the last frame.
    void addReordered();
    Vec2 vertexAt(std::uint32_t index) const;
    void clearWhole();
    /// What a frame draws over the picture beneath the particles (`beneath`), gathered before
    /// anything is drawn.
    struct Over {
        struct Draw {
            std::size_t batch;
            std::size_t first;
            std::size_t count;
            int reference;
            /// What it draws into lies within this box of pixels.
            Box within;
        };
        /// Whole cells, marked in the stencil each with the value of their particles' place.
        std::vector<Draw> beneathMarks;
        /// The cells where only the pixels that the rest of the frame changed are drawn again,
        /// and those pixels.
        std::vector<Draw> beneathChanged;
        std::vector<Draw> changedMarks;
        /// Where the marks of the frames before are put back to 0 before any other is drawn.
        Draw beneathZeros{};
        std::vector<Draw> beneathDraws;
        /// The window's marks put back to 0 where the frames before drew so and this one does not.
        std::vector<Draw> windowMarks;
        std::vector<Draw> windowDraws;
        std::vector<std::uint32_t> indices;
        /// The rectangles copied from the picture beneath into the window, each marking its cells
        /// with their level.
        std::vector<Draw> copies;
        /// The cells that are drawn so, a byte each.
        std::vector<unsigned char> cells;
    };
    /// Draws what was gathered, but only within these boxes of pixels, which do not overlap, and
    /// not in the cells of `over`, which it draws after them.
    void submitWithin(const std::vector<Box>& boxes, const Over* over = nullptr);
    /// Whether a triangle of the frame comes within a cell of the window: `Damage::comesNear`.
    bool comesNearWindow(const Vertex& a, const Vertex& b, const Vertex& c);
    /// What `comesNearWindow` found, in the order asked, in this frame and the last.
    struct NearTest {
        std::array<float, 6> corners;
        int width;
        int height;
        bool isNear = false;
        bool sameAs(const NearTest& other) const {
            return corners == other.corners && width == other.width && height == other.height;
        }
    };
    std::vector<NearTest> nearTests;
    std::vector<NearTest> lastNearTests;
    /// Whether some of the damage can be drawn as the picture beneath and what lies over the
    /// particles; adds the marks of its cells to the vertices.
    bool gatherOver(bool isReorderedNow, Over& over);
    /// The objects drawn between the indices `from` and `to` whose bounds reach no cell set in
    /// `owned` (a bit a cell, in rows of whole words): none of their triangles need be looked at.
    std::vector<std::pair<std::size_t, std::size_t>>
    spansReachingNone(const std::vector<std::uint64_t>& owned, std::size_t from,
                      std::size_t to) const;
    void drawBeneath(const Over& over, std::size_t firstIndex);
    void drawOver(const Over& over, std::size_t firstIndex);
    /// Draws the marks with their values where the stencil passes `test`, each scissored to its
    /// box, or to none where that is empty.
    void markCells(const std::vector<Over::Draw>& marks, std::size_t firstIndex, unsigned test,
                   unsigned testMask);
    /// In the stencil of the picture beneath: where the rest of the frame changed.
    static constexpr int beneathMark = 0x80;
    /// Of the particles, that the stencil tells apart.
    static constexpr std::size_t mostLevels = 120;
    /// Of the window's marks of the cells drawn over the picture beneath; those of the rest of
    /// the frame lie below.
    static constexpr int lowestOverValue = 256 - static_cast<int>(mostLevels);
    void clearStencil();
    void drawOverLayers(const std::vector<Over::Draw>& draws, std::size_t firstIndex);
    /// Adds to the window's damage, and to that of the picture beneath unless the object that is
    /// traced draws particles.
    void addDamage(const Box& box);
    /// Whether what is drawn into can keep marks of its own beside the colours.
    bool hasStencil();
    /// Marks of these boxes on whole pixels and these triangles, but only within these boxes:
    /// where nothing is drawn, a mark is never read. The boxes are cut to each, and the triangles
    /// that reach one are drawn scissored to it, which leaves the pixels within as they are.
    std::vector<Over::Draw> addMarksWithin(const std::vector<Box>& marks,
                                           const std::vector<Damage::Triangle>& triangles,
                                           const std::vector<Box>& within, Pixel colour,
                                           std::vector<std::uint32_t>& indices);
    /// The marks of the changed pixels, and the fill of the boxes where marked, as indices.
    struct Marks {
        std::vector<Over::Draw> marks;
        Over::Draw fill{};
        std::vector<std::uint32_t> indices;
    };
    /// The pixels of the damage within the boxes, to be marked, and then the boxes, to be cleared
    /// where marked.
    Marks addMarks(const std::vector<Box>& boxes);
    /// Draws these indices of a picture unblended, over the whole window.
    void drawUnblended(unsigned texture, std::size_t firstIndex, const Over::Draw& draw);
    /// Marks what the marks cover, then fills the boxes only where marked, and leaves only marked
    /// pixels to be drawn.
    void stencilWith(std::size_t firstIndex, const Marks& marks);
    std::array<float, 4> clearColour() const;
    /// What all the vertices of one piece of geometry share.
    struct Stamp {
        Stamp(const Residence& home, const Material& material);
        Vertex at(Vec2 position, Vec2 uv, Pixel colour) const;

        Box place;
        float layer;
        std::array<float, 4> parameters;
        bool isAdded;
    };

    /// Returns the index of the next vertex.
    std::uint32_t beginGeometry(const Residence& home, const Material& material);
    bool paintsWindow() const { return aim != Aim::Bitmap; }
    /// Draws what was gathered, and lets go of it.
    void submit();
    void drawGathered();
    void apply(const State& state);
    void scissorTo(const Box& box);

    /// A vertex and an index buffer, whose storage is kept from one frame to the next: fresh
    /// storage in every frame costs the driver new pages to fill.
    struct Stream {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        std::size_t vertexBytes = 0;
        std::size_t indexBytes = 0;
    };
    /// Binds the stream after the last one, and fills it with these vertices.
    Stream& nextStream(std::span<const Vertex> drawn);
    static void fill(unsigned target, std::size_t& capacity, const void* data, std::size_t bytes);

    Textures textures;
    Programs programs;
    PicturePtr white;
    /// They take turns, so that a driver still reading the last one need not wait for it.
    std::array<Stream, 3> streams;
    std::size_t lastStream = 0;

    Canvas target;
    /// All of `target`, in pixels.
    Box targetBox() const {
        return {0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    }
    unsigned targetFramebuffer = 0;
    Aim aim = Aim::Window;
    bool isCleared = false;
    bool isWalking = false;
    int submits = 0;

    /// The window's picture, which only what changes is drawn into; none while the window keeps
    /// its own.
    std::unique_ptr<Surface> kept;
    bool isWindowKept = false;
    /// Of the picture that is kept, in pixels.
    int keptWidth = 0;
    int keptHeight = 0;
    std::vector<Box> changed;
    /// It holds what the window shows; not before the first frame of its size and background.
    bool isKeptWhole = false;
    Colour keptBackground;
    Damage damage;
    /// Counts the frames drawn into the window, from 1, and the objects drawn in this one.
    std::uint32_t frame = 0;
    std::uint32_t order = 0;
    /// The highest place in the last frame of the objects so far drawn in this one and in that.
    std::uint32_t highestBefore = 0;
    Millis keptTime{-1};
    bool isTimeMoving = false;
    /// The objects drawn the same as in the last frame, with their places in it.
    struct Unchanged {
        std::uint32_t order;
        Box box;
    };
    std::vector<Unchanged> unchanged;
    /// Of the objects of many triangles that changed in the last frame: each triangle's bounds.
    std::unordered_map<const Node*, std::vector<Box>> footprints;
    bool isReordered = false;
    /// The objects that drew something into the window, each in its own slot while it goes on
    /// being drawn, with the last frame in which it was: so that finding those not drawn any more
    /// need not visit every object.
    std::vector<Handle<Node>> held;
    std::vector<std::uint32_t> heldFrame;
    std::vector<std::uint32_t> freeSlots;

    /// The frame drawn without its particles, for the cells where only particles and what lies
    /// over them change: those are copied from it and drawn over. Made at the first such frame.
    std::unique_ptr<Surface> beneath;
    /// For each cell of the window, the key of the particles before which `beneath` holds the
    /// frame there; 0 where it holds nothing that may be used.
    std::vector<std::uint32_t> beneathKeys;
    /// What changed of all but the particles, and for each of its boxes and triangles the number
    /// of objects of particles drawn before it.
    Damage otherDamage;
    std::vector<std::uint32_t> otherBoxesAfter;
    std::vector<std::uint32_t> otherTrianglesAfter;
    void placeOtherDamage();
    /// The indices that each object of particles drew in this frame, in order.
    struct ParticleSpan {
        std::size_t first;
        std::size_t end;
        std::uint32_t key;
    };
    std::vector<ParticleSpan> particleSpans;
    /// The indices that each object drew in this frame, in order, with its bounds on the screen.
    struct DrawnSpan {
        std::size_t first;
        std::size_t end;
        float left, top, right, bottom;
    };
    std::vector<DrawnSpan> drawnSpans;
    bool isTracingParticles = false;
    /// The quads of turned round pictures drawn so far in the frame's traced objects.
    std::vector<InkedQuad> inkedQuads;
    /// Something that was drawn after particles in the last frame is drawn before them now.
    bool isParticleReordered = false;
    /// For each slot of `held`: a key of its own for the object that holds it, never used again.
    std::vector<std::uint32_t> heldKeys;
    std::uint32_t lastKey = 0;

    /// The white picture's place, taken at the start of each frame in the window.
    const Residence* blank = nullptr;
    std::optional<bool> windowHasStencil;
    /// The value of the last marks of the rest of the frame, and whether the marks in the window
    /// are known at all: a new picture may hold any.
    int stencilValue = 0;
    bool isStencilKnown = false;
    /// The cells of the window whose marks may hold a value of the cells drawn over the picture
    /// beneath, which the next such frame puts back to 0 where it draws none.
    std::vector<unsigned char> overMarked;
    /// The marks of the picture beneath are known: a new one may hold any.
    bool isBeneathStencilKnown = false;

    /// Which box holds each cell, kept from frame to frame for its storage.
    std::vector<std::int16_t> boxOwners;

    Box scissor;
    Masking masking;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// The geometry of the last frame in the window, from its object at `lastKeptFrom` on: what
    /// was gathered before is gone when the atlas made room halfway through it.
    std::vector<Vertex> lastVertices;
    std::vector<std::uint32_t> lastIndices;
    std::vector<Batch> lastBatches;
    std::uint32_t lastKeptFrom = 0;
    /// The same of this frame, as far as it has gone.
    std::uint32_t keptFrom = 0;
    /// A batch of this frame and one of the last whose states were found the same: most objects
    /// go on in the batch of the one before them.
    static constexpr std::pair noBatches{~std::size_t{0}, ~std::size_t{0}};
    std::pair<std::size_t, std::size_t> sameBatches = noBatches;
    RenderStats lastStats;
};

/// The colour of a paint at (u, v), each from 0 to 1 across what it fills.
Colour colourAt(const Paint& paint, Vec2 uv, double opacity);
Painter::Quad cornersOf(const Box& box);
Painter::Quad cornersOf(const Box& box, const Transform& transform);

}  // namespace varnholt
