#pragma once

// Permit entries as a user fills them in, for the generator's tests and
// benchmarks. Texts are given in UTF-8 and stored as Windows-1251.

#include <string>
#include <string_view>

#include "core/generator/permit_generator.h"
#include "core/text/cp1251.h"

namespace sample {

inline std::string Cp(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

// A complete permit: every role, three brigade members, three measures rows.
inline generator::RunInput FullPermit() {
    generator::RunInput input;
    generator::PermitEntries &e = input.Entries;
    e.Organisation = Cp("ООО «Энергосеть»");
    e.Podrasdelenie = Cp("ЭТЛ");
    e.Dopoln = Cp("Цех №3 ");
    e.RUC = Cp("Сидоров С.С.");
    e.GRR = "V";
    e.DOP = Cp("Кузнецов К.К.");
    e.GRO = "IV";
    e.PRO = Cp("Иванов И.И. - электромонтёр");
    e.GRP = "IV";
    e.GIV = Cp("Петров П.П.");
    e.GRG = "V";
    e.Assignment = Cp("ТП-10 Север; замена трансформатора тока в ячейке №5");
    e.Memo1 = Cp("Работу выполнять в диэлектрических перчатках. Руководитель #R.");
    e.DataN = "12.05.24";
    e.TimeN = "08 - 05";
    e.DataE = "13.05.24";
    e.TimeE = "20 - 00";
    e.DataG = "11.05.24";
    e.TimeG = "15 - 30";
    e.Brg_Table[1] = {Cp("Смирнов А.А."), "III", {}};
    e.Brg_Table[2] = {Cp("Волков Б.Б."), "II", Cp("стажёр")};
    e.Brg_Table[3] = {Cp("Зайцев В.В."), Cp("Нет"), {}};
    e.Obj_Table[1] = {Cp("ТП-10 Север, РУ-10 кВ"), Cp("Отключить выключатель В-5, заземлить")};
    e.Obj_Table[2] = {Cp("ТП-10 Север, РУ-0,4 кВ"), Cp("Отключить рубильник Р-1")};
    e.Obj_Table[3] = {Cp("ЛЭП-10 ф.7"), Cp("Наложить заземление на опоре №12")};
    e.ManagerText = Cp("Сидоров С.С.");
    input.Live.GroupPrefix = Cp(" гр.");
    input.Persons = {{Cp("Смирнов А.А."), Cp("электромонтёр")}};
    return input;
}

}  // namespace sample
