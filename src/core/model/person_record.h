#pragma once

// How the persons tree's commands read a person record: what a node is, the
// group a person is given, the description the permit uses, and the look-up
// of a person by name.

#include <string>
#include <string_view>

#include "core/model/records.h"

namespace data {

class Node;
class Tree;

// A folder: the folder name is what makes it one.
bool IsPersonFolder(const TPersonNodeData &record);
// What a click treats as a person: no folder name and not a saved brigade.
bool IsPersonEntry(const TPersonNodeData &record);
// A saved brigade as loading reads it: Info1 begins with "###".
bool HasBrigadeMarker(const TPersonNodeData &record);

// The group stored for a person: the text when it is "1" to "5" or "I" to
// "V", else "Нет".
std::string PersonGroup(std::string_view text);

// Info1 + " " + Name.
std::string PersonDescription(const TPersonNodeData &record);

// The first node in depth-first order (collapsed branches included) whose
// Name is the text and which is not a saved brigade; folders count.
Node *FindPersonByName(const Tree &tree, std::string_view name);

// What loading the focused node does with a record.
enum class PersonLoad {
    Folder,   // shows the folder name
    Brigade,  // loads the saved brigade into the permit fields
    Person,   // shows the record in the person editor
    Nothing,  // a saved brigade that may not be loaded now
};
// folderAllowed and brigadeAllowed are the click's conditions; a folder that
// may not be shown is read as a person.
PersonLoad ClassifyPersonLoad(const TPersonNodeData &record, bool folderAllowed,
                              bool brigadeAllowed);

}  // namespace data
