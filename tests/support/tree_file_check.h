#pragma once

// What must hold for any bytes loaded as a tree file; shared by the fuzz
// target and the regression test of the inputs it found.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/format/tree_file.h"
#include "core/io/input_file.h"
#include "core/model/measures_text.h"
#include "core/model/object_path.h"

namespace fuzz_check {

inline bool IsStreamMessage(const std::string &message) {
    constexpr std::array<std::string_view, 7> kMessages = {
        data::kNotEnoughData,  data::kWrongFormat,  data::kUnknownVersion, data::kAnchorMissing,
        data::kUnexpectedData, data::kInvalidValue, data::kStreamReadError};
    for (std::string_view m : kMessages) {
        if (message == m)
            return true;
    }
    return false;
}

// The states a node is written with.
inline std::uint32_t WrittenStates(const data::Node &node) {
    std::uint32_t states = node.States() | data::states::kInitialized;
    if (node.ChildCount() > 0)
        states |= data::states::kHasChildren;
    return states & data::states::kSavedMask;
}

// Whether two nodes hold the same record, field by field.
inline bool SameRecord(const data::Node &a, const data::Node &b) {
    if (a.Type() != b.Type())
        return false;
    switch (a.Type()) {
        case data::RecordType::Person:
            return a.Person() == b.Person();
        case data::RecordType::Object:
            return a.Object() == b.Object();
        case data::RecordType::State:
            return a.State() == b.State();
        case data::RecordType::None:
            break;
    }
    return true;
}

// Compares the nodes of copy with those of original in depth-first order,
// from the two given nodes on, for count nodes: the shape, the states that
// were written and, when records travel, the records; else the copies'
// records must be empty.
inline std::string CompareNodes(const data::Node *original, const data::Node *copy,
                                std::size_t count, bool recordsTravel, const data::Tree &emptyOf) {
    const std::unique_ptr<data::Node> empty = emptyOf.MakeNode();
    for (std::size_t i = 0; i < count; ++i) {
        if (original == nullptr || copy == nullptr)
            return "node " + std::to_string(i) + " missing";
        const std::string at = " of node " + std::to_string(i);
        if (copy->ChildCount() != original->ChildCount())
            return "child count" + at;
        if (copy->States() != WrittenStates(*original))
            return "states" + at;
        if (copy->Height() != original->Height() || copy->Align() != original->Align() ||
            copy->CheckState() != original->CheckState() ||
            copy->CheckType() != original->CheckType()) {
            return "structure body" + at;
        }
        if (!SameRecord(*copy, recordsTravel ? *original : *empty))
            return "record" + at;
        original = data::Tree::Next(*original);
        copy = data::Tree::Next(*copy);
    }
    return {};
}

inline std::size_t SubtreeSize(const data::Node &node) {
    std::size_t size = 1;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        size += SubtreeSize(*node.Child(i));
    return size;
}

// Whether the tree read from a file of fileBytes bytes takes at most about
// four times that in memory (its arena, whose last block may be mostly
// free, and each node's place in its parent's list), besides the nodes that
// any file may make.
inline bool WithinFourTimes(const data::Tree &tree, std::size_t fileBytes) {
    const std::size_t memory =
        tree.ArenaBytes() + tree.Count() * 2 * sizeof(std::unique_ptr<data::Node>);
    return memory <= 4 * fileBytes + 1024 * tree.NodeBytes() + (std::size_t{1} << 20);
}

// The first byte chooses the tree (its value modulo 5), whether the objects
// working tree writes its records (bit 3) and whether copies go to the twin
// tree or the same kind (bit 4); the rest is the file. Returns what went
// wrong, or an empty text.
inline std::string CheckTreeFile(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return {};
    constexpr data::TreeKind kKinds[] = {data::TreeKind::Persons, data::TreeKind::Objects,
                                         data::TreeKind::ObjectsWork, data::TreeKind::PersonsWork,
                                         data::TreeKind::State};
    // The tree of the same record type that copies go to.
    constexpr data::TreeKind kTwins[] = {data::TreeKind::PersonsWork, data::TreeKind::ObjectsWork,
                                         data::TreeKind::Objects, data::TreeKind::Persons,
                                         data::TreeKind::State};
    const data::TreeKind kind = kKinds[data[0] % 5];
    const bool workSavesRecords = (data[0] & 8) != 0;
    const data::TreeKind copyKind = (data[0] & 16) != 0 ? kTwins[data[0] % 5] : kind;
    const std::string_view bytes(reinterpret_cast<const char *>(data + 1), size - 1);
    auto makeTree = [&](data::TreeKind k) {
        auto tree = std::make_unique<data::Tree>(k);
        if (k == data::TreeKind::ObjectsWork)
            tree->SetSavesRecords(workSavesRecords);
        return tree;
    };

    const std::unique_ptr<data::Tree> tree = makeTree(kind);
    const io::Status loaded = data::LoadTree(*tree, bytes);
    if (!loaded.Ok() && !IsStreamMessage(loaded.Error().message.Bytes()))
        return "unknown message: " + loaded.Error().message.Bytes();
    if (!WithinFourTimes(*tree, bytes.size()))
        return "the tree takes more than four times the file's bytes";

    // Whatever was read saves, and loads back to the same nodes and bytes.
    const std::string saved = data::SaveTree(*tree);
    const std::unique_ptr<data::Tree> again = makeTree(kind);
    if (const io::Status reload = data::LoadTree(*again, saved); !reload.Ok())
        return "saved tree does not load: " + reload.Error().message.Bytes();
    if (again->Count() != tree->Count())
        return "node count changed";
    if (std::string diff = CompareNodes(tree->First(), again->First(), tree->Count(),
                                        tree->SavesRecords(), *again);
        !diff.empty()) {
        return "round trip: " + diff;
    }
    if (data::SaveTree(*again) != saved)
        return "second save differs";

    // Copies into another tree carry the structure and states, and the
    // records when the source writes them.
    const std::unique_ptr<data::Tree> copies = makeTree(copyKind);
    for (data::Node *n = tree->First(); n != nullptr; n = n->NextSibling()) {
        data::CopyTo(*tree, *n, *copies, copies->Root(), data::AttachMode::AddChildLast, false);
    }
    if (copies->Count() != tree->Count())
        return "copy count differs";
    if (std::string diff = CompareNodes(tree->First(), copies->First(), tree->Count(),
                                        tree->SavesRecords(), *copies);
        !diff.empty()) {
        return "copy: " + diff;
    }
    // A copy of the first node's children into itself, within one tree.
    if (data::Node *first = tree->First()) {
        const std::size_t before = tree->Count();
        const std::size_t added = SubtreeSize(*first) - 1;
        const std::size_t children = first->ChildCount();
        data::CopyTo(*tree, *first, first, data::AttachMode::AddChildLast, true);
        if (tree->Count() != before + added || first->ChildCount() != 2 * children)
            return "copy of children into their parent";
    }

    // The texts that the window parses from the records.
    std::vector<data::MeasuresRow> rows(data::kMeasuresRows);
    for (data::Node *n = tree->First(); n != nullptr; n = data::Tree::Next(*n)) {
        if (n->Type() == data::RecordType::Object) {
            data::ShowMeasuresText(n->Object().Measures, rows);
            (void)data::BuildObjectPath(n);
        }
    }
    tree->DeselectAndCollapse();
    return {};
}

// Bytes handed out as a file hands them to the streamed reader: in pieces
// of at most chunk bytes, and skipped past without being read.
class ChunkedSource final : public io::ByteSource {
  public:
    ChunkedSource(std::string_view bytes, std::size_t chunk) : bytes_(bytes), chunk_(chunk) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    std::size_t Read(char *to, std::size_t count) override {
        const std::size_t left = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
        const std::size_t n = std::min({count, chunk_, left});
        bytes_.copy(to, n, position_);
        position_ += n;
        return n;
    }
    void Skip(std::uint64_t count) override { position_ += static_cast<std::size_t>(count); }

