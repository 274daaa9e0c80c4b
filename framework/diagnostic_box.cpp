#include "framework/diagnostic_box.h"

#include "framework/application.h"

#include <windows.h>

// No window of ours owns the box, so none hears its loop begin: the box tells the application
// itself.
void ShowDiagnosticBox(const char* text) {
    if (TApplication* app = TApplication::Current())
        app->ModalLoopEntered();
    ::MessageBoxExA(nullptr, text, "", MB_OK, 0);
}
