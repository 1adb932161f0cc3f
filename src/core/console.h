#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace varnholt {

/// The developers' log. One made without a sink says nothing, which suits most tests.
class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    Console() = default;
    explicit Console(Sink sink) : sink(std::move(sink)) {}
    static Console standardOutput();

    void print(std::string_view line) const {
        if (sink)
            sink(line);
    }
    /// Switches the output off for the rest of the run.
    void silence() { sink = nullptr; }
    /// Nothing printed would show: a line that costs something to make need not be made.
    bool isSilent() const { return !sink; }

private:
    Sink sink;
};

/// Whether the build lists this game identifier as one on which console output stays on.
bool isDeveloperDevice(std::string_view deviceID);

}  // namespace varnholt