  private:
    std::string_view bytes_;
    std::size_t chunk_;
    std::size_t position_ = 0;
};

// The first byte chooses the tree as for CheckTreeFile and, in its upper
// three bits, the pieces the file comes in (1 to 8 bytes at a time, or
// 4096); the rest is the file. Read as a stream, it must give what it gives
// read in memory: the same outcome, nodes and saved bytes. Returns what went
// wrong, or an empty text.
inline std::string CheckStreamedTreeFile(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return {};
    constexpr data::TreeKind kKinds[] = {data::TreeKind::Persons, data::TreeKind::Objects,
                                         data::TreeKind::ObjectsWork, data::TreeKind::PersonsWork,
                                         data::TreeKind::State};
    const data::TreeKind kind = kKinds[data[0] % 5];
    const std::size_t chunk = (data[0] >> 5) == 7 ? 4096 : (data[0] >> 5) + 1;
    const std::string_view bytes(reinterpret_cast<const char *>(data + 1), size - 1);

    data::Tree inMemory(kind);
    const io::Status fromMemory = data::LoadTree(inMemory, bytes);
    data::Tree streamed(kind);
    ChunkedSource source(bytes, chunk);
    data::ByteReader in(source);
    const io::Status fromStream = data::LoadTree(streamed, in);
    if (fromStream.Ok() != fromMemory.Ok())
        return "the stream and the bytes in memory load differently";
    if (!fromStream.Ok() && fromStream.Error().message != fromMemory.Error().message)
        return "the stream fails with " + fromStream.Error().message.Bytes() + ", the bytes with " +
               fromMemory.Error().message.Bytes();
    if (streamed.Count() != inMemory.Count())
        return "the stream gives another number of nodes";
    if (!WithinFourTimes(streamed, bytes.size()))
        return "the streamed tree takes more than four times the file's bytes";
    for (const data::Node *a = inMemory.First(), *b = streamed.First(); a != nullptr;
         a = data::Tree::Next(*a), b = data::Tree::Next(*b)) {
        if (b == nullptr || a->ChildCount() != b->ChildCount() || a->States() != b->States() ||
            a->Height() != b->Height() || !SameRecord(*a, *b)) {
            return "the stream gives other nodes";
        }
    }
    if (data::SaveTree(streamed) != data::SaveTree(inMemory))
        return "the streamed tree saves other bytes";
    return {};
}

}  // namespace fuzz_check
