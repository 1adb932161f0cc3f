/*
 * Turns a font name and a text into lines of shaped letters, measures them and draws them, through
 * Pango and Cairo. Fonts holds one Pango context and the table of faces; a TextLayout draws on
 * both and keeps a reference to its face, so the Fonts must outlive it. Its constructor lays the
 * text out at smaller and smaller sizes until it fits, and the last pass leaves the layout, size
 * and boxes that the other methods read. Offsets count bytes of UTF-8, and the caller's differ
 * from the layout's wherever joiners were put in.
 */
#include "platform/render/fonts.h"

#include "platform/services/files.h"

#include <nlohmann/json.hpp>
#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

namespace varnholt {

namespace {

double toUnits(int pangoUnits) {
    return pango_units_to_double(pangoUnits);
}

PangoAlignment alignmentOf(Align align) {
    return align == Align::Left    ? PANGO_ALIGN_LEFT
           : align == Align::Right ? PANGO_ALIGN_RIGHT
                                   : PANGO_ALIGN_CENTER;
}

/// Korean may be broken after any syllable, but reads far better when its words stay whole.
void keepKoreanWordsWhole(PangoAttrList* attributes, std::string_view text) {
    // A word is judged by its first letter alone. A blank at `start` gives an empty word, which
    // fails the test for Hangul and is stepped over.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (g_unichar_get_script(g_utf8_get_char(&text[start])) == G_UNICODE_SCRIPT_HANGUL) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = static_cast<guint>(start);
            whole->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes, whole);
        }
        start = end + 1;
    }
}

/// An invisible letter that carries the spacing of the separator before it, since spacing set on
/// the separator itself would move it half as far towards the digit in front of it.
constexpr std::string_view joiner = "\u2060";

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Where a joiner goes: after each comma or full stop that stands between two digits.
std::vector<std::size_t> separatorEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    // The bounds leave a neighbour on both sides, and `at + 1` keeps an empty text from wrapping
    // below 0. For "1,234.5" the result is 2 and 6.
    for (std::size_t at = 1; at + 1 < text.size(); ++at) {
        if ((text[at] == ',' || text[at] == '.') && isDigit(text[at - 1]) && isDigit(text[at + 1]))
            ends.push_back(at + 1);
    }
    return ends;
}

}  // namespace

Fonts::Fonts(const Files& files)
    : files(files), pango(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    // Unhinted, so that a text takes the same room at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(pango, FALSE);
    setLanguage("en");

    const auto table = nlohmann::json::parse(files.readResource("fonts/fonts.json").value_or("{}"));
    for (const auto& entry : table.items()) {
        const auto& row = entry.value();
        // The description is required, and `at` throws without it; the other fields fall back to
        // the defaults of Face.
        faces[entry.key()] = {row.at("description"),
                              row.value("features", fallback.features),
                              row.value("scale", fallback.scale),
                              row.value("lineHeight", fallback.lineHeight),
                              row.value("baseline", fallback.baseline),
                              row.value("wordSpacing", fallback.wordSpacing),
                              row.value("separatorSpacing", fallback.separatorSpacing)};
    }
}

Fonts::~Fonts() {
    g_object_unref(pango);
}

const Fonts::Face& Fonts::face(const std::string& name) const {
    const auto found = faces.find(name);
    if (found != faces.end())
        return found->second;
    files.noteMissing(name);
    return fallback;
}

void Fonts::setLanguage(const std::string& code) {
    pango_context_set_language(pango, pango_language_from_string(code.c_str()));
}

