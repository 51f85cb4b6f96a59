#include "core/generator/register_steps.h"

#include <initializer_list>

namespace generator {
namespace {

using Step = DocumentAssembler::RegisterStep;
using Cell = DocumentAssembler::Cell;
constexpr int kHead = DocumentAssembler::kHeadPart;
constexpr Cell R = Cell::Manager;
constexpr Cell P = Cell::Producer;
constexpr Cell M = Cell::Member;

// No руководитель: the производитель instructs members 1 to 11.
constexpr Step kProducerOnly[] = {{kHead, P, 0}, {100, M, 1}, {101, M, 2},  {102, M, 3},
                                  {103, M, 4},   {104, M, 5}, {104, M, 6},  {104, M, 7},
                                  {104, M, 8},   {104, M, 9}, {104, M, 10}, {105, M, 11}};
// The руководитель's block with members 1 to 3.
constexpr Step kManagerBlock[] = {{kHead, R, 0}, {82, P, 0}, {83, M, 1}, {84, M, 2}, {86, M, 3}};
// Members 4 to 7 beside the производитель's block, or in plain rows.
constexpr Step kProducerBlock[] = {{89, P, 0}, {90, M, 4}, {91, M, 5}, {92, M, 6}, {95, M, 7}};
constexpr Step kPlainRows[] = {{104, M, 4}, {104, M, 5}, {104, M, 6}, {104, M, 7}};
constexpr Step kStandardTail[] = {{104, M, 8}, {104, M, 9}, {104, M, 10}, {105, M, 11}};
// The производитель's own section of the form with separate tables.
constexpr Step kProducerSection[] = {{87, P, 0}, {88, M, 1},  {94, M, 2},  {95, M, 3},
                                     {96, M, 4}, {104, M, 5}, {104, M, 6}, {105, M, 7}};
constexpr Step kSheetProducerSection[] = {{87, P, 0}, {88, M, 1},  {91, M, 2},  {92, M, 3},
                                          {95, M, 4}, {104, M, 5}, {104, M, 6}, {105, M, 7}};

std::vector<Step> Join(std::initializer_list<std::span<const Step>> pieces) {
    std::vector<Step> steps;
    for (const auto piece : pieces)
        steps.insert(steps.end(), piece.begin(), piece.end());
    return steps;
}

}  // namespace

std::vector<Step> FirstPageRegister(int layoutMode, bool groupsInAllTables) {
    switch (layoutMode) {
        case 1:
            return Join({kProducerOnly});
        case 2:
            return Join({kManagerBlock,
                         groupsInAllTables ? std::span<const Step>(kPlainRows)
                                           : std::span<const Step>(kProducerBlock),
                         kProducerSection});
        default:
            return Join({kManagerBlock, kProducerBlock, kStandardTail});
    }
}

std::vector<Step> SheetRegister(int layoutMode) {
    switch (layoutMode) {
        case 1:
            return Join({kProducerOnly});
        case 2:
            return Join({kManagerBlock, kPlainRows, kSheetProducerSection});
        default:
            return Join({kManagerBlock, kProducerBlock, kStandardTail});
    }
}

}  // namespace generator
