#pragma once

#include <memory>

#include "gui/main_window/main_window.h"

class PersonsArea;
class TForm2;
namespace generator {
class PermitGenerator;
struct RunInput;
}  // namespace generator

// "Заполнить наряд": the generator with its template, and the list of the
// desktop's windows that the open-document check reads.
class GenerationArea {
  public:
    // The run hands "#S" back to the persons area.
    GenerationArea(TForm1 &form, PersonsArea &persons);
    ~GenerationArea();
    GenerationArea(const GenerationArea &) = delete;
    GenerationArea &operator=(const GenerationArea &) = delete;

    void SetWindowLister(TForm1::ListWindows list) { listWindows_ = std::move(list); }
    // What a run reads: the permit entries, the live settings (those of the
    // settings dialog when there is one, handed over to it first), the
    // persons and the desktop's windows.
    generator::RunInput Input(TForm2 *settingsDialog);
    // Hands the permit entries and the live settings (those of the settings
    // dialog when there is one) to the generator, asks its questions, shows
    // what it hands back and opens the written document.
    void Generate(TForm2 *settingsDialog);

  private:
    TForm1 &form_;
    PersonsArea &persons_;
    std::unique_ptr<generator::PermitGenerator> generator_;
    TForm1::ListWindows listWindows_;
};
