#pragma once

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class StringGrid;

// The fields of the permit in the main window, which several areas fill:
// the head, the roles with their groups, the brigade and measures tables,
// "Поручается", "Отдельные указания" and the dates. The window makes them.
struct PermitFields {
    QLineEdit *Organisation = nullptr, *Podrasdelenie = nullptr, *Dopoln = nullptr;
    // The roles: руководитель, допускающий, производитель, наблюдающий,
    // выдающий наряд; and their groups.
    QComboBox *RUC = nullptr, *DOP = nullptr, *PRO = nullptr, *NAB = nullptr, *GIV = nullptr;
    QComboBox *GRR = nullptr, *GRO = nullptr, *GRP = nullptr, *GRN = nullptr, *GRG = nullptr;
    StringGrid *Brg_Table = nullptr, *Obj_Table = nullptr;
    QLineEdit *Assignment = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLineEdit *DataN = nullptr, *TimeN = nullptr, *DataE = nullptr, *TimeE = nullptr;
    QLineEdit *DataG = nullptr, *TimeG = nullptr;
};
