#pragma once

#include <string>
#include <string_view>

namespace varnholt {

/// The key=value pairs of a query or a request body. The server's scripts expect values as they
/// stand, so only what would change their meaning is escaped.
class Form {
public:
    static Form query() { return Form(true); }
    static Form body() { return Form(false); }

    Form& add(std::string_view key, std::string_view value);
    Form& add(std::string_view key, double value);

    const std::string& text() const { return pairs; }

private:
    explicit Form(bool isQuery) : isQuery(isQuery) {}

    bool isQuery;
    std::string pairs;
};

}  // namespace varnholt
