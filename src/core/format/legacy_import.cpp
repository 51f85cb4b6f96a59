/*
 * Imports the older program's line-based text files into the objects or persons tree. ImportFile
 * picks the kind by the ending of the file name, adds a root folder, reads the whole file and
 * hands its bytes to ImportObjects or ImportPersons. Those functions pull lines through LineReader
 * as views into the bytes. Objects are grouped into folders by a key line, and ExpandList expands
 * their three action lists with Windows-1251 prefixes.
 */
#include "core/format/legacy_import.h"

#include <unordered_map>
#include <vector>

#include "core/format/tree_file.h"
#include "core/io/files.h"
#include "core/text/cp1251.h"
#include "core/text/lines.h"

namespace data {
namespace {

// Text-file lines: each ends at CR LF, LF or CR; reading past the end gives
// empty lines. Taken one by one: a list of all the lines of a file of line
// breaks would take many times the file's memory.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : rest_(text) {}
    bool AtEnd() const { return rest_.empty(); }
    // At the end this returns an empty view without calling TakeLine, which lets the importers
    // read fixed-size records past the end of the file.
    std::string_view Next() { return AtEnd() ? std::string_view() : text::TakeLine(rest_); }

  private:
    std::string_view rest_;
};

struct LegacyObjectRecord {
    std::string_view ObjectName, GroupKey, SwitchOffList, SwitchOnList, EarthList, InstructionsLine;
};

struct ListPrefixes {
    std::string switchOff, switchOn, earth;
};

const ListPrefixes &Prefixes() {
    // Built once and converted to Windows-1251 so that the prefixes match the bytes of the
    // imported file.
    static const ListPrefixes prefixes{text::Utf8ToCp1251("@Отключить "),
                                       text::Utf8ToCp1251("@Включить "),
                                       text::Utf8ToCp1251("@Наложить ПЗ на ")};
    return prefixes;
}

text::Utf8Text SkippedNotice(std::size_t skipped) {
    return text::Utf8Text("В файле больше " + std::to_string(kMaxImportedObjects) +
                          " объектов: импортированы первые " + std::to_string(kMaxImportedObjects) +
                          ", остальные " + std::to_string(skipped) + " пропущены.");
}

}  // namespace

std::string ExpandList(std::string_view list, std::string_view prefix) {
    std::string out;
    out.reserve(list.size());
    // E.g. the list "@A@#B" with prefix "P" gives "PA@B"; a lone "@" at the end also becomes the
    // prefix.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] != '@') {
            out += list[i];
        } else if (i + 1 < list.size() && list[i + 1] == '#') {
            out += '@';
            ++i;
        } else {
            out += prefix;
        }
    }
    return out;
}

Node &AddObjectsImportRoot(Tree &objects) {
    Node &root = objects.Add();
    root.Object().FolderName = "Object 1.0.0.1";
    objects.RecordChanged(root);
    return root;
}

Node &AddPersonsImportRoot(Tree &persons) {
    Node &root = persons.Add();
    root.Person().FolderName = "Person 1.0.0.1";
    persons.RecordChanged(root);
    return root;
}

std::size_t ImportObjects(Tree &objects, Node &root, std::string_view file) {
    LineReader lines(file);
    std::vector<LegacyObjectRecord> records;
    std::size_t skipped = 0;
    // Each record is seven lines, the last of them unused; a final incomplete record is still
    // taken, with its missing lines empty.
    while (!lines.AtEnd()) {
        LegacyObjectRecord r;
        r.ObjectName = lines.Next();
        r.GroupKey = lines.Next();
        r.SwitchOffList = lines.Next();
        r.SwitchOnList = lines.Next();
        r.EarthList = lines.Next();
        r.InstructionsLine = lines.Next();
        lines.Next();
        // Records past the limit are still read through, so that their count can be reported.
        if (records.size() < kMaxImportedObjects)
            records.push_back(r);
        else
            ++skipped;
    }

    // Folders in the order in which their keys first occur.
    std::unordered_map<std::string_view, Node *> folders;
    // The keys are views into file, valid for the whole call; the first occurrence of a key
    // creates its folder under root, and later occurrences find it.
    for (const LegacyObjectRecord &r : records) {
        Node *&folder = folders[r.GroupKey];
        if (folder == nullptr) {
            folder = &objects.Add(&root);
            folder->Object().FolderName = r.GroupKey;
            folder->Object().Kind = nkPathFolder;
            objects.RecordChanged(*folder);
        }
    }
    for (const LegacyObjectRecord &r : records) {
        Node &object = objects.Add(folders[r.GroupKey]);
        TObjectNodeData &o = object.Object();
        o.Name = r.ObjectName;
        const ListPrefixes &prefixes = Prefixes();
        // The three expanded lists are joined with nothing between them, in the order switch-off,
        // switch-on, earth.
        o.Measures = ExpandList(r.SwitchOffList, prefixes.switchOff) +
                     ExpandList(r.SwitchOnList, prefixes.switchOn) +
                     ExpandList(r.EarthList, prefixes.earth);
        o.Instructions = r.InstructionsLine;
        o.Kind = nkObject;
        objects.RecordChanged(object);
    }
    return skipped;
}

void ImportPersons(Tree &persons, Node &root, std::string_view file) {
    LineReader lines(file);
    // Always adds kImportedPersons nodes, whatever the length of the file; each person takes eight
    // lines: name, group, five unused lines, then the info line.
    for (std::size_t i = 0; i < kImportedPersons; ++i) {
        Node &person = persons.Add(&root);
        TPersonNodeData &p = person.Person();
        p.Name = lines.Next();
        p.Group = lines.Next();
        for (int skip = 0; skip < 5; ++skip)
            lines.Next();
        const std::string_view info = lines.Next();
        // A leading "#" sends the rest of the line to Info1, e.g. "#abc" gives Info1 "abc";
        // otherwise the whole line goes to Info2.
        if (!info.empty() && info[0] == '#')
            p.Info1 = info.substr(1);
        else
            p.Info2 = info;
        p.Kind = nkPerson;
        persons.RecordChanged(person);
    }
}

io::Result<Imported> ImportFile(Databases &databases, const std::filesystem::path &chosen) {
    const std::string name = io::DisplayPath(chosen);
    // The match is made on the displayed name and is case-sensitive; a name matching neither
    // ending adds nothing and returns an empty result.
    const bool objects = name.ends_with("Element.svg");
    if (!objects && !name.ends_with("Persons.svg"))
        return Imported{};
    Node &root = objects ? AddObjectsImportRoot(databases.VT1) : AddPersonsImportRoot(databases.VT);
    // The read is limited to kMaxDatabaseFileBytes; a failed read returns its error after the root
    // has already been added.
    const io::Result<std::string> read = io::ReadWholeFile(chosen, kMaxDatabaseFileBytes);
    if (!read.Ok())
        return read.Error();
    Imported result;
    if (objects) {
        result.skipped = ImportObjects(databases.VT1, root, *read);
        if (result.skipped > 0)
            result.notice = SkippedNotice(result.skipped);
    } else {
        ImportPersons(databases.VT, root, *read);
    }
    return result;
}

}  // namespace data
