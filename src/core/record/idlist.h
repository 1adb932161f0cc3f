#pragma once

#include <string>
#include <string_view>

namespace varnholt {

// `friends` and `notificationsCollected` list their ids as one text: 'a','b','c'.

bool hasId(std::string_view list, std::string_view id);
/// Does nothing when the id is listed already.
void addId(std::string& list, std::string_view id);
void removeId(std::string& list, std::string_view id);

/// The last 100 entries, without trailing commas.
std::string trimFriends(std::string_view friends);

}  // namespace varnholt
