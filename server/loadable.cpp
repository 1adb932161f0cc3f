#include "server/loadable.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace varnholt::server {
namespace {

/// The bytes that end a run of plain text within a JSON text: its end, an escape, a control
/// character and all that is not ASCII.
constexpr std::array<bool, 256> endsPlainText = [] {
    std::array<bool, 256> ends{};
    for (int byte = 0; byte < 256; ++byte)
        ends[byte] = byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80;
    return ends;
}();

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads a JSON text as the game's parser does, and accepts what it accepts, at the speed of a
/// scan: a map is hundreds of kilobytes of short texts, and an upload was mostly its checks. It
/// tells `Shape` of each list, object and value as they come, and stops at its first refusal, so
/// that a text of brackets alone is refused at its 33rd, however long it is.
template <class Shape>
class Reader {
public:
    Reader(std::string_view text, Shape& shape)
        : at(text.data()), end(text.data() + text.size()), shape(shape) {}

    bool isWhole() {
        // The game's parser skips a byte order mark, and takes a zero byte for the end.
        if (end - at >= 3 && std::string_view(at, 3) == "\xEF\xBB\xBF")
            at += 3;
        if (!value())
            return false;
        skipSpace();
        return at == end || *at == '\0';
    }

private:
    void skipSpace() {
        while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }

    bool isNext(char c) {
        skipSpace();
        if (at == end || *at != c)
            return false;
        ++at;
        return true;
    }

    bool value() {
        skipSpace();
        if (at == end)
            return false;
        switch (*at) {
        case '{':
            ++at;
            return shape.open(/*isList=*/false) && objectRest();
        case '[':
            ++at;
            return shape.open(/*isList=*/true) && listRest();
        case '"':
            ++at;
            return text() && shape.scalar(/*isText=*/true);
        case 't':
            return word("true") && shape.scalar(false);
        case 'f':
            return word("false") && shape.scalar(false);
        case 'n':
            return word("null") && shape.scalar(false);
        default:
            return number() && shape.scalar(false);
        }
    }

    bool objectRest() {
        if (isNext('}'))
            return shape.close();
        do {
            if (!isNext('"') || !text() || !isNext(':') || !value())
                return false;
        } while (isNext(','));
        return isNext('}') && shape.close();
    }

    bool listRest() {
        if (isNext(']'))
            return shape.close();
        do {
            if (!value())
                return false;
        } while (isNext(','));
        return isNext(']') && shape.close();
    }

    bool word(std::string_view spelling) {
        if (static_cast<std::size_t>(end - at) < spelling.size() ||
            std::string_view(at, spelling.size()) != spelling)
            return false;
        at += spelling.size();
        return true;
    }

    /// A number as JSON writes them. The game's parser takes one that does not fit in a double
    /// for an error, and one that is too long for 64 bits for a double.
    bool number() {
        const char* start = at;
        if (at < end && *at == '-')
            ++at;
        if (at == end || !isDigit(*at))
            return false;
        if (*at == '0')
            ++at;
        else
            while (at < end && isDigit(*at))
                ++at;
        bool hasExponent = false;
        if (at < end && *at == '.') {
            ++at;
            if (at == end || !isDigit(*at))
                return false;
            while (at < end && isDigit(*at))
                ++at;
        }
        if (at < end && (*at == 'e' || *at == 'E')) {
            hasExponent = true;
            ++at;
            if (at < end && (*at == '+' || *at == '-'))
                ++at;
            if (at == end || !isDigit(*at))
                return false;
            while (at < end && isDigit(*at))
                ++at;
        }
        // Without an exponent, fewer digits than the largest double has cannot overflow it.
        constexpr std::ptrdiff_t safeDigits = 300;
        if (!hasExponent && at - start < safeDigits)
            return true;
        return std::isfinite(std::strtod(std::string(start, at).c_str(), nullptr));
    }

    /// The rest of a text after its opening quote, in UTF-8, with its escapes.
    bool text() {
        for (;;) {
            while (at < end && !endsPlainText[static_cast<unsigned char>(*at)])
                ++at;
            if (at == end)
                return false;
            const auto byte = static_cast<unsigned char>(*at);
            if (byte == '"') {
                ++at;
                return true;
            }
            if (byte < 0x20)
                return false;
            if (!(byte == '\\' ? escape() : character()))
                return false;
        }
    }

    bool escape() {
        ++at;
        if (at == end)
            return false;
        switch (*at++) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        const int unit = codeUnit();
        // A surrogate only stands in a pair, the high one first.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (end - at < 2 || at[0] != '\\' || at[1] != 'u')
                return false;
            at += 2;
            const int low = codeUnit();
            return low >= 0xDC00 && low <= 0xDFFF;
        }
        return unit >= 0;
    }

    /// Four hexadecimal digits, or -1.
    int codeUnit() {
        if (end - at < 4)
            return -1;
        int unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(*at++);
            if (digit < 0)
                return -1;
            unit = unit * 16 + digit;
        }
        return unit;
    }

    /// A character beyond ASCII, in the shortest form and without surrogates, as RFC 3629 has it.
    bool character() {
        const auto lead = static_cast<unsigned char>(*at);
        int continuations = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuations = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuations = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuations = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (end - at <= continuations)
            return false;
        ++at;
        for (int i = 0; i < continuations; ++i, ++at, low = 0x80, high = 0xBF) {
            const auto next = static_cast<unsigned char>(*at);
            if (next < low || next > high)
                return false;
        }
        return true;
    }

    const char* at;
    const char* end;
    Shape& shape;
};

struct RecordShape {
    bool open(bool isList) {
        isObject = isObject || (depth == 0 && !isList);
        return ++depth <= maxNesting && isObject;
    }
    bool close() {
        --depth;
        return true;
    }
    bool scalar(bool) const { return depth > 0; }

    int depth = 0;
    bool isObject = false;
};

/// The server has always asked texts of the tiles, though the game would read anything else as
/// grass.
struct MapShape {
    bool open(bool isList) {
        if (!isList || ++depth > 2)
            return false;
        return depth == 1 || ++columns <= largestMapSide;
    }
    bool close() {
        if (depth-- < 2)
            return true;
        // The first column sets the side, which every other must have.
        if (columns == 1)
            side = records;
        const bool isFit = records == side;
        records = 0;
        return isFit;
    }
    bool scalar(bool isText) { return isText && depth == 2 && ++records <= largestMapSide; }

    bool isSquare() const { return columns > 0 && columns == side && side % mapSideStep == 0; }

    int depth = 0;
    int columns = 0;
    int records = 0;
    int side = 0;
};

}  // namespace

bool isLoadableRecord(std::string_view text) {
    RecordShape shape;
    return Reader(text, shape).isWhole() && shape.isObject;
}

bool isLoadableMap(std::string_view text) {
    MapShape shape;
    return Reader(text, shape).isWhole() && shape.isSquare();
}

}  // namespace varnholt::server
