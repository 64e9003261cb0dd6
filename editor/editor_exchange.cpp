/*
 * Runs the record editor until it ends in something other than a refusal, keeping the owner window
 * hidden across the repeats.
 */
#include "editor/editor_exchange.h"

#include <utility>

#include "editor/form2.h"
#include "toolkit/services.h"

EditorExchange RunRecordEditor(EditorExchange exchange) {
    tk::Window* const owner = Form2->owner;
    if (owner) tk::HideWindow(*owner);
    do {
        exchange = Form2->Run(std::move(exchange));
    } while (exchange.result == EditorResultValue::Refused);
    if (owner) tk::ShowWindow(*owner);
    return exchange;
}
