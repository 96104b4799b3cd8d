#pragma once
// What a print job tells the user when a page cannot be drawn: the same
// messages for the filled and the blank statement.
#include "platform/core/DC.h"

// False, after saying so, for a device that cannot draw a page (a plotter or
// a character-stream device).
bool CheckPageDevice(CDC* attrib);
// An empty printable area.
void ReportInvalidPrintableArea();
// A page printer ran out of memory while printing what ("the statement").
void ReportOutOfMemory(const char* what);
