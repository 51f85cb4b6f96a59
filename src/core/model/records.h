#pragma once

// The node records of the five trees and the rules that show and edit them.
// Every text field holds Windows-1251 bytes. A person's fields are each a
// RecordText, one pointer, its text in the tree's arena when a file brought
// it: a database holds many persons, and their names are mostly longer than
// the 15 bytes a std::string keeps in place. An object's name and folder
// name are std::string; its other fields are long or mostly empty, and each
// is a RecordText. The state record, of which there are two, keeps
// std::string throughout.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/record_text.h"

namespace data {

// The integer Kind of both node records; also the icon index.
enum NodeKind : std::int32_t {
    nkFolder = 0,
    nkFolderOpen = 1,
    nkPerson = 4,
    nkObject = 7,
    nkPathFolder = 8,
    nkPathFolderOpen = 9,
    nkBrigade = 10,
};

inline constexpr std::string_view kBrigadeMarker = "###";
inline constexpr std::string_view kFieldSeparator = "##";

// A node of the persons trees VT and VT3.
struct TPersonNodeData {
    RecordText Name;
    RecordText Info1;
    RecordText Info2;
    RecordText Info3;
    RecordText Info4;
    RecordText Info5;
    RecordText Spare6;
    RecordText Spare7;
    RecordText Group;
    RecordText FolderName;
    std::int32_t Kind = 0;

    bool operator==(const TPersonNodeData &) const = default;
};

// A node of the objects trees VT1 and VT2.
struct TObjectNodeData {
    std::string Name;
    RecordText Measures;
    RecordText Instructions;
    RecordText Spare3;
    std::string FolderName;
    std::int32_t Kind = 0;

    bool operator==(const TObjectNodeData &) const = default;
};

// A node of the state tree VT4; the second node in depth-first order holds
// the window's saved state.
struct TStateRecord {
    std::string Spare0;
    std::string Addition;
    std::string ManagerList;
    std::string AdmitterList;
    std::string ProducerList;
    std::string ObserverList;
    std::string IssuerList;
    std::string Organisation;
    std::string Spare8;
    std::string Subdivision;
    std::array<std::string, 7> WorkInserts;
    std::array<std::string, 7> InstructionInserts;
    std::int32_t SpareNumber = 0;
    std::string Spare25;
    std::string Spare26;

    bool operator==(const TStateRecord &) const = default;
};

// Node texts. column is 0-based; -1 means no column. An empty result means
// "nothing".
std::string VTGetText(const TPersonNodeData &record, int column);  // also VT3
std::string VT1GetText(const TObjectNodeData &record, int column);
std::string VT4GetText(const TStateRecord &record, int column);

// In-place edits (and captions read back from a file). An empty text
// changes nothing.
void VTNewText(TPersonNodeData &record, int column, std::string_view text);   // also VT3
void VT1NewText(TObjectNodeData &record, int column, std::string_view text);  // also VT2

// Whether a group text typed into column 1 is kept ("I" to "V", "IIII").
bool IsGroupText(std::string_view text);

// Icon index in the image list, or -1 for none.
int VTGetImageIndex(const TPersonNodeData &record, int column, bool expanded);   // also VT3
int VT1GetImageIndex(const TObjectNodeData &record, int column, bool expanded);  // also VT2

// Every cell may be edited in place.
inline bool CellEditable(int column) {
    return column >= 0;
}

bool IsObjectFolderKind(std::int32_t kind);  // 0, 1, 8, 9
bool IsPathFolderKind(std::int32_t kind);    // 8, 9

}  // namespace data
