#pragma once
// The printing choices the program remembers between runs: print.cfg in the
// work directory, a small text file of `key=value` lines (CR LF), today the
// price tag template ("template=a4-40").

#include "toolkit/tag_templates.h"

// The template print.cfg names; the default when the file, the key or a
// template of that name is missing.
const tk::TagTemplate& RememberedTagTemplate();

// Puts the template's name into print.cfg, keeping its other lines. The file
// is written whole or not at all, as every result file, and a link at its
// name is replaced, never written through. False when it could not be.
bool RememberTagTemplate(const tk::TagTemplate& layout);
