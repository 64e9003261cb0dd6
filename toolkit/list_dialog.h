#pragma once
// A modal dialog that lists rows in columns, one row selected, and ends with
// one of the buttons along its foot (a file's version history). The
// back-end shows it and hands back the pressed button and the selected row.
// Texts are Windows-1251.

#include <string>
#include <vector>

namespace tk {

struct ListButton {
    const char* name;  // design name: "compare", "restore", "close"
    std::string text;  // caption
    bool needsRow;     // can be pressed only while a row is selected
};

struct ListDialog {
    std::string caption;
    std::vector<std::string> headings;            // one a column
    std::vector<std::vector<std::string>> rows;   // cells, one a column
    std::vector<ListButton> buttons;              // the last one closes: Escape and a window close press it
    int selected = 0;                             // the row selected when it opens, -1 none
};

struct ListAnswer {
    int button = 0;  // index into the dialog's buttons
    int row = -1;    // the selected row, -1 none
};

// Shows the dialog until a button is pressed.
ListAnswer RunListDialog(const ListDialog& dialog);

}  // namespace tk
