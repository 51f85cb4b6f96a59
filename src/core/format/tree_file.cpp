#include "core/format/tree_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/format/payloads.h"
#include "core/format/stream_values.h"
#include "core/io/contents.h"
#include "core/io/files.h"
#include "core/io/input_file.h"
#include "core/text/cp1251.h"

namespace data {
namespace {

constexpr std::int32_t kNodeBlock = 1;
constexpr std::int32_t kStructureBlock = 2;
constexpr std::int32_t kCaptionBlock = 3;
constexpr std::int32_t kPayloadBlock = 4;

constexpr char16_t kSignature[6] = {0x2045, u'V', u'T', 2, u' ', 0x2046};
constexpr std::uint16_t kCurrentVersion = 2;
constexpr std::size_t kSignatureBytes = 12;
constexpr std::size_t kStructureBody = 19;
constexpr std::size_t kOldStructureBody = 12;

// A tree read from a file takes at most this many times the file's bytes
// in memory, and this many nodes more: the nodes that a file saved by the
// program holds take a fraction of that, while a block of 8 bytes could
// make a node of a few hundred. Past that, the file is damaged.
constexpr std::uint64_t kMemoryPerFileByte = 4;
constexpr std::uint64_t kNodesOfAnyFile = 1024;
constexpr std::uint64_t kAnyNumberOfNodes = std::numeric_limits<std::uint64_t>::max();

// The most nodes a stream of that many bytes may make in tree.
std::uint64_t MostNodesOf(const Tree &tree, std::uint64_t streamBytes) {
    return kNodesOfAnyFile + streamBytes / tree.NodeBytes() * kMemoryPerFileByte;
}

// Calls f with the node's record, whatever its type.
template <class NodeType, class F>
void WithRecord(NodeType &node, F &&f) {
    switch (node.Type()) {
        case RecordType::Person:
            f(node.Person());
            break;
        case RecordType::Object:
            f(node.Object());
            break;
        case RecordType::State:
            f(node.State());
            break;
        case RecordType::None:
            break;
    }
}

[[noreturn]] void Fail(std::string_view message) {
    throw StreamError(std::string(message));
}

void WriteStructure(const Node &node, ValueWriter &w) {
    w.U32(static_cast<std::uint32_t>(node.ChildCount()));
    w.U32(node.Height());
    // A node is initialised before it is written; one with children says so.
    std::uint32_t written = node.States() | states::kInitialized;
    if (node.ChildCount() > 0)
        written |= states::kHasChildren;
    w.U32(written & states::kSavedMask);
    w.U8(node.Align());
    w.U8(node.CheckState());
    w.U8(node.CheckType());
    w.U32(0);
}

bool HasPayloadBlock(const Tree &tree, const Node &node) {
    return tree.SavesRecords() && node.HasRecord();
}

std::size_t PayloadBytes(const Node &node) {
    std::size_t bytes = 0;
    WithRecord(node, [&](const auto &record) { bytes = PayloadSize(record); });
    return bytes;
}

// The caption block's text; empty when the node has no caption block.
std::string CaptionOf(const Tree &tree, const Node &node) {
    return tree.SavesCaptions() ? tree.Text(node, 0) : std::string();
}

// The Size fields of a node's node block and structure block.
struct BlockSizes {
    std::uint32_t node = 0;
    std::uint32_t structure = 0;
};

// Visits a subtree depth first without recursion: open(node) before its
// children, close(node) after them.
template <class Open, class Close>
void WalkSubtree(const Node &top, Open open, Close close) {
    struct Frame {
        const Node *node;
        std::size_t nextChild;
    };
    std::vector<Frame> stack;
    open(top);
    stack.push_back(Frame{&top, 0});
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.nextChild < frame.node->ChildCount()) {
            const Node &child = *frame.node->Child(frame.nextChild++);
            open(child);
            stack.push_back(Frame{&child, 0});
            continue;
        }
        close(*frame.node);
        stack.pop_back();
    }
}

// Appends the block sizes of every node of the subtree, in the order the
// nodes are written: a block's size comes before its contents, so the
// sizes are known before the first byte goes out.
void MeasureNodeBlocks(const Tree &tree, const Node &top, std::vector<BlockSizes> &sizes) {
    struct Open {
        std::size_t index;
        std::size_t structure;
    };
    std::vector<Open> open;
    WalkSubtree(
        top,
        [&](const Node &) {
            open.push_back(Open{sizes.size(), 8 + kStructureBody});
            sizes.emplace_back();
        },
        [&](const Node &node) {
            const Open done = open.back();
            open.pop_back();
            std::size_t bytes = 8 + done.structure;
            if (HasPayloadBlock(tree, node))
                bytes += 8 + PayloadBytes(node);
            if (const std::size_t caption = CaptionOf(tree, node).size(); caption > 0)
                bytes += 8 + 2 * caption;
            sizes[done.index] = {static_cast<std::uint32_t>(bytes - 8),
                                 static_cast<std::uint32_t>(done.structure - 8)};
            if (!open.empty())
                open.back().structure += bytes;
        });
}

