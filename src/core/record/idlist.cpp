/*
 * Edits lists of ids kept as one comma-separated text of quoted ids, either by searching the text
 * itself or by splitting, filtering and joining it again.
 */
#include "core/record/idlist.h"

#include "core/text.h"

namespace varnholt {
namespace {

std::string quoted(std::string_view id) {
    return "'" + std::string(id) + "'";
}

}  // namespace

bool hasId(std::string_view list, std::string_view id) {
    // The quotes stop a match inside a longer id: 12 is not found in '123'.
    return list.find(quoted(id)) != std::string_view::npos;
}

void addId(std::string& list, std::string_view id) {
    if (hasId(list, id))
        return;
    if (!list.empty() && list.back() != ',')
        list += ',';
    list += quoted(id);
}

void removeId(std::string& list, std::string_view id) {
    auto entries = split(list, ",");
    std::erase(entries, quoted(id));
    std::erase(entries, "");
    list = join(entries, ",");
}

std::string trimFriends(std::string_view friends) {
    constexpr std::size_t maxFriends = 100;
    while (friends.ends_with(','))
        friends.remove_suffix(1);
    auto entries = split(friends, ",");
    // addId appends, so the newest entries survive: of 103, the first 3 go.
    if (entries.size() > maxFriends)
        entries.erase(entries.begin(), entries.end() - maxFriends);
    return join(entries, ",");
}

}  // namespace varnholt
