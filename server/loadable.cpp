#include "server/loadable.h"

#include <nlohmann/json.hpp>

namespace varnholt::server {
namespace {

using Json = nlohmann::json;

/// Checks the shape as the text is read, without building it: a map is tens of thousands of texts.
/// A callback that returns false ends the reading, and refuses the text, so that a text of brackets
/// alone is refused at its 33rd, however long it is.
struct Shape : nlohmann::json_sax<Json> {
    bool null() override { return isScalarFit(); }
    bool boolean(bool) override { return isScalarFit(); }
    bool number_integer(number_integer_t) override { return isScalarFit(); }
    bool number_unsigned(number_unsigned_t) override { return isScalarFit(); }
    bool number_float(number_float_t, const string_t&) override { return isScalarFit(); }
    bool string(string_t&) override { return isScalarFit(/*isText=*/true); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t&) override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    bool start_object(std::size_t) override { return open(/*isList=*/false); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(/*isList=*/true); }
    bool end_array() override { return close(); }

    virtual bool open(bool isList) = 0;
    virtual bool close() = 0;
    virtual bool isScalarFit(bool isText = false) = 0;
};

struct RecordShape : Shape {
    bool open(bool isList) override {
        isObject = isObject || (depth == 0 && !isList);
        return ++depth <= maxNesting && isObject;
    }
    bool close() override {
        --depth;
        return true;
    }
    bool isScalarFit(bool) override { return depth > 0; }

    int depth = 0;
    bool isObject = false;
};

/// The server has always asked texts of the tiles, though the game would read anything else as
/// grass.
struct MapShape : Shape {
    bool open(bool isList) override {
        if (!isList || ++depth > 2)
            return false;
        return depth == 1 || ++columns <= largestMapSide;
    }
    bool close() override {
        if (depth-- < 2)
            return true;
        // The first column sets the side, which every other must have.
        if (columns == 1)
            side = records;
        const bool isFit = records == side;
        records = 0;
        return isFit;
    }
    bool isScalarFit(bool isText) override {
        return isText && depth == 2 && ++records <= largestMapSide;
    }

    bool isSquare() const { return columns > 0 && columns == side && side % mapSideStep == 0; }

    int depth = 0;
    int columns = 0;
    int records = 0;
    int side = 0;
};

}  // namespace

bool isLoadableRecord(std::string_view text) {
    RecordShape shape;
    return Json::sax_parse(text, &shape) && shape.isObject;
}

bool isLoadableMap(std::string_view text) {
    MapShape shape;
    return Json::sax_parse(text, &shape) && shape.isSquare();
}

}  // namespace varnholt::server
