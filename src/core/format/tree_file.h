#pragma once

// The tree file format: a signature, the number of top-level nodes and one
// nested node block per node (structure, payload, caption). The same node
// blocks copy nodes between trees.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/format/stream_values.h"
#include "core/io/result.h"
#include "core/model/tree.h"

namespace data {

// The failures of loading and saving, worded as the stream format's own.
inline constexpr std::string_view kUnableToOpenFile = "Unable to open file \"%s\"";
inline constexpr std::string_view kUnableToCreateFile = "Unable to create file \"%s\"";
inline constexpr std::string_view kNotEnoughData =
    "Unable to load tree structure, not enough data available.";
inline constexpr std::string_view kWrongFormat =
    "Unable to load tree structure, the format is wrong.";
inline constexpr std::string_view kUnknownVersion =
    "Unable to load tree structure, the version is unknown.";
inline constexpr std::string_view kAnchorMissing =
    "Stream data corrupt. A node's anchor chunk is missing.";
inline constexpr std::string_view kUnexpectedData =
    "Stream data corrupt. Unexpected data after node's end position.";
inline constexpr std::string_view kInvalidValue = "Invalid value for property";
inline constexpr std::string_view kStreamReadError = "Stream read error";

// The largest database file that is read (a tree file, or an older text
// file to import), 256 MiB: the databases in use are a few megabytes, and
// even 100,000 persons take 17 MB. A larger file is refused unread.
inline constexpr std::uint64_t kMaxDatabaseFileBytes = std::uint64_t{256} << 20;

// A message with %s replaced by the file's name.
text::Utf8Text WithFileName(std::string_view message, const std::filesystem::path &file);

// The whole tree as a file's bytes.
std::string SaveTree(const Tree &tree);
// Replaces the tree's nodes by those in the bytes. On failure the tree keeps
// the nodes read so far.
io::Status LoadTree(Tree &tree, std::string_view bytes);
// The same from a stream. When the stream cannot be read (io::ReadError,
// which goes on to the caller) the tree stays as it was.
io::Status LoadTree(Tree &tree, ByteReader &in);

// Writes the whole tree to a temporary file beside the target and renames it
// over the target, so a failed save leaves the previous file intact.
io::Status SaveTreeFile(const Tree &tree, const std::filesystem::path &file);
// A file that cannot be read (also one that is no regular file or is larger
// than kMaxDatabaseFileBytes) leaves the tree as it was; a wrong file leaves the
// nodes read before the fault.
io::Status LoadTreeFile(Tree &tree, const std::filesystem::path &file);

// Appends one node block (with the node's subtree).
void WriteNodeBlock(const Tree &tree, const Node &node, std::string &out);

// Copies a node with its subtree (or, with childrenOnly, each of its
// children) into target tree at target with mode, through node blocks:
// records travel when the source tree saves them, captions when it saves
// captions, states always. Returns the first new node (target when
// childrenOnly), nullptr for NoWhere.
Node *CopyTo(const Tree &sourceTree, const Node &source, Tree &targetTree, Node &target,
             AttachMode mode, bool childrenOnly);
// The same within one tree; a null target is the first place under the root.
Node *CopyTo(Tree &tree, const Node &source, Node *target, AttachMode mode, bool childrenOnly);

}  // namespace data
