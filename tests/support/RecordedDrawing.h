#pragma once
// Look-ups in what the recording DC saw, for the tests of what pages draw.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/RecordingDC.h"

inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
  return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline std::ostream& operator<<(std::ostream& os, const POINT& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}

inline const CRecordingDC::Rect* FindRect(const CRecordingDC& dc, const RECT& r) {
  for (const auto& rec : dc.rects)
    if (rec.rect == r) return &rec;
  return nullptr;
}

inline const CRecordingDC::Line* FindLine(const CRecordingDC& dc, POINT a, POINT b) {
  for (const auto& l : dc.lines)
    if ((l.from == a && l.to == b) || (l.from == b && l.to == a)) return &l;
  return nullptr;
}

inline std::vector<const CRecordingDC::Text*> TextsIn(const CRecordingDC& dc, const RECT& r) {
  std::vector<const CRecordingDC::Text*> found;
  for (const auto& t : dc.texts)
    if (t.rect == r) found.push_back(&t);
  return found;
}

// Every text record whose text is exactly text.
inline std::vector<const CRecordingDC::Text*> ExactTexts(const CRecordingDC& dc,
                                                         const std::string& text) {
  std::vector<const CRecordingDC::Text*> found;
  for (const auto& t : dc.texts)
    if (t.text == text) found.push_back(&t);
  return found;
}

inline int CountRects(const CRecordingDC& dc, const RECT& r) {
  int n = 0;
  for (const auto& rec : dc.rects) n += rec.rect == r ? 1 : 0;
  return n;
}

// The y of the horizontal lines from left to right, top down.
inline std::vector<int> RulesAcross(const CRecordingDC& dc, int left, int right) {
  std::vector<int> ys;
  for (const auto& l : dc.lines)
    if (l.from.y == l.to.y && l.from.x == left && l.to.x == right) ys.push_back(l.from.y);
  return ys;
}

// The x of the vertical lines from top to bottom.
inline std::vector<int> RulesDown(const CRecordingDC& dc, int top, int bottom) {
  std::vector<int> xs;
  for (const auto& l : dc.lines)
    if (l.from.x == l.to.x && l.from.y == top && l.to.y == bottom) xs.push_back(l.from.x);
  return xs;
}

// Where the lowest and the rightmost drawing of the page end: frames, lines
// and every line of text (a line is its font's em high on the recorder).
struct Extent {
  int right = 0;
  int bottom = 0;
  std::string lowest;  // what reaches lowest
};

inline Extent ExtentOf(const CRecordingDC& dc) {
  Extent e;
  auto take = [&e](int right, int bottom, const std::string& what) {
    if (right > e.right) e.right = right;
    if (bottom > e.bottom) {
      e.bottom = bottom;
      e.lowest = what;
    }
  };
  for (const auto& r : dc.rects) take(r.rect.right, r.rect.bottom, "a frame");
  for (const auto& l : dc.lines)
    take(std::max(l.from.x, l.to.x), std::max(l.from.y, l.to.y), "a line");
  for (const auto& t : dc.texts) {
    const int em = CRecordingDC::MetricsFor(t.font.lfHeight).height;
    for (const auto& line : t.lines) take(line.x + line.width, line.y + em, line.text);
  }
  return e;
}
