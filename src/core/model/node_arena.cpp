#include "core/model/node_arena.h"

#include <algorithm>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace data {
namespace {

// Blocks grow from small, for the trees of a few nodes, to large, for the
// databases; a piece larger than that gets a block of its own.
constexpr std::size_t kFirstBlock = 4096;
constexpr std::size_t kLargestBlock = std::size_t{1} << 20;

// Large blocks are filled soon after they are taken. Linux hands over the
// pages of a block at once for less than the first touch of each costs.
constexpr std::size_t kMappedBlock = std::size_t{256} << 10;

void *NewBlock(std::size_t size) {
#ifdef __linux__
    if (size >= kMappedBlock) {
        void *block = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        return block;
    }
#endif
    return ::operator new(size);
}

void DeleteBlock(void *block, [[maybe_unused]] std::size_t size) {
#ifdef __linux__
    if (size >= kMappedBlock) {
        munmap(block, size);
        return;
    }
#endif
    ::operator delete(block);
}

}  // namespace

void *Arena::AllocateInNewBlock(std::size_t bytes, std::size_t align) {
    if (nextBlockSize_ == 0)
        nextBlockSize_ = kFirstBlock;
    const std::size_t needed = sizeof(Block) + bytes + align;
    const std::size_t size = std::max(nextBlockSize_, needed);
    nextBlockSize_ = std::min(nextBlockSize_ * 2, kLargestBlock);
    auto *block = static_cast<Block *>(NewBlock(size));
    block->previous = blocks_;
    block->size = size;
    blocks_ = block;
    bytes_ += size;
    free_ = reinterpret_cast<char *>(block + 1);
    limit_ = reinterpret_cast<char *>(block) + size;
    const std::size_t pad = (align - reinterpret_cast<std::size_t>(free_)) & (align - 1);
    last_ = free_ + pad;
    free_ = last_ + bytes;
    return last_;
}

void Arena::Release() {
    while (blocks_ != nullptr) {
        Block *previous = blocks_->previous;
        DeleteBlock(blocks_, blocks_->size);
        blocks_ = previous;
    }
    last_ = free_ = limit_ = nullptr;
    bytes_ = 0;
    nextBlockSize_ = 0;
}

NodeArena *NodeArena::Make(std::size_t slotSize, std::size_t slotAlign) {
    return new NodeArena(std::max(slotSize, sizeof(FreeSlot)),
                         std::max(slotAlign, alignof(FreeSlot)));
}

void NodeArena::Drop() {
    held_ = false;
    if (liveNodes_ == 0)
        delete this;
}

void *NodeArena::TakeSlot() {
    void *slot = freeSlots_;
    if (freeSlots_ != nullptr)
        freeSlots_ = freeSlots_->next;
    else
        slot = blocks_.Allocate(slotSize_, slotAlign_);  // may throw: nothing counted yet
    ++liveNodes_;
    return slot;
}

void NodeArena::GiveBackSlot(void *slot) {
    if (--liveNodes_ == 0) {
        // The texts of the nodes lie in the same blocks: all go together.
        freeSlots_ = nullptr;
        blocks_.Release();
        if (!held_)
            delete this;
        return;
    }
    freeSlots_ = new (slot) FreeSlot{freeSlots_};
}

}  // namespace data
