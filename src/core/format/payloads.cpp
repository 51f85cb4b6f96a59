/*
 * Writes, sizes and reads the person, object and state records of a node payload from one field
 * list per record type. Each list is a template walked with a visitor. Writing forwards each field
 * to ValueWriter, Sizing adds up ValueWriter's size for each field, and Reading fills each field
 * from ValueReader. All three operations therefore follow the same fields in the same order.
 */
#include "core/format/payloads.h"

namespace data {
namespace {

// One list of fields per record serves writing and reading alike. Note the
// file order: field 8 of the persons and state records comes before field 7.
template <class Record, class Visitor>
void PersonFields(Record &r, Visitor &&v) {
    v.Text(r.Name);
    v.Text(r.Info1);
    v.Text(r.Info2);
    v.Text(r.Info3);
    v.Text(r.Info4);
    v.Text(r.Info5);
    v.Text(r.Spare6);
    v.Text(r.Group);
    v.Text(r.Spare7);
    v.Text(r.FolderName);
    // The kind is the only integer field of the record and comes last.
    v.Integer(r.Kind);
}

template <class Record, class Visitor>
void ObjectFields(Record &r, Visitor &&v) {
    v.Text(r.Name);
    v.Text(r.Measures);
    v.Text(r.Instructions);
    v.Text(r.Spare3);
    v.Text(r.FolderName);
    v.Integer(r.Kind);
}

template <class Record, class Visitor>
void StateFields(Record &r, Visitor &&v) {
    v.Text(r.Spare0);
    v.Text(r.Addition);
    v.Text(r.ManagerList);
    v.Text(r.AdmitterList);
    v.Text(r.ProducerList);
    v.Text(r.ObserverList);
    v.Text(r.IssuerList);
    v.Text(r.Spare8);
    v.Text(r.Organisation);
    v.Text(r.Subdivision);
    v.Integer(r.SpareNumber);
    // Every element of both insert arrays is visited in index order, the work inserts first.
    for (auto &insert : r.WorkInserts)
        v.Text(insert);
    for (auto &insert : r.InstructionInserts)
        v.Text(insert);
    v.Text(r.Spare25);
    v.Text(r.Spare26);
}

struct Writing {
    ValueWriter &out;
    void Text(std::string_view s) { out.Text(s); }
    void Integer(std::int32_t i) { out.Integer(i); }
};

// Sums the byte counts ValueWriter reports for each value, so PayloadSize matches what
// WritePayload writes for the same record.
struct Sizing {
    std::size_t bytes = 0;
    void Text(std::string_view s) { bytes += ValueWriter::TextSize(s); }
    void Integer(std::int32_t i) { bytes += ValueWriter::IntegerSize(i); }
};

struct Reading {
    ValueReader &in;
    void Text(std::string &s) { in.Text(s); }
    // Separate overloads let one field list read into both plain strings and RecordText fields.
    void Text(RecordText &s) { in.Text(s); }
    void Integer(std::int32_t &i) { i = in.Integer(); }
};

}  // namespace

void WritePayload(const TPersonNodeData &record, ValueWriter &out) {
    // The visitor is passed as a temporary; Visitor&& binds it for the whole walk.
    PersonFields(record, Writing{out});
}
void WritePayload(const TObjectNodeData &record, ValueWriter &out) {
    ObjectFields(record, Writing{out});
}
void WritePayload(const TStateRecord &record, ValueWriter &out) {
    StateFields(record, Writing{out});
}

std::size_t PayloadSize(const TPersonNodeData &record) {
    Sizing size;
    PersonFields(record, size);
    return size.bytes;
}
std::size_t PayloadSize(const TObjectNodeData &record) {
    Sizing size;
    ObjectFields(record, size);
    return size.bytes;
}
std::size_t PayloadSize(const TStateRecord &record) {
    Sizing size;
    StateFields(record, size);
    return size.bytes;
}

void ReadPayload(TPersonNodeData &record, ValueReader &in) {
    PersonFields(record, Reading{in});
}
void ReadPayload(TObjectNodeData &record, ValueReader &in) {
    ObjectFields(record, Reading{in});
}
void ReadPayload(TStateRecord &record, ValueReader &in) {
    StateFields(record, Reading{in});
}

}  // namespace data
