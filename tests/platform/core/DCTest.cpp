// The device-independent part of CDC, seen through the recording DC: object
// selection and lifetime, state, what is recorded, and the state check that
// the page printers' tests rely on.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/RecordingDC.h"

namespace {

// Exercises CDC by drawing on a CRecordingDC, which keeps lists of the lines, texts, rectangles
// and bitmaps drawn, along with attributes in force at the time. The tests read these lists back
// and use StateChanges() to learn whether selections, colours and the number of live GDI objects
// differ from a baseline. For an empty report, a test therefore has to put back what it selected
// and delete what it created, or set a new baseline with MarkState(). MakeFont and TinyBitmap
// supply the fonts and bitmaps.
void MakeFont(CFont& font, int height) {
  // A fatal assertion needs a function that returns void, which is why the font is passed in by
  // reference. On failure it leaves only this helper, not the calling test.
  ASSERT_TRUE(font.CreateFont(height, 0, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN,
                              "Arial"));
}

TEST(MulDiv, RoundsToNearestAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  };
  // Halves go away from zero, so 7.5 gives 8 and -7.5 gives -8. In the overflow case the quotient
  // is 2^31, one more than an int holds, and the result is -1, the same as for a zero divisor.
  const Case cases[] = {
      {8, 100, 72, 11},                                                         // 11.1
      {10, 100, 72, 14},                                                        // 13.9
      {6, 90, 72, 8},                                                           // 7.5
      {-6, 90, 72, -8},                                                         // -7.5
      {6, -90, 72, -8},       {18, 1200, 72, 300}, {1, 1, 3, 0}, {2, 1, 3, 1},  // 0.67
      {0x40000000, 4, 2, -1},                                                   // overflows an int
      {5, 1, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(Cdc, StartsWithTheStockObjectsAndDefaults) {
  CRecordingDC dc;
  CPen pen;
  pen.CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
  // SelectObject returns the object it replaces, so the first selection of each kind reveals what
  // the DC started with.
  EXPECT_EQ(dc.SelectObject(&pen), GetStockObject(BLACK_PEN));
  CBrush brush;
  brush.CreateSolidBrush(RGB(4, 5, 6));
  EXPECT_EQ(dc.SelectObject(&brush), GetStockObject(WHITE_BRUSH));
  CFont font;
  MakeFont(font, -20);
  EXPECT_EQ(dc.SelectObject(&font), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  // Selecting the stock objects again hands back the test's own. It also frees them before they
  // are destroyed, which happens ahead of the DC because locals go in reverse order.
  EXPECT_EQ(dc.SelectStockObject(BLACK_PEN), &pen);
  EXPECT_EQ(dc.SelectStockObject(WHITE_BRUSH), &brush);
  EXPECT_EQ(dc.SelectObject(static_cast<CGdiObject*>(GetStockObject(SYSTEM_FONT))), &font);
}

TEST(Cdc, SelectionReturnsWhatItReplacesAndCopiesTheAttributes) {
  CRecordingDC dc;
  CPen thin, thick;
  thin.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  thick.CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  CPen* original = dc.SelectObject(&thin);
  EXPECT_EQ(dc.SelectObject(&thick), &thin);
  EXPECT_EQ(dc.SelectObject(&thick), &thick);  // the same object again changes nothing
  dc.MoveTo(0, 0);
  dc.LineTo(10, 0);
  ASSERT_EQ(dc.lines.size(), 1u);
  // The line carries the width of the pen selected when it was drawn.
  EXPECT_EQ(dc.lines[0].pen.lopnWidth, 2);
  EXPECT_EQ(dc.SelectObject(original), &thick);
  dc.LineTo(20, 0);
  // The original pen is the stock one, whose width is 0.
  EXPECT_EQ(dc.lines[1].pen.lopnWidth, 0);
  // LineTo moves the current position, so the second line starts where the first ended without
  // another MoveTo.
  EXPECT_EQ(dc.lines[1].from, (POINT{10, 0}));
  // Both pens are deselected by now. Left undeleted, they would be reported as live objects.
  thin.DeleteObject();
  thick.DeleteObject();
  EXPECT_EQ(dc.StateChanges(), "");
}

TEST(Cdc, RefusesObjectsThatHoldNothing) {
  CRecordingDC dc;
  CFont never;
  EXPECT_EQ(dc.SelectObject(&never), nullptr);
  EXPECT_EQ(dc.SelectObject(static_cast<CFont*>(nullptr)), nullptr);
  // An unknown stock number just returns null. Like the null pointer above and the failed
  // creations below, it does not count as a misuse.
  EXPECT_EQ(dc.SelectStockObject(12345), nullptr);
  CPen dotted;
  EXPECT_FALSE(dotted.CreatePen(2, 1, RGB(0, 0, 0)));
  EXPECT_FALSE(dotted.IsCreated());
  CBrush hatched;
  LOGBRUSH lb{2, 0};
  EXPECT_FALSE(hatched.CreateBrushIndirect(&lb));
  CFont twice;
  MakeFont(twice, -10);
  // An object that already holds a font refuses a second creation; it would have to be deleted
  // first.
  EXPECT_FALSE(twice.CreateFontIndirect(&twice.LogFont()));
  ASSERT_EQ(dc.misuses.size(), 1u);  // only the selection of the empty font is a mistake
  EXPECT_NE(dc.StateChanges().find("font that holds nothing"), std::string::npos);
}

TEST(Cdc, DeletingASelectedObjectFallsBackToTheStockOneAndIsReported) {
  CRecordingDC dc;
  {
    CFont font;
    MakeFont(font, -30);
    dc.SelectObject(&font);
    EXPECT_EQ(dc.GetTextExtent("ab").cy, 30);
  }                                          // destroyed while selected
  EXPECT_EQ(dc.GetTextExtent("ab").cy, 16);  // the stock font again
  ASSERT_EQ(dc.misuses.size(), 1u);
  EXPECT_EQ(dc.misuses[0], "deleted a font while it was selected");
  EXPECT_NE(dc.StateChanges(), "");
  // Takes the present state as the new baseline, after which the earlier misuse is no longer
  // reported.
  dc.MarkState();
  EXPECT_EQ(dc.StateChanges(), "");
}

TEST(Cdc, ObjectsOutliveTheirDcSafely) {
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  {
    CRecordingDC first;
    CRecordingDC second;
    // One pen may be selected into several DCs. Both go away first here, and the later deletion
    // must not reach back to either.
    first.SelectObject(&pen);
    second.SelectObject(&pen);
  }
  // The first deletion releases the pen; the second finds nothing to release and returns false.
  EXPECT_TRUE(pen.DeleteObject());
  EXPECT_FALSE(pen.DeleteObject());
  // Deleting a stock object reports success but leaves it usable, so code may delete whatever
  // SelectObject returned.
  EXPECT_TRUE(GetStockObject(BLACK_PEN)->DeleteObject());  // stock objects stay
  EXPECT_TRUE(GetStockObject(BLACK_PEN)->IsCreated());
}

TEST(Cdc, CountsLiveObjects) {
  // The count is static and shared by the whole program, so the test compares with a starting
  // value instead of zero.
  const int before = CGdiObject::GetLiveObjectCount();
  CBrush brush;
  brush.CreateSolidBrush(RGB(1, 1, 1));
  EXPECT_EQ(CGdiObject::GetLiveObjectCount(), before + 1);
  brush.DeleteObject();
  EXPECT_EQ(CGdiObject::GetLiveObjectCount(), before);
  EXPECT_TRUE(brush.CreateSolidBrush(RGB(2, 2, 2)));  // created again after deletion
  EXPECT_EQ(CGdiObject::GetLiveObjectCount(), before + 1);
}

TEST(Cdc, ColourAndBackgroundModeReturnThePreviousValue) {
  CRecordingDC dc;
  // Each setter returns the value it replaces, which lets a drawing routine restore it afterwards.
  EXPECT_EQ(dc.SetTextColor(RGB(255, 0, 0)), RGB(0, 0, 0));
  EXPECT_EQ(dc.SetTextColor(RGB(0, 0, 0)), RGB(255, 0, 0));
  EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
  EXPECT_EQ(dc.SetBkMode(7), 0);  // refused, unchanged
  EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
  EXPECT_EQ(dc.SetStretchBltMode(COLORONCOLOR), BLACKONWHITE);
}

TEST(RecordingDC, StateChangesNamesWhatARoutineLeftBehind) {
  CRecordingDC dc;
  // Allocated with new so that the test chooses when it goes away. It is never selected, so it
  // shows up only in the count of live objects.
  CFont* leaked = new CFont;
  MakeFont(*leaked, -10);
  CPen pen;
  pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  dc.SelectObject(&pen);
  // A stock brush changes the selection without adding a live object; the two counted below are
  // the font and the pen.
  dc.SelectStockObject(NULL_BRUSH);
  dc.SetTextColor(RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  const std::string changes = dc.StateChanges();
  for (const char* fact :
       {"another pen is selected", "another brush is selected", "the text colour changed",
        "the background mode changed", "2 GDI object(s) created and not deleted"})
    EXPECT_NE(changes.find(fact), std::string::npos) << fact << " in:\n" << changes;
  // The font selection was never touched, so the report must not mention it even though a font is
  // still alive.
  EXPECT_EQ(changes.find("font"), std::string::npos);
  delete leaked;
  // The pen has to be deselected before it is deleted below, or the deletion would itself be
  // reported as a misuse.
  dc.SelectStockObject(BLACK_PEN);
  dc.SelectStockObject(WHITE_BRUSH);
  dc.SetTextColor(RGB(0, 0, 0));
  dc.SetBkMode(OPAQUE);
  pen.DeleteObject();
  EXPECT_EQ(dc.StateChanges(), "");
}

TEST(RecordingDC, UsesItsDocumentedMetrics) {
  CRecordingDC dc;
  CFont font;
  MakeFont(font, -11);
  dc.SelectObject(&font);
  // A character is half as wide as the font is high, and the total is rounded up: 3 times 5.5 is
  // 16.5, giving 17.
  EXPECT_EQ(dc.GetTextExtent("abc"), (SIZE{17, 11}));
  // Empty text has no width but keeps the height of a line.
  EXPECT_EQ(dc.GetTextExtent(""), (SIZE{0, 11}));
  CFont cell;
  MakeFont(cell, 20);  // a positive height is the cell height
  dc.SelectObject(&cell);
  EXPECT_EQ(dc.GetTextExtent("ab"), (SIZE{20, 20}));
  dc.SelectObject(&font);
}

TEST(RecordingDC, RecordsTextsWithTheirFontAndState) {
  CRecordingDC dc;
  CFont font;
  MakeFont(font, -10);
  CFont* old = dc.SelectObject(&font);
  dc.SetTextColor(RGB(9, 8, 7));
  RECT rc{10, 20, 100, 40};
  EXPECT_EQ(dc.DrawText("Save && &Quit", &rc, DT_SINGLELINE | DT_VCENTER | DT_RIGHT), 15);
  RECT calc{0, 0, 50, 50};
  // DT_CALCRECT only measures, so this call adds nothing to the list and two texts remain.
  dc.DrawText("not drawn", &calc, DT_CALCRECT);
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(5, 6, "out");
  dc.SelectObject(old);

  ASSERT_EQ(dc.texts.size(), 2u);
  const CRecordingDC::Text& drawn = dc.texts[0];
  EXPECT_TRUE(drawn.drawText);
  EXPECT_EQ(drawn.text, "Save && &Quit");
  EXPECT_EQ(drawn.rect, rc);
  EXPECT_EQ(drawn.format, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  EXPECT_TRUE(drawn.clipped);
  ASSERT_EQ(drawn.lines.size(), 1u);
  EXPECT_EQ(drawn.lines[0].text, "Save & Quit");
  // The doubled ampersand prints as one, and the single one underlines the letter after it: Q, at
  // index 7 of the text shown.
  EXPECT_EQ(drawn.lines[0].underlined, std::vector<int>{7});
  // Right-aligned: 11 characters of 5 make 55, taken from the right edge at 100.
  EXPECT_EQ(drawn.lines[0].x, 100 - 55);
  EXPECT_EQ(drawn.lines[0].y, 25);
  EXPECT_EQ(drawn.font.lfHeight, -10);
  EXPECT_EQ(drawn.font.lfWeight, FW_BOLD);
  EXPECT_EQ(drawn.font.lfFaceName, "Arial");
  EXPECT_EQ(drawn.color, RGB(9, 8, 7));
  // The mode was changed only after this text was drawn, so the record must hold the earlier one.
  EXPECT_EQ(drawn.bkMode, OPAQUE);

  const CRecordingDC::Text& out = dc.texts[1];
  EXPECT_FALSE(out.drawText);
  // The rectangle of a TextOut is worked out from its measured size: three characters of 5 from x
  // = 5 reach 20, and a height of 10 from y = 6 reaches 16.
  EXPECT_EQ(out.rect, (RECT{5, 6, 20, 16}));
  EXPECT_EQ(out.bkMode, TRANSPARENT);
  EXPECT_EQ(dc.FindText("out"), &out);
  // FindText wants the whole text, while FindTexts below also accepts a part of it.
  EXPECT_EQ(dc.FindText("ou"), nullptr);
  EXPECT_EQ(dc.FindTexts("Quit").size(), 1u);
}

TEST(RecordingDC, RecordsRectanglesNormalisedWithPenAndBrush) {
  CRecordingDC dc;
  CBrush gray;
  gray.CreateSolidBrush(RGB(127, 127, 127));
  CBrush* old = dc.SelectObject(&gray);
  // The corners are given in reverse, and the record must hold them with left below right and top
  // below bottom.
  dc.Rectangle(50, 60, 10, 20);
  dc.SelectStockObject(NULL_BRUSH);
  RECT r{1, 2, 3, 4};
  dc.Rectangle(&r);
  dc.SelectObject(old);
  ASSERT_EQ(dc.rects.size(), 2u);
  EXPECT_EQ(dc.rects[0].rect, (RECT{10, 20, 50, 60}));
  EXPECT_FALSE(dc.rects[0].hollow());
  EXPECT_EQ(dc.rects[0].brush.lbColor, RGB(127, 127, 127));
  EXPECT_TRUE(dc.rects[1].hollow());
}

TEST(Cdc, DrawTextLaysOutOnlyWhatTheRectangleOrTheSheetShows) {
  std::string text;
  // A thousand lines, far more than either rectangle or sheet shows, so that laying out too many
  // would be noticed.
  for (int i = 0; i < 1000; ++i) text += "line " + std::to_string(i) + "\n";
  CFont font;
  MakeFont(font, -10);
  CRecordingDC dc;
  dc.SelectObject(&font);
  RECT cell{0, 0, 200, 25};  // lines 10 high: three reach into it
  // Lines start at 0, 10 and 20. The third is cut at 25 but still counts in full, so the height
  // returned is 30.
  EXPECT_EQ(dc.DrawText(text, &cell, DT_NOPREFIX), 30);
  ASSERT_EQ(dc.texts.size(), 1u);
  EXPECT_EQ(dc.texts[0].lines.size(), 3u);
  EXPECT_EQ(dc.texts[0].lines.back().text, "line 2");

  // Unclipped, the sheet bounds it, a line to spare each way.
  dc.SetClipBox(RECT{0, 500, 300, 600});
  RECT tall{0, 0, 200, 10000};
  dc.DrawText(text, &tall, DT_NOPREFIX | DT_NOCLIP);
  ASSERT_EQ(dc.texts.size(), 2u);
  const auto& lines = dc.texts[1].lines;
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines.front().text, "line 49");
  EXPECT_EQ(lines.back().text, "line 60");

  // Measuring knows no sheet.
  RECT calc{0, 0, 200, 10};
  // 1000 lines of 10. The newline at the end of the text does not add an empty line, which would
  // give 10010.
  EXPECT_EQ(dc.DrawText(text, &calc, DT_CALCRECT | DT_NOPREFIX), 10000);
  RECT box;
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 500, 300, 600}));
  dc.SelectStockObject(SYSTEM_FONT);
}

TEST(RecordingDC, DeviceCapsAreSettable) {
  CRecordingDC dc;
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 850);
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 1100);
  // The mask looks at one capability bit and leaves the others open.
  EXPECT_EQ(dc.GetDeviceCaps(RASTERCAPS) & RC_STRETCHDIB, RC_STRETCHDIB);
  EXPECT_EQ(dc.GetAttribDC(), &dc);
  dc.SetDeviceCaps(TECHNOLOGY, DT_PLOTTER);
  dc.SetDeviceCaps(RASTERCAPS, 0);
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_PLOTTER);
  EXPECT_EQ(dc.GetDeviceCaps(RASTERCAPS), 0);
  // A capability that the DC does not know reads as 0.
  EXPECT_EQ(dc.GetDeviceCaps(12345), 0);
}

