#pragma once
// The back-end of the runner's plain commands (export, import): what the
// operation says is printed as in a scenario run, but there is nobody to
// answer a question, so each is printed and answered with the choice that
// changes nothing: No, or Cancel where the question offers it.

#include "backends/scripted/scripted_backend.h"

class CommandBackend : public ScriptedBackend {
public:
    CommandBackend();
    int AskUser(std::string_view text, std::string_view caption, tk::AskKind kind,
                tk::AskDefault) override;
};
