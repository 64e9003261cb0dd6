#include "editor/editor_exchange.h"

#include <utility>

#include "editor/form2.h"
#include "toolkit/services.h"

EditorExchange RunRecordEditor(EditorExchange exchange) {
    if (EditorOwner) tk::HideWindow(*EditorOwner);
    do {
        exchange = Form2->Run(std::move(exchange));
    } while (exchange.result == EditorResultValue::Refused);
    if (EditorOwner) tk::ShowWindow(*EditorOwner);
    return exchange;
}
