/*
 * Builds benchmark trees of top-level folders, each holding perFolder children added under it
 * through Tree::Add with the folder's node. Every text is converted to CP1251 once, before the
 * loops, and then copied into each node.
 */
#include "sample_databases.h"

#include <string>

#include "core/text/cp1251.h"

namespace bench {
namespace {

std::string Cp(const char *utf8) {
    return text::Utf8ToCp1251(utf8);
}

}  // namespace

void FillPersons(data::Tree &tree, int folders, int perFolder) {
    const std::string surname = Cp("Иванов ");
    const std::string info = Cp("электромонтёр 5 разр.");
    const std::string folderName = Cp("Участок №");
    const char *groups[] = {"II", "III", "IV", "V"};
    for (int f = 0; f < folders; ++f) {
        data::Node &folder = tree.Add();
        folder.Person().FolderName = folderName + std::to_string(f);
        for (int p = 0; p < perFolder; ++p) {
            data::TPersonNodeData &r = tree.Add(&folder).Person();
            // Numbers run on across folders, so names stay distinct: folder 3, person 7, with 100
            // per folder gives 307.
            r.Name = surname + std::to_string(f * perFolder + p);
            // Groups cycle with the position in the folder: p = 0 gets II, p = 5 gets III; the
            // persons with p % 4 == 0, one in four, also get Info1.
            r.Group = groups[p % 4];
            r.Kind = data::nkPerson;
            if (p % 4 == 0)
                r.Info1 = info;
        }
    }
}

void FillRealisticPersons(data::Tree &tree, int folders, int perFolder) {
    const std::string surnames[] = {Cp("Иванов"), Cp("Кузнецов"), Cp("Смирнова"), Cp("Александров"),
                                    Cp("Попов")};
    const std::string initials[] = {Cp(" С.П. "), Cp(" А.В. "), Cp(" К.А. ")};
    const std::string infos[] = {Cp("электромонтёр 5 разр."), Cp("мастер участка"),
                                 Cp("инженер-энергетик")};
    const std::string folderName = Cp("Участок №");
    const char *groups[] = {"II", "III", "IV", "V"};
    for (int f = 0; f < folders; ++f) {
        data::Node &folder = tree.Add();
        folder.Person().FolderName = folderName + std::to_string(f);
        for (int p = 0; p < perFolder; ++p) {
            const int n = f * perFolder + p;
            data::TPersonNodeData &r = tree.Add(&folder).Person();
            // Surname and initials cycle on 5 and 3, repeating together every 15 persons; n = 7
            // gives surname 2 and initials 1, and the number keeps names distinct.
            r.Name = surnames[n % 5] + initials[n % 3] + std::to_string(n);
            r.Group = groups[p % 4];
            r.Kind = data::nkPerson;
            r.Info1 = infos[n % 3];
        }
    }
}

void FillObjects(data::Tree &tree, int folders, int perFolder, int rows) {
    const std::string row = Cp("&ТП-10 яч. 4@Отключить QF4, заземлить ввод");
    std::string measures;
    // The measures text is row repeated rows times, built once and copied into every object.
    for (int i = 0; i < rows; ++i)
        measures += row;
    // The CRLF splits the instructions into two lines.
    const std::string instructions = Cp("Работать в диэлектрических перчатках.\r\nОсмотр.");
    for (int f = 0; f < folders; ++f) {
        data::Node &folder = tree.Add();
        folder.Object().FolderName = Cp("Подстанция ") + std::to_string(f);
        folder.Object().Kind = data::nkPathFolder;
        for (int o = 0; o < perFolder; ++o) {
            data::TObjectNodeData &r = tree.Add(&folder).Object();
            r.Name = Cp("Ячейка ") + std::to_string(o);
            r.Measures = measures;
            r.Instructions = instructions;
            r.Kind = data::nkObject;
        }
    }
}

}  // namespace bench
