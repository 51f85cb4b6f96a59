/*
 * Builds an object node's path by climbing from the node to just below the root, putting each path
 * folder's name and the separator in front.
 */
#include "core/model/object_path.h"

namespace data {

std::string BuildObjectPath(const Node *node) {
    if (node == nullptr || node->Type() != RecordType::Object)
        return {};
    std::string path = node->Object().Kind == nkObject ? node->Object().Name : std::string();
    for (const Node *n = node; n != nullptr && !n->IsRoot(); n = n->Parent()) {
        if (IsPathFolderKind(n->Object().Kind))
            path = n->Object().FolderName + std::string(kPathSeparator) + path;
    }
    return path;
}

}  // namespace data
