/*
 * Lets requests for the same answer share one run of `make` and one copy of its bytes. Under the
 * mutex `get` finds bytes still held, joins a run under way or becomes the maker, which then works
 * without the lock and settles its entry afterwards. `changed` only raises a number, which makes
 * older entries stale where they lie.
 */
#include "server/sharedanswers.h"

#include "server/request.h"

#include <fmt/core.h>

namespace varnholt::server {

std::atomic<std::uint64_t>& SharedAnswers::generationOf(std::string_view city) {
    return generations[std::hash<std::string_view>{}(city) % generations.size()];
}

void SharedAnswers::changed(std::string_view city) {
    ++generationOf(city);
}

Bytes SharedAnswers::get(std::string_view what, std::string_view city,
                         const std::function<std::string()>& make) {
    // Taken before the answer reads the database, so that a change that it may have missed makes
    // the answer's generation an old one.
    const std::uint64_t generation = generationOf(city);
    const std::string key = fmt::format("{} {}", what, city);
    std::promise<Bytes> promise;
    std::shared_future<Bytes> coming;
    std::uint64_t maker = 0;
    {
        const std::scoped_lock lock(mutex);
        // Those that nobody holds any longer are only left behind, until there are many.
        constexpr std::size_t maxEntries = 256;
        if (entries.size() > maxEntries)
            std::erase_if(entries, [](const auto& entry) {
                return entry.second.bytes.expired() && !entry.second.coming.valid();
            });
        Entry& entry = entries[key];
        // A new entry also has generation 0 and may match, but it has neither bytes nor a future,
        // so it falls through to be made.
        if (entry.generation == generation) {
            if (Bytes bytes = entry.bytes.lock())
                return bytes;
            coming = entry.coming;
        }
        if (!coming.valid()) {
            // Counts from 1, so that 0 can mean that another request is the maker.
            maker = ++makers;
            coming = promise.get_future().share();
            entry = {.generation = generation, .coming = coming, .maker = maker};
        }
    }
    if (!maker)
        return coming.get();

    const auto settle = [&](const Bytes& bytes) {
        const std::scoped_lock lock(mutex);
        const auto found = entries.find(key);
        // After a change, a newer request may have replaced the entry while this one was at work:
        // maker 7 that finds 8 here must leave it alone.
        if (found == entries.end() || found->second.maker != maker)
            return;
        if (bytes)
            found->second = {.generation = generation, .bytes = bytes};
        else
            entries.erase(found);
    };
    try {
        Bytes bytes = hold(make());
        promise.set_value(bytes);
        settle(bytes);
        return bytes;
    } catch (...) {
        // Those that wait get the same exception. The entry then goes, so the next request tries
        // afresh.
        promise.set_exception(std::current_exception());
        settle(nullptr);
        throw;
    }
}

Bytes SharedAnswers::hold(std::string text) {
    const std::size_t size = text.size();
    std::size_t before = held.load();
    do {
        // With 100 allowed and 70 held, 30 more fit and 31 are refused. The `min` keeps the
        // unsigned difference from wrapping. A failed exchange reloads `before`, and the test is
        // made again.
        if (size > maxBytes - std::min(before, maxBytes))
            throw Refusal(Refusal::Busy, "the server is busy");
    } while (!held.compare_exchange_weak(before, before + size));
    return {new const std::string(std::move(text)), [this, size](const std::string* bytes) {
                held -= size;
                delete bytes;
            }};
}

}  // namespace varnholt::server
