#pragma once

#include <string>
#include <string_view>

namespace varnholt {

/// What loading a record asks of the language table.
class RecordLanguage {
public:
    virtual ~RecordLanguage() = default;

    virtual std::string getLanguage() const = 0;
    /// Returns the code now in force.
    virtual std::string setLanguage(std::string_view code) = 0;
    virtual std::string newCityName() const = 0;
};

}  // namespace varnholt
