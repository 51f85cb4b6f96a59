/*
 * Gives each tree kind its column captions, pixel widths and centring; the hidden trees get empty
 * captions, and ObjectsWork falls through to one 500-pixel column.
 */
#include "core/model/tree_columns.h"

namespace data {

std::vector<Column> ColumnsOf(TreeKind kind) {
    switch (kind) {
        case TreeKind::Persons:
            return {{"ОТВЕТСТВЕННЫЕ ЛИЦА", 193, false}, {"гр.", 32, true}};
        case TreeKind::PersonsWork:
        case TreeKind::State:
            return {{"", 193, false}, {"", 32, false}};
        case TreeKind::Objects:
            return {{"ОБЪЕКТЫ", 500, false}};
        case TreeKind::ObjectsWork:
            break;
    }
    return {{"", 500, false}};
}

}  // namespace data