// Writes node blocks into out with the sizes measured before. When put is
// given, out is handed to it whenever it has grown past kChunk, so a whole
// tree is written through one buffer.
class NodeBlockWriter {
  public:
    static constexpr std::size_t kChunk = std::size_t{256} << 10;

    NodeBlockWriter(const Tree &tree, std::string &out, const io::PutBytes *put)
        : tree_(tree), out_(out), put_(put), w_(out) {}

    // Each node of top's subtree, with sizes[next] and on for its blocks;
    // false when put failed. Every block is checked to end where its size
    // said: a save never writes a file that would not load.
    bool Write(const Node &top, const std::vector<BlockSizes> &sizes, std::size_t &next) {
        bool ok = true;
        WalkSubtree(
            top,
            [&](const Node &node) {
                const BlockSizes size = sizes[next++];
                ends_.push_back(Position() + 8 + size.node);
                w_.I32(kNodeBlock);
                w_.U32(size.node);
                w_.I32(kStructureBlock);
                w_.U32(size.structure);
                WriteStructure(node, w_);
                ok = ok && Pass();
            },
            [&](const Node &node) {
                if (HasPayloadBlock(tree_, node)) {
                    w_.I32(kPayloadBlock);
                    w_.U32(static_cast<std::uint32_t>(PayloadBytes(node)));
                    WithRecord(node, [&](const auto &record) { WritePayload(record, w_); });
                }
                const std::string caption = CaptionOf(tree_, node);
                if (!caption.empty()) {
                    w_.I32(kCaptionBlock);
                    w_.I32(static_cast<std::int32_t>(2 * caption.size()));
                    AppendCp1251AsUtf16Le(caption, out_);
                }
                if (Position() != ends_.back())
                    throw std::logic_error("a node block does not end at its size");
                ends_.pop_back();
                ok = ok && Pass();
            });
        return ok;
    }

    // Hands what is left to put.
    bool Finish() { return put_ == nullptr || out_.empty() || Hand(); }

  private:
    std::uint64_t Position() const { return handed_ + out_.size(); }
    bool Pass() { return put_ == nullptr || out_.size() < kChunk || Hand(); }
    bool Hand() {
        const bool ok = (*put_)(out_);
        handed_ += out_.size();
        out_.clear();
        return ok;
    }

    const Tree &tree_;
    std::string &out_;
    const io::PutBytes *put_;
    ValueWriter w_;
    std::uint64_t handed_ = 0;         // bytes handed to put so far
    std::vector<std::uint64_t> ends_;  // where each open node block ends
};

// The signature, the count and every top-level node; into out alone, or
// through it to put.
bool WriteTree(const Tree &tree, std::string &out, const io::PutBytes *put) {
    std::vector<BlockSizes> sizes;
    sizes.reserve(tree.Count());
    std::size_t bytes = kSignatureBytes + 4;
    for (Node *node = tree.First(); node != nullptr; node = node->NextSibling()) {
        const std::size_t top = sizes.size();
        MeasureNodeBlocks(tree, *node, sizes);
        bytes += 8 + std::size_t{sizes[top].node};
    }
    if (put == nullptr)
        out.reserve(out.size() + bytes);
    ValueWriter w(out);
    for (char16_t unit : kSignature) {
        w.U8(static_cast<std::uint8_t>(unit));
        w.U8(static_cast<std::uint8_t>(unit >> 8));
    }
    w.U32(static_cast<std::uint32_t>(tree.Root().ChildCount()));
    NodeBlockWriter writer(tree, out, put);
    std::size_t next = 0;
    for (Node *node = tree.First(); node != nullptr; node = node->NextSibling()) {
        if (!writer.Write(*node, sizes, next))
            return false;
    }
    return writer.Finish();
}

// Reads node blocks into detached nodes, without recursion: a file may nest
// nodes as deep as its size allows.
class NodeReader {
  public:
    // made counts the nodes read into, the top ones and all made below them;
    // a node past mostNodes fails the reading.
    NodeReader(ByteReader &in, const Tree &tree, std::size_t bodySize, std::size_t &made,
               std::uint64_t mostNodes)
        : in_(in), tree_(tree), bodySize_(bodySize), made_(made), mostNodes_(mostNodes) {}

