#pragma once
// The record editor window.

#include <optional>

#include "editor/editor_exchange.h"
#include "scanner/scanner_settings.h"
#include "toolkit/controls.h"

struct TForm2 {
    // Builds the components (the window stays hidden); its barcode field
    // polls the scanner that `scanner` names; `owner` is hidden while it runs.
    TForm2(ScannerSettings& scanner, tk::Window* owner);

    ScannerSettings& scanner;
    tk::Window* const owner;  // the main window (none in tests of the editor alone)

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

    // One run of the window on `exchange`, until a button sets its result;
    // returns it with that result (and the fields a Save accepted).
    EditorExchange Run(EditorExchange exchange);

    // The run under way, or the last one once it ended.
    const EditorExchange& Exchange() const { return run; }

    void BitBtn1Click();  // Save
    void BitBtn2Click();  // Erase
    void BitBtn3Click();  // Cancel
    void BitBtn4Click();  // Delete
    void BitBtn5Click();  // Finish
    void BitBtn6Click();  // Next
    void BitBtn7Click();  // Prev

private:
    void SetCaption();
    void ShowModeLayout();
    void FocusFirstField();
    void FillFields();
    EditorTextSet RecordTexts() const;
    EditorTextSet TypedTexts() const;
    bool FieldsChanged() const;
    void PollScanner();
    void ClearFields();
    void AcceptFields(EditorResultValue successResult);
    void CloseRequested();
    void KeyPressed(tk::WindowKey key);

    EditorExchange run;                   // the run under way, or the last one
    tk::Control* refusedEntry = nullptr;  // the entry the last refusal named
    // What was typed when the last run was refused: the next run shows it.
    std::optional<EditorTextSet> typedAtRefusal;
};

// ---- Shared state ----------------------------------------------------------------
extern TForm2* Form2;   // created with the main window, one object for all runs

// Creates Form2 (hidden) for the main window `owner` (none in tests of the
// editor alone), polling the scanner `scanner` names; called while the main
// window is created.
void CreateEditorWindow(ScannerSettings& scanner, tk::Window* owner = nullptr);
// Releases Form2 after the main event loop has ended.
void DestroyEditorWindow();
