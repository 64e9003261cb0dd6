#pragma once
// Qt's serial port wants an application object for its event notifiers, as
// the program has one; the first test that needs it makes it.
void EnsureQtApplication();
