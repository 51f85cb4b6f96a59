/*
 * Updates a role list in place: the name's old entry goes, a list longer than seven drops index 7,
 * and the name enters at index 1, so a list of eight stays at eight.
 */
#include "core/model/role_list.h"

#include <algorithm>

namespace data {

void UpdateRoleList(std::vector<std::string> &items, const std::string &name) {
    const std::size_t before = items.size();
    if (const auto same = std::find(items.begin(), items.end(), name); same != items.end())
        items.erase(same);
    constexpr std::size_t kKept = 7;
    if (before > kKept && items.size() > kKept)
        items.erase(items.begin() + kKept);
    items.insert(
        items.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(1, items.size())), name);
}

}  // namespace data
