#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/top_level_window.h"
#include "gui/main_window/permit_fields/permit_fields.h"

class QPushButton;
class QWidget;
class SettingsSession;
class TForm2;
namespace data {
class Tree;
}
namespace generator {
class PermitGenerator;
struct PermitEntries;
struct RunInput;
}  // namespace generator

// The buttons that start a run: "З А П О Л Н И Т Ь    Н А Р Я Д" and the
// hidden "Заполнить наряд".
struct GenerationWidgets {
    QPushButton *SpeedButton8 = nullptr, *Button1 = nullptr;
};

// What a run asks of the rest of the window.
struct GenerationNeighbours {
    // The settings dialog, whose settings are the live ones; nullptr while
    // there is none.
    std::function<TForm2 *()> SettingsDialog;
    // The texts that the other areas keep for the generator ("#R", the
    // object path last put into "Поручается", "#S") and the "#S" that the
    // run hands back.
    std::function<void(generator::PermitEntries &)> AddKeptTexts;
    std::function<void(std::string)> SetFirstMemberText;
};

// "Заполнить наряд": the generator with its template, and the list of the
// desktop's windows that the open-document check reads.
class GenerationArea {
  public:
    // Connects the buttons to the run, told over window; persons: the tree
    // whose first brigade member's record the run reads.
    GenerationArea(QWidget &window, const GenerationWidgets &widgets, const PermitFields &permit,
                   SettingsSession &settings, const data::Tree &persons,
                   GenerationNeighbours neighbours);
    ~GenerationArea();
    GenerationArea(const GenerationArea &) = delete;
    GenerationArea &operator=(const GenerationArea &) = delete;

    using ListWindows = std::function<std::vector<data::TopLevelWindow>()>;
    void SetWindowLister(ListWindows list) { listWindows_ = std::move(list); }
    // The permit entries as the generator reads them.
    generator::PermitEntries Entries() const;
    // What a run reads: the permit entries, the live settings (those of the
    // settings dialog when there is one, handed over to it first), the
    // persons and the desktop's windows.
    generator::RunInput Input();
    // Hands the permit entries and the live settings (those of the settings
    // dialog when there is one) to the generator, asks its questions, shows
    // what it hands back and opens the written document.
    void Generate();

  private:
    QWidget &window_;
    const PermitFields permit_;
    SettingsSession &settings_;
    const data::Tree &persons_;
    const GenerationNeighbours neighbours_;
    std::unique_ptr<generator::PermitGenerator> generator_;
    ListWindows listWindows_;
};