TEST(RecordingDC, RecordsThePrintJobAndNumbersPages) {
  CRecordingDC dc;
  DOCINFO di;
  di.lpszDocName = "Blank Personal Financial Statement";
  // A result above zero means that the job has started.
  EXPECT_GT(dc.StartDoc(&di), 0);
  for (int page = 0; page < 2; ++page) {
    dc.StartPage();
    dc.MoveTo(0, 0);
    dc.LineTo(1, 1);
    dc.EndPage();
  }
  dc.EndDoc();
  EXPECT_EQ(dc.docName, "Blank Personal Financial Statement");
  EXPECT_EQ(dc.startDocs, 1);
  EXPECT_EQ(dc.startPages, 2);
  EXPECT_EQ(dc.endPages, 2);
  EXPECT_EQ(dc.endDocs, 1);
  ASSERT_EQ(dc.lines.size(), 2u);
  // Pages count from 1, and each record keeps the page on which it was drawn. MoveTo leaves no
  // record, so there is one line a page.
  EXPECT_EQ(dc.lines[0].page, 1);
  EXPECT_EQ(dc.lines[1].page, 2);
}

TEST(RecordingDC, NumbersRecordsOfEveryKindInDrawingOrderUntilCleared) {
  CRecordingDC dc;
  dc.MoveTo(0, 0);
  dc.LineTo(5, 5);
  dc.TextOut(0, 0, "a");
  dc.Rectangle(0, 0, 4, 4);
  RECT r{0, 0, 50, 20};
  dc.DrawText("b", &r, DT_NOPREFIX);
  dc.LineTo(9, 9);
  ASSERT_EQ(dc.lines.size(), 2u);
  ASSERT_EQ(dc.texts.size(), 2u);
  ASSERT_EQ(dc.rects.size(), 1u);
  EXPECT_EQ(dc.lines[0].order, 0);
  EXPECT_EQ(dc.texts[0].order, 1);
  EXPECT_EQ(dc.rects[0].order, 2);
  EXPECT_EQ(dc.texts[1].order, 3);
  EXPECT_EQ(dc.lines[1].order, 4);
  // Clearing empties the lists and also restarts the counter, so the next line is again number 0.
  dc.Clear();
  dc.LineTo(1, 1);
  EXPECT_EQ(dc.lines.at(0).order, 0);
}

