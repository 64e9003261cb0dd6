#pragma once
// The record editor window.

#include "toolkit/controls.h"

struct TForm2 {
    TForm2();  // builds the components (the window stays hidden)

    tk::Window window;
    tk::Control Label1, Label12, Label8, Label2, Label13, Label10, Label3, Label14, Label11;
    tk::Control Label4, Label15, Label9, Label5, Label16, Label6, Label17, Label18;
    tk::Control Label19, Label20;
    tk::Control Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7;  // name, price, code, barcode, dept, taxes, number
    tk::Control CheckBox1;
    tk::Control BitBtn2;             // Erase
    tk::Control BitBtn3, BitBtn7;    // Cancel / Prev
    tk::Control BitBtn4, BitBtn6;    // Delete / Next
    tk::Control BitBtn1, BitBtn5;    // Save / Finish

    void Run();  // one run of the window, until a result state is set

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
};

// ---- Shared state ----------------------------------------------------------------
extern TForm2* Form2;   // created with the main window, one object for all runs

// Creates Form2 (hidden) with the main window, and releases it afterwards.
void CreateEditorWindow();
void DestroyEditorWindow();