    void Read(Node &top) {
        stack_.clear();
        CountNode();
        Open(top);
        while (!stack_.empty()) {
            Frame &frame = stack_.back();
            if (frame.childrenLeft > 0) {
                --frame.childrenLeft;
                CountNode();
                Open(Tree::AppendDetached(*frame.node, tree_.MakeNode()));
            } else if (Position() < frame.end) {
                ReadBlock(frame);
            } else if (Position() != frame.end) {
                Fail(kUnexpectedData);
            } else {
                stack_.pop_back();
            }
        }
    }

  private:
    struct Frame {
        Node *node;
        std::int64_t end;
        std::uint32_t childrenLeft;
    };

    std::int64_t Position() const { return static_cast<std::int64_t>(in_.Position()); }

    void CountNode() {
        if (++made_ > mostNodes_)
            Fail(kUnexpectedData);
    }

    void Open(Node &node) {
        const std::int32_t type = in_.I32();
        const std::int32_t size = in_.I32();
        if (type != kNodeBlock)
            Fail(kAnchorMissing);
        stack_.push_back(Frame{&node, Position() + size, 0});
    }

    void ReadBlock(Frame &frame) {
        const std::int32_t type = in_.I32();
        const std::int32_t size = in_.I32();
        const std::size_t start = in_.Position();
        if (type == kStructureBlock) {
            frame.childrenLeft = ReadStructure(*frame.node);
            return;
        }
        if (size < 0)
            Fail(kUnexpectedData);
        const std::size_t end = start + static_cast<std::size_t>(size);
        if (type == kPayloadBlock) {
            if (size >= 1) {
                // The handler reads within the block, and past it only into a failure.
                const std::string_view block = in_.Bytes(std::min(in_.Remaining(), end - start));
                ValueReader values(block, end - start, &frame.node->Texts());
                WithRecord(*frame.node, [&](auto &record) { ReadPayload(record, values); });
            }
            in_.Seek(end);
        } else if (type == kCaptionBlock) {
            const std::string_view units = in_.Bytes(static_cast<std::size_t>(size));
            // A caption is a name: most are short enough for a buffer here.
            char shortCaption[64];
            std::string caption;
            std::string_view text;
            if (units.size() / 2 <= sizeof shortCaption) {
                text = std::string_view(
                    shortCaption,
                    text::Utf16LeToCp1251(units.data(), units.size() / 2, shortCaption));
            } else {
                Utf16LeToCp1251(units.substr(0, units.size() & ~std::size_t{1}), caption);
                text = caption;
            }
            ApplyNewText(tree_.Kind(), *frame.node, 0, text);
        } else {
            in_.Seek(end);
        }
    }

    std::uint32_t ReadStructure(Node &node) {
        const std::uint32_t childCount = in_.U32();
        node.SetHeight(in_.U32());
        if (bodySize_ == kStructureBody) {
            node.SetStates(in_.U32());
        } else {
            const std::uint32_t byte = in_.U8();
            node.SetStates(byte | ((byte & 0x80) != 0 ? states::kSelected : states::kVisible));
        }
        const std::uint8_t align = in_.U8();
        const std::uint8_t checkState = in_.U8();
        const std::uint8_t checkType = in_.U8();
        node.SetLayoutBytes(align, checkState, checkType);
        if (bodySize_ == kStructureBody)
            in_.U32();  // reserved
        return childCount;
    }

    ByteReader &in_;
    const Tree &tree_;
    std::size_t bodySize_;
    std::vector<Frame> stack_;
    std::size_t &made_;
    std::uint64_t mostNodes_;
};

// Reads the node blocks that follow into new nodes and hands each to place
// (also the one a failure cut short); returns the first as placed. made
// counts the nodes read, those below the top-level ones too; more than
// mostNodes fail the reading.
template <class Place>
Node *ReadNodes(ByteReader &in, Tree &tree, std::size_t bodySize, std::uint64_t count, Place place,
                std::size_t &made, std::uint64_t mostNodes) {
    NodeReader reader(in, tree, bodySize, made, mostNodes);
    Node *first = nullptr;
    while (in.Remaining() > 0 && count > 0) {
        --count;
        std::unique_ptr<Node> node = tree.MakeNode();
        try {
            reader.Read(*node);
        } catch (...) {
            place(std::move(node));
            throw;
        }
        Node *placed = place(std::move(node));
        if (first == nullptr)
            first = placed;
    }
    return first;
}

}  // namespace

