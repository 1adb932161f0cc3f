#pragma once

#include "platform/display/bitmap.h"
#include "platform/display/textstyle.h"

#include <map>
#include <memory>
#include <vector>

using PangoContext = struct _PangoContext;
using PangoLayout = struct _PangoLayout;

namespace varnholt {

class Files;

/// Maps the game's font names to installed families, by fonts/fonts.json.
class Fonts {
public:
    struct Face {
        /// Families in order of preference, then the weight: "Lato, Noto Sans CJK JP Bold".
        std::string description = "sans-serif";
        /// OpenType features, such as "lnum".
        std::string features;
        /// Evens out how large different families look at one size.
        double scale = 1;
        /// The distance between lines, as a multiple of the size.
        double lineHeight = 1.25;
        /// Where the baseline lies in a line, as a multiple of the size below its middle.
        double baseline = 0.35;
        /// Added to every blank, as a multiple of the size.
        double wordSpacing = 0;
        /// Added after a comma or full stop between two digits, as a multiple of the size: a face
        /// whose separators fill a digit's width pulls the rest of the number in with it.
        double separatorSpacing = 0;
    };

    explicit Fonts(const Files& files);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    const Face& face(const std::string& name) const;
    void setLanguage(const std::string& code);
    PangoContext* context() const { return pango; }

private:
    const Files& files;
    std::map<std::string, Face> faces;
    Face fallback;
    PangoContext* pango;
};

/// A text shaped and broken into lines. It is measured in units, the same at any resolution.
class TextLayout {
public:
    TextLayout(const Fonts& fonts, std::string_view text, const TextStyle& style);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    /// As wide as the wrap width, if there is one.
    Vec2 size() const { return extent; }
    /// From the top left of `size`.
    const Box& linesBox() const { return lines; }
    /// The size its letters are laid out at: under the style's where they shrank to fit.
    double letterSize() const { return fontSize; }
    double caretPosition(std::size_t offset) const;
    std::size_t offsetAt(double position) const;

    struct Raster {
        Bitmap bitmap;
        /// What it covers, in units from the top left of `size`.
        Box box;
    };
    /// White letters, at `scale` pixels to a unit.
    Raster rasterise(Vec2 scale) const;

private:
    void layOut(const TextStyle& style, double size);
    bool fits(const TextStyle& style) const;

    /// Offsets of the text to the layout's, which holds a joiner after each closed-up separator.
    std::size_t toLayout(std::size_t offset) const;
    std::size_t fromLayout(std::size_t index) const;

    const Fonts::Face& face;
    PangoLayout* layout;
    /// Where the joiners stand in the text as it was given, in order.
    std::vector<std::size_t> joiners;
    double fontSize = 0;
    Vec2 extent;
    Box lines;
};

}  // namespace varnholt
