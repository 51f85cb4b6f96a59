/*
 * Gives the print order of the instruction register on page 2 and on the additional sheet as lists
 * of (template part, cell, member number) steps. Fixed pieces are joined per layout mode: mode 1
 * has no руководитель, mode 2 adds the производитель's own section, and every other mode is the
 * standard one. Member numbers count within the register. Number 0 goes with the steps whose cell
 * is a role rather than a member.
 */
#include "core/generator/register_steps.h"

#include <initializer_list>

namespace generator {
namespace {

using Step = DocumentAssembler::RegisterStep;
using Cell = DocumentAssembler::Cell;
// Both opening pieces, kProducerOnly and kManagerBlock, start with this head part. In
// kProducerOnly the head carries the производитель, since there is no руководитель.
constexpr FormPart kHead = DocumentAssembler::kHeadPart;
constexpr Cell R = Cell::Manager;
constexpr Cell P = Cell::Producer;
constexpr Cell M = Cell::Member;
using enum FormPart;

// No руководитель: the производитель instructs members 1 to 11.
constexpr Step kProducerOnly[] = {{kHead, P, 0},
                                  {ProducerOnlyMember1, M, 1},
                                  {ProducerOnlyMember2, M, 2},
                                  {ProducerOnlyMember3, M, 3},
                                  {ProducerOnlyMember4, M, 4},
                                  {RegisterMember, M, 5},
                                  {RegisterMember, M, 6},
                                  {RegisterMember, M, 7},
                                  {RegisterMember, M, 8},
                                  {RegisterMember, M, 9},
                                  {RegisterMember, M, 10},
                                  {RegisterLastMember, M, 11}};
// The руководитель's block with members 1 to 3.
constexpr Step kManagerBlock[] = {{kHead, R, 0},
                                  {ManagerBlockProducer, P, 0},
                                  {ManagerBlockMember1, M, 1},
                                  {ManagerBlockMember2, M, 2},
                                  {ManagerBlockMember3, M, 3}};
// Members 4 to 7 beside the производитель's block, or in plain rows.
constexpr Step kProducerBlock[] = {{ProducerBlockHead, P, 0},
                                   {ProducerBlockMember4, M, 4},
                                   {ProducerBlockMember5, M, 5},
                                   {ProducerBlockMember6, M, 6},
                                   {ProducerBlockMember7, M, 7}};
// This replaces kProducerBlock where the производитель's block is not printed. It has no head
// step, only members 4 to 7.
constexpr Step kPlainRows[] = {
    {RegisterMember, M, 4}, {RegisterMember, M, 5}, {RegisterMember, M, 6}, {RegisterMember, M, 7}};
constexpr Step kStandardTail[] = {{RegisterMember, M, 8},
                                  {RegisterMember, M, 9},
                                  {RegisterMember, M, 10},
                                  {RegisterLastMember, M, 11}};
// The производитель's own section of the form with separate tables.
constexpr Step kProducerSection[] = {{ProducerSectionHead, P, 0},    {ProducerSectionMember1, M, 1},
                                     {ProducerSectionMember2, M, 2}, {ProducerBlockMember7, M, 3},
                                     {ProducerSectionMember4, M, 4}, {RegisterMember, M, 5},
                                     {RegisterMember, M, 6},         {RegisterLastMember, M, 7}};
// This is like kProducerSection, but members 2 to 4 use the block parts, for the additional sheet.
constexpr Step kSheetProducerSection[] = {
    {ProducerSectionHead, P, 0},  {ProducerSectionMember1, M, 1}, {ProducerBlockMember5, M, 2},
    {ProducerBlockMember6, M, 3}, {ProducerBlockMember7, M, 4},   {RegisterMember, M, 5},
    {RegisterMember, M, 6},       {RegisterLastMember, M, 7}};

// Concatenates the pieces in the order given. E.g. the default mode gives 5 + 5 + 4 = 14 steps for
// members 1 to 11.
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
            // Arrays of different lengths cannot meet in one conditional, so both sides are
            // explicit spans. Mode 2 lists members 1 to 7 in the руководитель's part and again 1
            // to 7 in the производитель's section. That is 17 steps with groups in every table and
            // 18 without.
            return Join({kManagerBlock,
                         groupsInAllTables ? std::span<const Step>(kPlainRows)
                                           : std::span<const Step>(kProducerBlock),
                         kProducerSection});
        // Any mode other than 1 and 2, mode 0 included, takes the standard register.
        default:
            return Join({kManagerBlock, kProducerBlock, kStandardTail});
    }
}

std::vector<Step> SheetRegister(int layoutMode) {
    switch (layoutMode) {
        case 1:
            return Join({kProducerOnly});
        case 2:
            // On the sheet, mode 2 uses plain rows whatever groupsInAllTables is.
            return Join({kManagerBlock, kPlainRows, kSheetProducerSection});
        default:
            return Join({kManagerBlock, kProducerBlock, kStandardTail});
    }
}

}  // namespace generator