// The nodes are read aside and replace the tree's at the end, also those
// read before a fault of the stream.
io::Status LoadTree(Tree &tree, ByteReader &in) {
    tree.RenewArena();
    std::vector<std::unique_ptr<Node>> read;
    std::size_t made = 0;
    io::Status loaded;
    try {
        if (in.Size() < kSignatureBytes)
            Fail(kNotEnoughData);
        char16_t units[6];
        for (char16_t &unit : units)
            unit = in.U16();
        if (units[0] != kSignature[0] || units[1] != kSignature[1] || units[2] != kSignature[2] ||
            units[5] != kSignature[5]) {
            Fail(kWrongFormat);
        }
        const std::uint16_t version = units[3];
        if (version > kCurrentVersion)
            Fail(kUnknownVersion);
        std::uint64_t count = std::numeric_limits<std::uint64_t>::max();
        if (version == kCurrentVersion)
            count = in.U32();
        const std::size_t bodySize =
            version == kCurrentVersion ? kStructureBody : kOldStructureBody;
        ReadNodes(
            in, tree, bodySize, count,
            [&read](std::unique_ptr<Node> node) {
                read.push_back(std::move(node));
                return read.back().get();
            },
            made, MostNodesOf(tree, in.Size()));
    } catch (const StreamError &fault) {
        // The stream format's messages are plain ASCII, UTF-8 as they stand.
        loaded = io::Failure{text::Utf8Text(fault.what()), {}, {}};
    }
    Tree::Reset reset(tree);
    tree.Clear();
    tree.AppendRead(read, made);
    return loaded;
}

text::Utf8Text WithFileName(std::string_view message, const std::filesystem::path &file) {
    std::string text(message);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, io::DisplayPath(file));
    return text::Utf8Text(std::move(text));
}

void WriteNodeBlock(const Tree &tree, const Node &top, std::string &out) {
    std::vector<BlockSizes> sizes;
    MeasureNodeBlocks(tree, top, sizes);
    out.reserve(out.size() + 8 + std::size_t{sizes.front().node});
    NodeBlockWriter writer(tree, out, nullptr);
    std::size_t next = 0;
    writer.Write(top, sizes, next);
}

std::string SaveTree(const Tree &tree) {
    std::string out;
    WriteTree(tree, out, nullptr);
    return out;
}

io::Status LoadTree(Tree &tree, std::string_view bytes) {
    ByteReader in(bytes);
    return LoadTree(tree, in);
}

io::Status SaveTreeFile(const Tree &tree, const std::filesystem::path &file) {
    // Written through one buffer: the file's bytes are never held whole.
    const io::Contents contents([&tree](const io::PutBytes &put) {
        std::string buffer;
        buffer.reserve(NodeBlockWriter::kChunk + (NodeBlockWriter::kChunk >> 2));
        return WriteTree(tree, buffer, &put);
    });
    if (io::Status saved = io::WriteFileAtomically(file, contents); !saved.Ok())
        return io::FailureOf(WithFileName(kUnableToCreateFile, file), file, saved.Error().Text());
    return {};
}

io::Status LoadTreeFile(Tree &tree, const std::filesystem::path &file) {
    io::InputFile input;
    if (io::Status opened = input.Open(file, kMaxDatabaseFileBytes); !opened.Ok())
        return io::FailureOf(WithFileName(kUnableToOpenFile, file), file, opened.Error().Text());
    try {
        ByteReader in(input);
        if (io::Status loaded = LoadTree(tree, in); !loaded.Ok())
            return io::FailureOf(loaded.Error().message, file);
    } catch (const io::ReadError &error) {
        return io::FailureOf(WithFileName(kUnableToOpenFile, file), file,
                             text::Utf8Text(error.what()));
    }
    return {};
}

Node *CopyTo(const Tree &sourceTree, const Node &source, Tree &targetTree, Node &target,
             AttachMode mode, bool childrenOnly) {
    if (mode == AttachMode::NoWhere)
        return nullptr;
    std::string blocks;
    if (childrenOnly) {
        for (std::size_t i = 0; i < source.ChildCount(); ++i)
            WriteNodeBlock(sourceTree, *source.Child(i), blocks);
    } else {
        WriteNodeBlock(sourceTree, source, blocks);
    }
    ByteReader in(blocks);
    std::size_t made = 0;
    Node *first = ReadNodes(
        in, targetTree, kStructureBody, std::numeric_limits<std::uint64_t>::max(),
        [&](std::unique_ptr<Node> node) {
            return targetTree.Attach(std::move(node), &target, mode);
        },
        made, kAnyNumberOfNodes);
    return childrenOnly ? &target : first;
}

Node *CopyTo(Tree &tree, const Node &source, Node *target, AttachMode mode, bool childrenOnly) {
    if (target == nullptr && mode != AttachMode::NoWhere)
        target = &tree.Root(), mode = AttachMode::AddChildFirst;
    return CopyTo(tree, source, tree, *target, mode, childrenOnly);
}

}  // namespace data
