#pragma once

// The memory of a tree's nodes and of the texts that a tree file brings in.
// Loading a large file costs mostly the first touch of fresh memory and the
// bookkeeping of many small pieces; here nodes and their texts lie side by
// side in large blocks, and the blocks go back to the system together once
// the last node made in them is gone.

#include <cstddef>

namespace data {

// Pieces handed out one after another from large blocks; nothing goes back
// before the whole arena does.
class Arena {
  public:
    Arena() = default;
    Arena(const Arena &) = delete;
    Arena &operator=(const Arena &) = delete;
    ~Arena() { Release(); }

    // Uninitialised room for bytes bytes, aligned to align (a power of two).
    void *Allocate(std::size_t bytes, std::size_t align = 1) {
        const std::size_t pad = (align - reinterpret_cast<std::size_t>(free_)) & (align - 1);
        if (free_ == nullptr || bytes + pad > static_cast<std::size_t>(limit_ - free_))
            return AllocateInNewBlock(bytes, align);
        last_ = free_ + pad;
        free_ = last_ + bytes;
        return last_;
    }
    // Takes back the end of the last piece from end on.
    void ShrinkLast(char *end) {
        if (end >= last_ && end <= free_)
            free_ = end;
    }
    // Gives every block back.
    void Release();
    // The bytes of the blocks held.
    std::size_t Bytes() const { return bytes_; }

  private:
    struct Block {
        Block *previous;
        std::size_t size;
    };

    void *AllocateInNewBlock(std::size_t bytes, std::size_t align);

    Block *blocks_ = nullptr;
    char *last_ = nullptr;  // where the last piece begins
    char *free_ = nullptr;
    char *limit_ = nullptr;
    std::size_t bytes_ = 0;
    std::size_t nextBlockSize_ = 0;
};

// The slots of one tree's nodes (all of one size) and their texts. A tree
// holds its arena until it lets go of it; every node made in it holds it
// too, so a node that outlives its tree never loses its memory.
class NodeArena {
  public:
    static NodeArena *Make(std::size_t slotSize, std::size_t slotAlign);
    NodeArena(const NodeArena &) = delete;
    NodeArena &operator=(const NodeArena &) = delete;

    // The tree lets go of the arena; it goes once its last node has.
    void Drop();

    // Room for one node; freed slots are used again first.
    void *TakeSlot();
    // The slot of a destroyed node. When no node is left the blocks go
    // back to the system.
    void GiveBackSlot(void *slot);

    Arena &Texts() { return blocks_; }
    std::size_t Bytes() const { return blocks_.Bytes(); }
    std::size_t SlotSize() const { return slotSize_; }

  private:
    NodeArena(std::size_t slotSize, std::size_t slotAlign)
        : slotSize_(slotSize), slotAlign_(slotAlign) {}
    ~NodeArena() = default;

    struct FreeSlot {
        FreeSlot *next;
    };

    std::size_t slotSize_;
    std::size_t slotAlign_;
    std::size_t liveNodes_ = 0;
    bool held_ = true;
    FreeSlot *freeSlots_ = nullptr;
    Arena blocks_;
};

}  // namespace data
