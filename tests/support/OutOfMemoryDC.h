#pragma once
// A recording DC on which drawing text runs out of memory, as a page printer
// may on a real device.
#include <new>
#include <string>
#include <vector>

#include "platform/core/RecordingDC.h"

class OutOfMemoryDC : public CRecordingDC {
 protected:
  void DoDrawText(const std::string&, const RECT&, UINT, const TextLayoutResult&) override {
    throw std::bad_alloc();
  }
  void DoTextLine(int, int, const std::string&, const std::vector<int>&, const RECT*) override {
    throw std::bad_alloc();
  }
};
