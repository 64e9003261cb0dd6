#pragma once
// The main window: its components, layout routines and event handlers.

#include "productdb/record_lookup.h"
#include "records/session.h"
#include "toolkit/controls.h"

struct TForm1 {
    // Builds the components (Form1 construction); the session is the one
    // its handlers and the operations they start work on.
    explicit TForm1(Session& session);

    Session& session;
    bool operationRunning = false;  // an Execute, View or Edit operation is under way

    tk::Window window;
    tk::Control Label1, Label2, Label8, Label3, Label7;
    tk::Control box_up, box_dw, com, speed;
    tk::Control Edit1;
    tk::Control CheckBox1;  // the comparison's "С последней проверенной версией"
    tk::Control BitBtn2, BitBtn3, BitBtn6, BitBtn7, BitBtn4, BitBtn1;
    tk::Control Memo1;
    tk::Control Progress1;  // the share of the input file read, while an operation runs

    // Layout routines
    void ShowIdleLayout();
    void HideRecordButtons();
    void FillGroupMenu();
    void FillCheckMenu();
    void FillRecordMenu();
    void FillConvertMenu();

    // Event handlers
    void box_upChange();
    void box_dwChange();
    void BitBtn2Click();  // Execute
    void BitBtn3Click();  // Abort
    void BitBtn4Click();  // Clear
    void BitBtn6Click();  // View
    void BitBtn7Click();  // Edit
    void BitBtn1Click();  // Exit
    void comChange();
    void speedChange();
};

// ---- Shared state ----------------------------------------------------------------
extern TForm1* Form1;

// The main window's barcode polling: scanned barcodes go into Edit1 until
// the session's scanner settings say stop.
void ScanIntoField();

// Creates Form1 (with its start-up) on the current back-end, working on
// `session` until DestroyMainWindow.
void CreateMainWindow(Session& session);
// Releases Form1 after the main event loop has ended.
void DestroyMainWindow();