TextLayout::TextLayout(const Fonts& fonts, std::string_view text, const TextStyle& style)
    : face(fonts.face(style.font)), layout(pango_layout_new(fonts.context())) {
    // Pango needs valid UTF-8, so broken bytes are replaced first. An empty view may hold a null
    // pointer, hence the literal.
    gchar* valid =
        g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size()));
    std::string shown = valid;
    g_free(valid);
    if (face.separatorSpacing != 0) {
        joiners = separatorEnds(shown);
        // From the back, so that an insertion does not shift the places still to come.
        for (auto at = joiners.rbegin(); at != joiners.rend(); ++at)
            shown.insert(*at, joiner);
    }
    pango_layout_set_text(layout, shown.c_str(), -1);
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_alignment(layout, alignmentOf(style.align));
    if (style.wrapWidth > 0)
        pango_layout_set_width(layout, pango_units_from_double(style.wrapWidth));

    // A word too long for its line shrinks the text too, and is broken only as a last resort.
    const double smallest = std::max(style.size * 0.3, 1.0);
    layOut(style, std::max(style.size, 1.0));
    // At size 20 the passes go 20, 19, 18, 17, 16, 15.5 and on down by halves. A pass under 14
    // that fails allows breaks inside words for the next ones, and 6 ends the search. A text still
    // too large then is kept as it is.
    while (!fits(style) && fontSize > smallest) {
        if (style.wrapWidth > 0 && fontSize < style.size * 0.7)
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        layOut(style, fontSize - (fontSize > 16 ? 1 : 0.5));
    }
}

TextLayout::~TextLayout() {
    g_object_unref(layout);
}

void TextLayout::layOut(const TextStyle& style, double size) {
    fontSize = size;
    PangoFontDescription* font = pango_font_description_from_string(face.description.c_str());
    // Absolute, so that no screen resolution enters: size 20 with a scale of 1.1 asks for 22
    // units.
    pango_font_description_set_absolute_size(font, size * face.scale * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_features_new(face.features.c_str()));
    const std::string_view text = pango_layout_get_text(layout);
    for (guint at = 0; face.wordSpacing > 0 && at < text.size(); ++at) {
        if (text[at] != ' ')
            continue;
        PangoAttribute* wider =
            pango_attr_letter_spacing_new(pango_units_from_double(size * face.wordSpacing));
        wider->start_index = at;
        wider->end_index = at + 1;
        pango_attr_list_insert(attributes, wider);
    }
    for (std::size_t index = 0; index < joiners.size(); ++index) {
        PangoAttribute* closer =
            pango_attr_letter_spacing_new(pango_units_from_double(size * face.separatorSpacing));
        // The joiners before this one have moved it on by 3 bytes each. In "1,234,567" they are
        // recorded at 2 and 6, but stand at 2 and 9.
        closer->start_index = static_cast<guint>(joiners[index] + index * joiner.size());
        closer->end_index = static_cast<guint>(closer->start_index + joiner.size());
        pango_attr_list_insert(attributes, closer);
    }
    // Once breaks inside words are allowed, Korean words lose this protection too, or a long one
    // could not be broken.
    if (style.wrapWidth > 0 && pango_layout_get_wrap(layout) == PANGO_WRAP_WORD)
        keepKoreanWordsWhole(attributes, text);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    // Lines are spaced by the face's own figure: a fallback font must not push them apart.
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Three lines at size 20 and a line height of 1.25 make 75 units.
    const double height = pango_layout_get_line_count(layout) * size * face.lineHeight;
    lines = {toUnits(logical.x), 0, toUnits(logical.width), height};
    extent = {style.wrapWidth > 0 ? style.wrapWidth : lines.width, height};
}

bool TextLayout::fits(const TextStyle& style) const {
    // A limit of 0 or less is no limit. The 0.01 absorbs rounding to Pango's units.
    const auto within = [](double value, double most) { return most <= 0 || value <= most + 0.01; };
    return within(lines.width, style.maxWidth) && within(lines.width, style.wrapWidth) &&
           within(lines.height, style.maxHeight);
}

double TextLayout::caretPosition(std::size_t offset) const {
    PangoRectangle place;
    pango_layout_get_cursor_pos(layout, static_cast<int>(toLayout(offset)), &place, nullptr);
    return toUnits(place.x);
}

