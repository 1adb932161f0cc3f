#pragma once

#include <string>
#include <string_view>

namespace varnholt::server {

class Connection;

struct Document {
    std::string content;
    const char* type = "application/json";
};

/// The web site: the games list with its pictures, and the pages that the game opens in a browser.
/// Throws a Refusal for any other path.
Document sitePage(std::string_view path, Connection& database);

}  // namespace varnholt::server
