#pragma once

// The nine settings that shape the permit document. Saved in config.cfg and
// edited in the settings dialog; the generator works from the dialog's
// controls, which hold the live settings once they have been applied.

#include <string>

namespace data {

struct Settings {
    bool FillWithDashes = false;             // standart: dash filler in empty room
    bool PrefixSubdivision = false;          // space_: department before measures
    bool IssuerInstructsSelf = false;        // mr
    bool GroupsInAllTables = false;          // wn
    bool SeparateInstructionTables = false;  // vgr: form with separate tables
    bool InsertStamp = false;                // stamp
    std::string GroupPrefix;                 // formatGR, Windows-1251, e.g. " гр."
    bool WordingImperative = false;          // rb1, kept but unused
    bool WordingPerfective = false;          // rb2, kept but unused

    bool operator==(const Settings &) const = default;
};

}  // namespace data