std::size_t TextLayout::offsetAt(double position) const {
    int index = 0;
    int beyond = 0;
    // At y 0, so the first line is searched. `beyond` tells how many characters to step past when
    // the position lies in the far half of a letter.
    pango_layout_xy_to_index(layout, pango_units_from_double(position), 0, &index, &beyond);
    const char* text = pango_layout_get_text(layout);
    return fromLayout(g_utf8_offset_to_pointer(text + index, beyond) - text);
}

std::size_t TextLayout::toLayout(std::size_t offset) const {
    // Counts the joiners at or before the offset, so a caret behind a separator lands behind its
    // joiner too: in "1,234", 1 stays 1 and 2 becomes 5.
    const auto before = std::ranges::upper_bound(joiners, offset) - joiners.begin();
    return offset + static_cast<std::size_t>(before) * joiner.size();
}

std::size_t TextLayout::fromLayout(std::size_t index) const {
    std::size_t offset = index;
    for (std::size_t at = 0; at < joiners.size(); ++at) {
        const std::size_t shownAt = joiners[at] + at * joiner.size();
        if (index < shownAt)
            break;
        offset = std::max(index - (at + 1) * joiner.size(), joiners[at]);
    }
    return offset;
}

TextLayout::Raster TextLayout::rasterise(Vec2 scale) const {
    // Accents and swashes reach beyond the lines; the atlas trims what stays clear.
    constexpr double largestSide = 4096;
    const double margin = fontSize / 2;
    // Holds each side to about 4096 pixels by lowering the scale of that axis, so the raster may
    // be coarser than asked for.
    scale = {std::min(scale.x, largestSide / (lines.width + 2 * margin)),
             std::min(scale.y, largestSide / (lines.height + 2 * margin))};
    // The edges move outwards to whole pixels. Lines of 100 by 25 units from x 0, at size 20 and
    // scale 2, have a margin of 10, start at -20, -20 and fill 240 by 90 pixels.
    const double left = std::floor((lines.x - margin) * scale.x);
    const double top = std::floor(-margin * scale.y);
    const int width = static_cast<int>(std::ceil((lines.right() + margin) * scale.x - left));
    const int height = static_cast<int>(std::ceil((lines.height + margin) * scale.y - top));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_translate(cairo, -left, -top);
    cairo_scale(cairo, scale.x, scale.y);
    PangoLayoutIter* line = pango_layout_get_iter(layout);
    // From the top of the first line to its baseline: at size 20 with the default figures, 20 *
    // (0.625 + 0.35) = 19.5.
    double baseline = fontSize * (face.lineHeight / 2 + face.baseline);
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(line, nullptr, &logical);
        // The baseline is rounded to a whole pixel for drawing alone; the running sum stays
        // unrounded, so the errors do not pile up.
        cairo_move_to(cairo, toUnits(logical.x), std::round(baseline * scale.y) / scale.y);
        // As outlines: Cairo would put ready-made glyphs on whole pixels, which spaces them
        // unevenly.
        pango_cairo_layout_line_path(cairo, pango_layout_iter_get_line_readonly(line));
        cairo_fill(cairo);
        baseline += fontSize * face.lineHeight;
    } while (pango_layout_iter_next_line(line));
    pango_layout_iter_free(line);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);

    Raster raster{Bitmap(width, height),
                  {left / scale.x, top / scale.y, width / scale.x, height / scale.y}};
    // Null if the surface could not be made, and then nothing is copied. Rows lie `stride` bytes
    // apart, which can be more than the width.
    const unsigned char* coverage = cairo_image_surface_get_data(surface);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    Pixel* to = raster.bitmap.data();
    for (int y = 0; coverage && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // White with its colour already multiplied by the alpha, so all four channels are the
            // same.
            const unsigned char ink = coverage[y * stride + x];
            *to++ = {ink, ink, ink, ink};
        }
    }
    cairo_surface_destroy(surface);
    return raster;
}

}  // namespace varnholt
