#pragma once

#include "server/listener.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace varnholt::server {

/// The answers that give a city's save, which many clients may ask for at once, as visitors or as
/// an attack: those that ask while an answer is still held since the city last changed share its
/// bytes, and those that are held at once are bounded together.
class SharedAnswers {
public:
    explicit SharedAnswers(std::size_t maxBytes) : maxBytes(maxBytes) {}
    /// The answers that it gave must be gone first.
    ~SharedAnswers() = default;
    SharedAnswers(const SharedAnswers&) = delete;
    SharedAnswers& operator=(const SharedAnswers&) = delete;

    /// The answer `what` about `city`, made by `make` unless one is held that it may share; those
    /// that ask while it is being made wait for it. Throws a Refusal when the answers held would
    /// take more than is allowed, and what `make` throws.
    Bytes get(std::string_view what, std::string_view city,
              const std::function<std::string()>& make);
    /// After a change that may have touched what `city` has saved, which is once it is on the disk:
    /// an answer made before then may have read either.
    void changed(std::string_view city);

    std::size_t heldBytes() const { return held; }

private:
    struct Entry {
        std::uint64_t generation = 0;
        std::weak_ptr<const std::string> bytes;
        /// While one is being made, for those that wait for it; the one that makes it is `maker`.
        std::shared_future<Bytes> coming;
        std::uint64_t maker = 0;
    };

    std::atomic<std::uint64_t>& generationOf(std::string_view city);
    Bytes hold(std::string text);

    const std::size_t maxBytes;
    std::atomic<std::size_t> held = 0;
    /// Cities share these by their hash: a change to one only makes the others' answers anew.
    std::array<std::atomic<std::uint64_t>, 256> generations{};
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
    std::uint64_t makers = 0;
};

}  // namespace varnholt::server
