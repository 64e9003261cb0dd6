#pragma once
// Qt in Russian whatever the system's locale: its own texts (the file
// dialog, standard buttons, context menus) from the system's Qt
// translations, and its default locale (dates, numbers, file types).

namespace tkqt {

// Makes Russian Qt's default locale and installs Qt's Russian translations
// into the running application; false when the system has no translations
// (Qt's texts then stay English).
bool UseRussianInQt();

}  // namespace tkqt
