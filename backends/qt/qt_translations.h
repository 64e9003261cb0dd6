#pragma once
// Qt's own texts (the file dialog, standard buttons, context menus) in
// Russian, from the system's Qt translations.

namespace tkqt {

// Installs Qt's Russian translations into the running application; false
// when the system has none (Qt's texts then stay English).
bool InstallQtTranslations();

}  // namespace tkqt
