// "Сброс": empties the permit for a new one.
#include "gui/dialogs/question.h"
#include "gui/main_window/inserts/inserts_area.h"
#include "gui/main_window/permit_fields/permit_adapter.h"

void InsertsArea::Reset() {
    if (!AskYesOrCancel(&window_, QStringLiteral("Корвел"), QStringLiteral("Вы уверены?"))) {
        return;
    }
    neighbours_.SetDefaultDates();
    permit_fields::Clear(permit_);
    neighbours_.ClearTreesAndEditors();
}