// A 2 x 3 bitmap of 24 bits: 8 bytes a row (6 and 2 of padding); the first pixel
// of stored row r has red 10 r + 10.
std::vector<std::uint8_t> TinyBitmap(std::int32_t height, std::vector<std::uint8_t>& bits) {
  std::vector<std::uint8_t> info(40, 0);
  info[0] = 40;
  info[4] = 2;
  // The height is stored lowest byte first. A negative one marks rows stored from the top down: -3
  // becomes FD FF FF FF.
  for (int i = 0; i < 4; ++i) info[8 + i] = static_cast<std::uint8_t>(height >> (8 * i));
  info[12] = 1;
  info[14] = 24;
  bits.assign(std::size_t{8} * 3, 0);
  // A 24-bit pixel is stored as blue, green, red, so byte 2 of a row is the red of its first
  // pixel: 10, 20 and 30 for the three rows.
  for (int row = 0; row < 3; ++row) bits[8 * row + 2] = static_cast<std::uint8_t>(10 * row + 10);
  return info;
}

TEST(Cdc, StretchDIBitsTakesTheSourceFromTheBitmapsOrigin) {
  CRecordingDC dc;
  std::vector<std::uint8_t> bits;
  const std::vector<std::uint8_t> bottomUp = TinyBitmap(3, bits);
  // The result is the number of source rows drawn: 3 for the whole bitmap, 1 for the single rows
  // below.
  EXPECT_EQ(dc.StretchDIBits(0, 0, 20, 30, 0, 0, 2, 3, bits.data(), bits.size(), bottomUp.data(),
                             bottomUp.size(), DIB_RGB_COLORS, SRCCOPY),
            3);
  // The lowest stored row of a bottom-up bitmap is its source row 0.
  EXPECT_EQ(dc.StretchDIBits(0, 0, 20, 10, 0, 0, 1, 1, bits.data(), bits.size(), bottomUp.data(),
                             bottomUp.size(), DIB_RGB_COLORS, SRCCOPY),
            1);
  const std::vector<std::uint8_t> topDown = TinyBitmap(-3, bits);
  EXPECT_EQ(dc.StretchDIBits(5, 6, 20, 10, 1, 0, 1, 1, bits.data(), bits.size(), topDown.data(),
                             topDown.size(), DIB_RGB_COLORS, SRCCOPY),
            1);
  ASSERT_EQ(dc.bitmaps.size(), 3u);
  EXPECT_EQ(dc.bitmaps[0].dest, (RECT{0, 0, 20, 30}));
  EXPECT_EQ(dc.bitmaps[0].src, (RECT{0, 0, 2, 3}));
  // The record counts rows from the top, so source row 0 of this bottom-up bitmap of 3 rows
  // becomes row 2.
  EXPECT_EQ(dc.bitmaps[1].src, (RECT{0, 2, 1, 3}));
  // Two pixels a row put the first pixel of row 2 at index 4; its red is 10, or 0x0A.
  EXPECT_EQ(dc.bitmaps[1].image.pixels[4], 0xFF0A0000u);  // stored row 0 is the bottom one
  // With a top-down bitmap, source row 0 is already the top row and needs no turning.
  EXPECT_EQ(dc.bitmaps[2].src, (RECT{1, 0, 2, 1}));
  EXPECT_EQ(dc.bitmaps[2].image.pixels[0], 0xFF0A0000u);
  EXPECT_EQ(dc.bitmaps[2].dest, (RECT{5, 6, 25, 16}));
}

