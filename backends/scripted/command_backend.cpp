/*
 * Prints each question with the answer it picks, then returns that answer's id; the caller's
 * default is ignored.
 */
#include "backends/scripted/command_backend.h"

#include "backends/scripted/scripted_output.h"

CommandBackend::CommandBackend() : ScriptedBackend(scenario::Scenario{}) {}

int CommandBackend::AskUser(std::string_view text, std::string_view caption, tk::AskKind kind, tk::AskDefault) {
    scripted::PrintLine("[question " + scripted::Shown(caption) + "] " + scripted::Shown(text));
    // Every kind other than YesNoCancel is answered with No.
    const bool cancel = kind == tk::YesNoCancel;
    scripted::PrintLine(cancel ? "[answer] cancel" : "[answer] no");
    return cancel ? tk::IdCancel : tk::IdNo;
}
