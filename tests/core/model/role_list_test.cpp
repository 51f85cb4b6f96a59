#include "core/model/role_list.h"

#include <gtest/gtest.h>

#include "case_text.h"

namespace {

using List = std::vector<std::string>;

TEST(RoleList, TheNameGoesRightAfterTheDefaultAndIsNeverListedTwice) {
    struct Case {
        List before;
        std::string name;
        List after;
    };
    const Case cases[] = {
        {{"D"}, "A", {"D", "A"}},
        {{"D", "A", "B"}, "B", {"D", "B", "A"}},
        {{"D", "A", "B"}, "A", {"D", "A", "B"}},
        // Eight entries without the name: still eight, the last one gone.
        {{"D", "1", "2", "3", "4", "5", "6", "7"}, "A", {"D", "A", "1", "2", "3", "4", "5", "6"}},
        // The name at position 5 of eight: it moves up, nothing else goes.
        {{"D", "1", "2", "3", "4", "A", "6", "7"}, "A", {"D", "A", "1", "2", "3", "4", "6", "7"}},
        // Seven entries grow to eight.
        {{"D", "1", "2", "3", "4", "5", "6"}, "A", {"D", "A", "1", "2", "3", "4", "5", "6"}},
        // A longer list from a state file loses position 7 only.
        {{"D", "1", "2", "3", "4", "5", "6", "7", "8"},
         "A",
         {"D", "A", "1", "2", "3", "4", "5", "6", "8"}},
        // The default itself is removed when it is the name.
        {{"", "A"}, "", {"A", ""}},
        // Only the first equal entry goes.
        {{"D", "A", "A"}, "A", {"D", "A", "A"}},
        // Exact comparison: case and spaces count.
        {{"D", "a"}, "A", {"D", "A", "a"}},
        // An empty list, or one emptied by the removal, takes the name first.
        {{}, "A", {"A"}},
        {{"A"}, "A", {"A"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        List items = c.before;
        data::UpdateRoleList(items, c.name);
        EXPECT_EQ(items, c.after) << "name " << c.name << ", " << c.before.size() << " entries";
    }
}

TEST(RoleList, NeverMoreThanEightFromTheDefaultAlone) {
    List items = {"D"};
    for (int k = 0; k < 20; ++k)
        data::UpdateRoleList(items, "N" + std::to_string(k % 11));
    EXPECT_EQ(items, (List{"D", "N8", "N7", "N6", "N5", "N4", "N3", "N2"}));
}

}  // namespace
