#pragma once
// The column dialog of the spreadsheet import as a Qt dialog: one row per
// field with the sheet column in a drop-down ("—" for none), the first data
// rows under the sheet's header, "Загрузить" and "Отмена". "Загрузить" is
// refused with the dialog's message while the choice cannot go on.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/column_dialog.h"

class QComboBox;

namespace tkqt {

class ColumnDialogWindow : public QDialog {
public:
    // `tell` shows a refusal to the user (a modal message).
    ColumnDialogWindow(tk::ColumnDialog& dialog, std::function<void(const std::string&)> tell, QWidget* owner);

private:
    void Load();
    tk::ColumnDialog& dialog_;
    std::function<void(const std::string&)> tell_;
    std::vector<QComboBox*> lists_;  // by field
};

}  // namespace tkqt
