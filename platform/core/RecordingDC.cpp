/*
 * Stores drawing calls as records instead of drawing them. The drawing overrides append to four
 * lists, and each record copies the pen, font or other attributes in force at that moment, so
 * later selections do not alter it. One running number is shared by the four lists, which lets a
 * test rebuild the order across them. Separately, MarkState takes a snapshot of the selected state
 * and StateChanges compares the present state with it.
 */
#include "platform/core/RecordingDC.h"

CRecordingDC::CRecordingDC() {
  m_bPrinting = TRUE;
  m_caps[TECHNOLOGY] = DT_RASPRINTER;
  m_caps[HORZRES] = 850;
  m_caps[VERTRES] = 1100;
  m_caps[RASTERCAPS] = RC_BITBLT | RC_STRETCHDIB;
  m_caps[LOGPIXELSX] = 100;
  m_caps[LOGPIXELSY] = 100;
  MarkState();
}

// The page and job counters and the misuses stay, so records made after a Clear in mid-job still
// carry the current page number.
void CRecordingDC::Clear() {
  lines.clear();
  rects.clear();
  texts.clear();
  bitmaps.clear();
  m_nextOrder = 0;
}

// A height of -11 gives em 11, an advance of 5.5 and an ascent of 44 / 5 = 8. The entry for 0x7F
// is reset after the loop because the loop has filled it too.
FontMetrics CRecordingDC::MetricsFor(int lfHeight) {
  const int em = lfHeight < 0 ? -lfHeight : (lfHeight == 0 ? 12 : lfHeight);
  FontMetrics m;
  for (int c = 0x20; c < 256; ++c) m.advance[c] = em / 2.0;
  m.advance[0x7F] = 0;
  m.height = em;
  m.ascent = em * 4 / 5;
  return m;
}

// The metrics are computed on the first request after a font change, which OnFontChanged signals
// by clearing the flag. The reference is to a member, so its contents change with the next font.
const FontMetrics& CRecordingDC::GetFontMetrics() {
  if (!m_metricsValid) {
    m_metrics = MetricsFor(SelectedFont().lfHeight);
    m_metricsValid = true;
  }
  return m_metrics;
}

void CRecordingDC::DoLine(int x0, int y0, int x1, int y1) {
  lines.push_back({{x0, y0}, {x1, y1}, SelectedPen(), CurrentPage(), m_nextOrder++});
}

void CRecordingDC::DoRectangle(const RECT& rect) {
  rects.push_back({rect, SelectedPen(), SelectedBrush(), CurrentPage(), m_nextOrder++});
}

void CRecordingDC::DoTextLine(int x, int y, const std::string& text,
                              const std::vector<int>& underlined, const RECT* /*clip*/) {
  // Only TextOut comes here: DrawText is recorded whole by DoDrawText.
  Text t;
  t.text = text;
  const SIZE extent = GetTextExtent(text);
  t.rect = {x, y, x + extent.cx, y + extent.cy};
  t.lines.push_back({text, x, y, extent.cx, underlined});
  t.font = SelectedFont();
  t.color = GetTextColor();
  t.bkMode = GetBkMode();
  t.page = CurrentPage();
  t.order = m_nextOrder++;
  texts.push_back(std::move(t));
}

void CRecordingDC::DoDrawText(const std::string& text, const RECT& rect, UINT format,
                              const TextLayoutResult& layout) {
  Text t;
  t.drawText = true;
  t.text = text;
  t.rect = rect;
  t.format = format;
  t.clipped = (format & DT_NOCLIP) == 0;
  // The line positions are taken from the layout that was passed in, while rect stays the caller's
  // rectangle; lines may reach beyond it.
  t.lines = layout.lines;
  t.font = SelectedFont();
  t.color = GetTextColor();
  t.bkMode = GetBkMode();
  t.page = CurrentPage();
  t.order = m_nextOrder++;
  texts.push_back(std::move(t));
}

BOOL CRecordingDC::DoStretchDib(const RECT& dest, const DibImage& image, const RECT& src) {
  bitmaps.push_back({dest, src, image, GetStretchBltMode(), CurrentPage(), m_nextOrder++});
  return TRUE;
}

int CRecordingDC::DoGetDeviceCaps(int index) {
  auto it = m_caps.find(index);
  // A capability that was never set reads as 0, and asking for it adds no entry to the map.
  return it == m_caps.end() ? 0 : it->second;
}

int CRecordingDC::DoStartDoc(const std::string& name) {
  docName = name;
  ++startDocs;
  return 1;
}

int CRecordingDC::DoStartPage() {
  // Counting at the start of a page gives the first page's records the number 1; anything drawn
  // before it carries 0.
  ++startPages;
  return 1;
}

int CRecordingDC::DoEndPage() {
  ++endPages;
  return 1;
}

int CRecordingDC::DoEndDoc() {
  ++endDocs;
  return 1;
}

void CRecordingDC::MarkState() {
  // The kind serves as the index into objects, so the three enumerators must be distinct and lie
  // within 0 to 2.
  for (auto kind : {CGdiObject::kFont, CGdiObject::kPen, CGdiObject::kBrush})
    m_mark.objects[kind] = SelectedObject(kind);
  m_mark.font = SelectedFont();
  m_mark.pen = SelectedPen();
  m_mark.brush = SelectedBrush();
  m_mark.textColor = GetTextColor();
  m_mark.bkMode = GetBkMode();
  m_mark.liveObjects = CGdiObject::GetLiveObjectCount();
  misuses.clear();
}

std::string CRecordingDC::StateChanges() const {
  std::string out;
  auto note = [&out](const std::string& what) { out += what + "\n"; };
  // Indexed by kind as well, so the order must match the values of kFont, kPen and kBrush.
  const char* names[3] = {"font", "pen", "brush"};
  for (auto kind : {CGdiObject::kFont, CGdiObject::kPen, CGdiObject::kBrush})
    if (SelectedObject(kind) != m_mark.objects[kind])
      note(std::string("another ") + names[kind] + " is selected");
  // The attributes are compared besides the pointers, because a new object can be allocated at the
  // address of a deleted one and would then look unchanged.
  if (!(SelectedFont() == m_mark.font)) note("the selected font has other attributes");
  if (!(SelectedPen() == m_mark.pen)) note("the selected pen has other attributes");
  if (!(SelectedBrush() == m_mark.brush)) note("the selected brush has other attributes");
  if (GetTextColor() != m_mark.textColor) note("the text colour changed");
  if (GetBkMode() != m_mark.bkMode) note("the background mode changed");
  // With 5 live objects at the mark and 7 now, 2 are reported. The count is not tied to this DC,
  // so objects created elsewhere in the meantime enter into it.
  const int leaked = CGdiObject::GetLiveObjectCount() - m_mark.liveObjects;
  if (leaked != 0) note(std::to_string(leaked) + " GDI object(s) created and not deleted");
  for (const std::string& m : misuses) note(m);
  return out;
}

// The pointer leads into texts, so further recorded text or a Clear may invalidate it; the same
// holds for FindTexts.
const CRecordingDC::Text* CRecordingDC::FindText(std::string_view text) const {
  for (const Text& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

std::vector<const CRecordingDC::Text*> CRecordingDC::FindTexts(std::string_view part) const {
  std::vector<const Text*> found;
  for (const Text& t : texts)
    if (t.text.find(part) != std::string::npos) found.push_back(&t);
  return found;
}