TEST(Cdc, StretchDIBitsRefusesWhatItCannotDraw) {
  CRecordingDC dc;
  std::vector<std::uint8_t> bits;
  const std::vector<std::uint8_t> info = TinyBitmap(3, bits);
  struct Case {
    const char* name;
    int destW, srcX, srcW, bitsSize;
    UINT usage;
    DWORD rop;
  };
  // Each case departs in one value from a call that would draw. Three rows of 8 bytes need 24, so
  // 23 is too short, and a source 2 wide starting at 1 ends at 3, past the width of 2.
  const Case cases[] = {
      {"palette indexes", 20, 0, 2, 24, 1, SRCCOPY},
      {"another raster operation", 20, 0, 2, 24, DIB_RGB_COLORS, 0x00EE0086},
      {"mirrored", -20, 0, 2, 24, DIB_RGB_COLORS, SRCCOPY},
      {"source beyond the bitmap", 20, 1, 2, 24, DIB_RGB_COLORS, SRCCOPY},
      {"pixels cut short", 20, 0, 2, 23, DIB_RGB_COLORS, SRCCOPY},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dc.StretchDIBits(0, 0, c.destW, 30, c.srcX, 0, c.srcW, 3, bits.data(),
                               static_cast<std::size_t>(c.bitsSize), info.data(), info.size(),
                               c.usage, c.rop),
              0)
        << c.name;
  // A refused call returns 0 and must leave no record behind either.
  EXPECT_TRUE(dc.bitmaps.empty());
}

}  // namespace
