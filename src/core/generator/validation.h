#pragma once

// The checks before a permit is made, and the questions and messages the run
// asks the window to show.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/generator/permit_entries.h"

namespace generator {

// Every problem of the entries, each on its own line ("\r\n" between them);
// empty when there is none. RUC and DOP already hold their defaults.
std::string ValidatePermitForm(const PermitEntries &entries);

// The measures rows with text in either column that no table of the document
// shows (`shown`: first and last row of each table), as one more line of the
// list: "\r\n" and "- меры безопасности строк 46–74 не помещаются в наряд и
// дополнительный бланк;"; empty when every such row is shown.
std::string MeasuresLeftOutError(const MeasuresTable &measures,
                                 const std::vector<std::pair<int, int>> &shown);

// Measures rows that a table shows with fewer lines than their cells hold:
// "\r\n- меры безопасности строки 13 не помещаются в графу целиком;".
std::string MeasuresCutError(const std::vector<int> &rows);

// Middle rows printed empty, whose first column then is printed nowhere:
// "\r\n- меры безопасности строки 5 без второй графы не печатаются;".
std::string MeasuresNamesLeftOutError(const std::vector<int> &rows);

// Brigade rows whose members neither a register nor the brigade lines list:
// "\r\n- члены бригады строк 22–27 не помещаются в наряд и дополнительный
// бланк;".
std::string MembersLeftOutError(const std::vector<int> &rows);

// Brigade rows whose information (column 3) the brigade lines of page 1,
// the only place for it, do not print whole: "\r\n- доп. сведения членов
// бригады строк 5–9 не помещаются в наряд;".
std::string MemberInfoLeftOutError(const std::vector<int> &rows);

// Brigade rows whose group neither the brigade lines nor a register prints:
// "\r\n- группы членов бригады строк 12–15 не помещаются в наряд;".
std::string MemberGroupsLeftOutError(const std::vector<int> &rows);

// A field whose text the form's lines for it cannot hold, named by its
// caption: "\r\n- графа "Поручается" не помещается в наряд целиком;".
std::string FieldCutError(std::string_view field);

// The Yes/Cancel question that lists the problems.
std::string ValidationQuestion(std::string_view errors);

// The caption of the last visible, unowned window (in Z order) whose caption
// begins with the document's name; empty when there is none.
std::string FindOpenDocumentWindow(const std::vector<TopLevelWindow> &windows);

// "Закройте окно "caption"".
std::string OpenDocumentMessage(std::string_view caption);

}  // namespace generator
