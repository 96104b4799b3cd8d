#pragma once
// A CDC for tests: it draws nothing and records what was drawn where, with
// fixed, simple metrics, and it can tell whether the drawing code left it as
// it found it.
//
// Metrics of a font: em = -lfHeight for a negative height, lfHeight for a
// positive one, 12 for 0. Every character advances em / 2 (control characters
// 0), a line is em high and its ascent is em * 4 / 5 (truncated). Weight,
// italic and face change nothing. So 8 pt at 100 units per inch (lfHeight -11)
// gives 5.5 units a character and 11 a line: "abc" is 17 wide (16.5 rounded).
//
// Device caps of a new recorder: a printer (DT_RASPRINTER) with a printable
// area of 850 x 1100 (U = 100), 100 units per inch, RC_BITBLT | RC_STRETCHDIB.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DC.h"

class CRecordingDC : public CDC {
 public:
  struct Line {
    POINT from;
    POINT to;
    LOGPEN pen;
    int page = 0;
    int order = 0;
  };
  struct Rect {
    RECT rect;
    LOGPEN pen;
    LOGBRUSH brush;
    int page = 0;
    int order = 0;
    bool hollow() const { return brush.lbStyle == BS_NULL; }
  };
  // One DrawText call (drawText true) or one TextOut.
  struct Text {
    bool drawText = false;
    std::string text;      // as passed, prefix characters included
    RECT rect;             // DrawText: its rectangle; TextOut: the line's cell, not rotated
    UINT format = 0;       // DrawText only
    bool clipped = false;  // DrawText without DT_NOCLIP
    std::vector<LayoutLine> lines;  // where each line went; TextOut: the one line
    LOGFONT font;
    COLORREF color = 0;
    int bkMode = 0;
    int page = 0;
    int order = 0;
  };
  struct Bitmap {
    RECT dest;
    RECT src;  // in the decoded image, top row 0
    DibImage image;
    int stretchMode = 0;
    int page = 0;
    int order = 0;
  };

  CRecordingDC();

  void SetDeviceCaps(int index, int value) { m_caps[index] = value; }
  // The sheet of the device recorded on (GetClipBox); unbounded unless set.
  void SetClipBox(const RECT& box) { m_clipBox = box; }
  // Forgets everything recorded (not the state mark).
  void Clear();

  // Remembers the selected objects, text colour, background mode and the number
  // of live GDI objects, and forgets earlier misuses. The constructor marks too.
  void MarkState();
  // Empty when the DC is as MarkState left it, every object created since was
  // deleted and nothing was misused; otherwise says what differs, one fact a line.
  std::string StateChanges() const;

  // The first text record whose text is exactly text, or null.
  const Text* FindText(std::string_view text) const;
  // Every text record whose text contains part.
  std::vector<const Text*> FindTexts(std::string_view part) const;

  std::vector<Line> lines;
  std::vector<Rect> rects;
  std::vector<Text> texts;
  std::vector<Bitmap> bitmaps;
  std::vector<std::string> misuses;

  // The print job: StartDoc's name and how often each call came.
  std::string docName;
  int startDocs = 0;
  int startPages = 0;
  int endPages = 0;
  int endDocs = 0;
  // Records carry the number of StartPage calls made before them, and their
  // order: how many records of any kind came before them since the last Clear.
  int CurrentPage() const { return startPages; }

  // The metrics used for a font of this height.
  static FontMetrics MetricsFor(int lfHeight);

 protected:
  const FontMetrics& GetFontMetrics() override;
  void DoLine(int x0, int y0, int x1, int y1) override;
  void DoRectangle(const RECT& rect) override;
  void DoTextLine(int x, int y, const std::string& text, const std::vector<int>& underlined,
                  const RECT* clip) override;
  void DoDrawText(const std::string& text, const RECT& rect, UINT format,
                  const TextLayoutResult& layout) override;
  BOOL DoStretchDib(const RECT& dest, const DibImage& image, const RECT& src) override;
  int DoGetDeviceCaps(int index) override;
  RECT DoGetClipBox() override { return m_clipBox; }
  int DoStartDoc(const std::string& name) override;
  int DoStartPage() override;
  int DoEndPage() override;
  int DoEndDoc() override;
  void OnMisuse(const std::string& what) override { misuses.push_back(what); }
  void OnFontChanged() override { m_metricsValid = false; }

 private:
  std::map<int, int> m_caps;
  RECT m_clipBox = kUnboundedClip;
  FontMetrics m_metrics;
  bool m_metricsValid = false;
  int m_nextOrder = 0;

  struct Mark {
    const CGdiObject* objects[3] = {};
    LOGFONT font;
    LOGPEN pen;
    LOGBRUSH brush;
    COLORREF textColor = 0;
    int bkMode = 0;
    int liveObjects = 0;
  } m_mark;
};
