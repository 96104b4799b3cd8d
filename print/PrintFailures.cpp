/*
 * Tells the user in a topmost message box why printing failed; only the device check returns a
 * verdict.
 */
#include "print/PrintFailures.h"

#include <string>

#include "platform/core/Services.h"

namespace {
constexpr const char* kPrintingError = "Printing Error";
}  // namespace

bool CheckPageDevice(CDC* attrib) {
  // DT_PLOTTER is 0 and DT_CHARSTREAM is 4, so neither shares a bit with this mask of 1 and 2.
  if ((attrib->GetDeviceCaps(TECHNOLOGY) & (DT_RASDISPLAY | DT_RASPRINTER)) != 0) return true;
  Services().MessageBox("Wortholio requires the printing device to be a Laser or Inkjet",
                        kPrintingError, MB_TOPMOST);
  return false;
}

void ReportInvalidPrintableArea() {
  Services().MessageBox("The size of the printable area is invalid", kPrintingError, MB_TOPMOST);
}

void ReportOutOfMemory(const char* what) {
  Services().MessageBox("There is not enough memory to print " + std::string(what) + ".",
                        kPrintingError, MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST);
}
