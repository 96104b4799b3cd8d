// The blank statement job on the recording DC. A printable area of 860 x 1110
// units gives R = (5, 5, 855, 1105) and U = Ux = 100.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "print/BlankStatement.h"
#include "print/PagePrinters.h"
#include "tests/support/FakeServices.h"
#include "tests/support/OutOfMemoryDC.h"

namespace {

// Fixture for the blank statement: PrintAt runs the whole print job into the recording DC, and the
// tests then look up the recorded texts, rectangles, lines and job counters. Bank files are
// written to the scratch folder with Write before PrintAt, because the job reads them while it
// prints.
class BlankStatement : public ProgramFolderFixture {
 protected:
  // Sets just the printable area; the device technology keeps the recorder's default. Tests that
  // need a refused or failing device build their own DC instead of calling this.
  void PrintAt(int width, int height) {
    dc.SetDeviceCaps(HORZRES, width);
    dc.SetDeviceCaps(VERTRES, height);
    PrintBlankStatement(&dc, Bank());
  }

  // Collects the message boxes the job raises, so a test can check both their wording and their
  // absence.
  FakeServices services;
  CRecordingDC dc;
};

// The margin of 5 units on each side comes off before the units are derived: W = 850 - 10 = 840
// and H = 1100 - 10 = 1090. U = 1090 / 11 = 99 and Ux = 2 x 840 / 17 = 98, both cut to whole
// units.
TEST_F(BlankStatement, UnitsOfALetterPrinter) {
  const BlankPageGeometry g = LayoutBlankPage(850, 1100);
  EXPECT_EQ(g.R, (RECT{5, 5, 845, 1095}));
  EXPECT_EQ(g.W, 840);
  EXPECT_EQ(g.H, 1090);
  EXPECT_EQ(g.U, 99);
  EXPECT_EQ(g.Ux, 98);
}

// With 10 units added for the margins, W = 850 and H = 1100 give round units. The blocks hang on
// one another: the page line starts at the title's bottom (40), Section 1 starts 12 below the logo
// (105 + 12 = 117), and the balance sheet's bar starts where Section 1 ends (387).
TEST_F(BlankStatement, GeometryAtOneHundredUnitsPerInch) {
  const BlankPageGeometry g = LayoutBlankPage(860, 1110);
  EXPECT_EQ(g.R, (RECT{5, 5, 855, 1105}));
  EXPECT_EQ(g.U, 100);
  EXPECT_EQ(g.Ux, 100);
  EXPECT_EQ(g.logo, (RECT{15, 15, 305, 105}));
  EXPECT_EQ(g.title, (RECT{425, 15, 850, 40}));
  EXPECT_EQ(g.pageLine, (RECT{425, 40, 850, 65}));
  EXPECT_EQ(g.section1a, (RECT{5, 117, 430, 387}));
  EXPECT_EQ(g.section1b, (RECT{430, 117, 855, 387}));
  EXPECT_EQ(g.sheet.bar, (RECT{5, 387, 855, 412}));
}

TEST_F(BlankStatement, TitleBlockAndCheckBoxes) {
  PrintAt(860, 1110);
  const auto* title = dc.FindText("Personal Financial Statement");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->rect, (RECT{425, 15, 850, 40}));
  EXPECT_EQ(title->format, DT_RIGHT);
  const auto* date = dc.FindText("As of (Enter Date) _____________________________________");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->rect, (RECT{425, 40, 850, 65}));
  // DrawText honours DT_BOTTOM only together with DT_SINGLELINE, so both flags are needed to put
  // the date on the lower edge of its band.
  EXPECT_EQ(date->format, DT_SINGLELINE | DT_BOTTOM);
  EXPECT_EQ(date->font.lfItalic, 1);
  // Weight 0 is FW_DONTCARE: the date line asks for italics but not for bold.
  EXPECT_EQ(date->font.lfWeight, 0);
  const auto* please = dc.FindText("(Please Type or Print)");
  ASSERT_NE(please, nullptr);
  EXPECT_EQ(please->rect, (RECT{5, 85, 855, 105}));

  // Side 12, drawn twice, centred in the row y 85 to 105; the label after 2 sides.
  for (int left : {580, 730}) {
    // Centring a side of 12 in the 20 units of the row gives a top of 85 + 4 = 89. The two
    // outlines are that square moved by 2 and by 1 unit right and down, so for left = 580 they
    // start at (582, 91) and (581, 90).
    EXPECT_NE(FindRect(dc, {left + 2, 91, left + 14, 103}), nullptr) << left;
    EXPECT_NE(FindRect(dc, {left + 1, 90, left + 13, 102}), nullptr) << left;
  }
  // The label starts at 580 + 2 x 12 = 604 and its rectangle ends one inch after the square's left
  // edge, at 680.
  EXPECT_EQ(dc.FindText("Individual")->rect, (RECT{604, 85, 680, 105}));
  EXPECT_EQ(dc.FindText("Joint")->rect, (RECT{754, 85, 830, 105}));
}

TEST_F(BlankStatement, ApplicantBoxesAtOneHundredUnitsPerInch) {
  PrintAt(860, 1110);
  // The two bars meet at x = 430 and are filled, while the row boxes below them are hollow.
  for (const RECT& bar : {RECT{5, 117, 430, 142}, RECT{430, 117, 855, 142}}) {
    const auto* r = FindRect(dc, bar);
    ASSERT_NE(r, nullptr) << bar;
    EXPECT_FALSE(r->hollow());
  }
  EXPECT_EQ(dc.FindText("SECTION 1a: INDIVIDUAL INFORMATION")->rect, (RECT{5, 117, 430, 142}));
  EXPECT_EQ(dc.FindText("SECTION 1b: SPOUSAL INFORMATION *")->rect, (RECT{430, 117, 855, 142}));

  // Twelve rows 18 high in each half, then one across both.
  for (int row = 0; row < 12; ++row) {
    // Row 0 starts at the bar's bottom, 142; row 11 starts at 142 + 198 = 340 and ends at 358,
    // where the row across both halves begins.
    const int top = 142 + 18 * row;
    for (const auto& [l, r] : {std::pair{5, 430}, std::pair{430, 855}}) {
      const auto* box = FindRect(dc, {l, top, r, top + 18});
      ASSERT_NE(box, nullptr) << row << " at " << l;
      EXPECT_TRUE(box->hollow());
      EXPECT_EQ(box->pen.lopnWidth, 1);
    }
  }
  EXPECT_NE(FindRect(dc, {5, 358, 855, 376}), nullptr);
  // The thirteenth row must not also be boxed per half, or a dividing line would cut through the
  // note printed in it.
  EXPECT_EQ(FindRect(dc, {5, 358, 430, 376}), nullptr);

  const auto names = ExactTexts(dc, "Name:");
  ASSERT_EQ(names.size(), 2u);
  // Labels are indented 12 units from the left edge of their half: 5 + 12 = 17 and 430 + 12 = 442.
  // The left half is drawn before the right one, which is why index 0 is the left label.
  EXPECT_EQ(names[0]->rect, (RECT{17, 142, 430, 160}));
  EXPECT_EQ(names[1]->rect, (RECT{442, 142, 855, 160}));
  EXPECT_EQ(names[0]->font.lfHeight, -10);
  EXPECT_EQ(names[0]->format, DT_VCENTER | DT_SINGLELINE);
  const auto births = ExactTexts(dc, "Date of Birth:");
  ASSERT_EQ(births.size(), 2u);
  // The second label of a row stands 287 units into its half (5 + 287 = 292, 430 + 287 = 717). Top
  // 304 is row 9: 142 + 9 x 18.
  EXPECT_EQ(births[0]->rect, (RECT{292, 304, 430, 322}));
  EXPECT_EQ(births[1]->rect, (RECT{717, 304, 855, 322}));
  const auto states = ExactTexts(dc, "State:");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]->rect, (RECT{292, 322, 430, 340}));
  EXPECT_EQ(ExactTexts(dc, "City, State and Zip Code:").size(), 4u);
  const auto note = dc.FindTexts("community property state such as Texas.");
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0]->rect, (RECT{17, 358, 855, 376}));
}

TEST_F(BlankStatement, BalanceSheetLegalTextAndSignaturesBelowTheApplicants) {
  Write("NuvLegal.txt", "Legal words.");
  PrintAt(860, 1110);
  const auto* bar = FindRect(dc, {5, 387, 855, 412});
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->hollow());
  EXPECT_NE(dc.FindText("Securities (Schedule 2a)"), nullptr);
  const auto* legal = dc.FindText("Legal words.");
  ASSERT_NE(legal, nullptr);
  // The legal text has 140 units of height, from 874 to 1014. The signature line follows half an
  // inch lower, at 1064, and its caption starts on that same y.
  EXPECT_EQ(legal->rect, (RECT{5, 874, 855, 1014}));
  const auto* sign = dc.FindText("SIGNATURE (Borrower)");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->rect.top, 1064);
  EXPECT_NE(FindLine(dc, {5, 1064}, {280, 1064}), nullptr);
}

// The bitmap of 300 x 100 must fit a box of 290 x 90 with its proportions kept. The height is the
// tighter limit (90 / 100 against 290 / 300), so it is drawn 270 x 90 and ends at x = 15 + 270 =
// 285.
TEST_F(BlankStatement, LogoUsesTheLargerBoxOfTheBlankPage) {
  Write("Banklogo.bmp", MakeBmp({300, 100}));
  PrintAt(860, 1110);
  ASSERT_EQ(dc.bitmaps.size(), 1u);
  EXPECT_EQ(dc.bitmaps.front().dest, (RECT{15, 15, 285, 105}));
  EXPECT_EQ(dc.bitmaps.front().page, 1);
}

TEST_F(BlankStatement, OneJobOfElevenPages) {
  PrintAt(850, 1100);
  EXPECT_EQ(dc.startDocs, 1);
  EXPECT_EQ(dc.docName, "Blank Personal Financial Statement");
  EXPECT_EQ(dc.startPages, 11);
  EXPECT_EQ(dc.endPages, 11);
  EXPECT_EQ(dc.endDocs, 1);
  // Page 1 has no page number; pages 2 to 9 each have theirs,
  // and the two checklists come last, the commercial one first.
  std::vector<std::string> pageLines(12);
  // Twelve entries let the page number serve as the index directly; entry 0 stays unused.
  std::vector<std::string> checklists(12);
  for (const auto& t : dc.texts) {
    // Checked with ASSERT because the page number indexes the two vectors below.
    ASSERT_TRUE(t.page >= 1 && t.page <= 11) << t.text;
    if (t.page == 1) {
      EXPECT_EQ(t.text.find("Page "), std::string::npos) << t.text;
    }
    // Appending instead of assigning makes a page line that is drawn twice on one page show up as
    // a mismatch.
    if (t.text.find(" of 9") != std::string::npos) pageLines[t.page] += t.text;
    // Keeps the words before " Loan Checklist", so "SBA Loan Checklist" followed by a line break
    // is stored as "SBA".
    if (const auto end = t.text.find(" Loan Checklist\n"); end != std::string::npos)
      checklists[t.page] += t.text.substr(0, end);
  }
  for (int page = 2; page <= 9; ++page)
    EXPECT_EQ(pageLines[page], "Page " + std::to_string(page) + " of 9") << page;
  EXPECT_EQ(pageLines[10] + pageLines[11], "");
  EXPECT_EQ(checklists[10], "New Commercial");
  EXPECT_EQ(checklists[11], "SBA");
  EXPECT_TRUE(services.messages.empty());
  // An empty string means that the job left the DC's state as it found it.
  EXPECT_EQ(dc.StateChanges(), "");
}

// The device fails while it is being drawn on, after the job has started. The printer has to catch
// that failure itself, turn it into one message and still end the document it opened.
TEST_F(BlankStatement, RunningOutOfMemoryEndsTheJobWithAMessage) {
  OutOfMemoryDC device;
  device.SetDeviceCaps(HORZRES, 850);
  device.SetDeviceCaps(VERTRES, 1100);
  EXPECT_NO_THROW(PrintBlankStatement(&device, Bank()));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "There is not enough memory to print the blank statement.");
  EXPECT_EQ(services.messages[0].caption, "Printing Error");
  EXPECT_EQ(device.startDocs, 1);
  EXPECT_EQ(device.endDocs, 1);  // the job is ended, not left open
}

TEST_F(BlankStatement, RefusedDevicesGetAMessageAndNoJob) {
  struct Case {
    int technology, width, height;
    const char* message;
  };
  const char* kDevice = "Wortholio requires the printing device to be a Laser or Inkjet";
  const char* kArea = "The size of the printable area is invalid";
  // The limit of the area follows from the margins of 5 on both sides: 10 units leave a width of 0
  // and are refused, 11 leave 1 and are printed. A null message marks a device that must be
  // accepted.
  const Case cases[] = {
      {DT_PLOTTER, 850, 1100, kDevice}, {DT_CHARSTREAM, 850, 1100, kDevice},
      {DT_RASPRINTER, 10, 1100, kArea}, {DT_RASPRINTER, 850, 10, kArea},
      {DT_RASPRINTER, 0, 0, kArea},     {DT_RASDISPLAY, 850, 1100, nullptr},
      {DT_RASPRINTER, 11, 11, nullptr},
  };
  for (const Case& c : cases) {
    CRecordingDC device;
    device.SetDeviceCaps(TECHNOLOGY, c.technology);
    device.SetDeviceCaps(HORZRES, c.width);
    device.SetDeviceCaps(VERTRES, c.height);
    // The message list is shared by the cases, so it is emptied before each print; the recorder is
    // new for each case.
    services.messages.clear();
    PrintBlankStatement(&device, Bank());
    if (c.message == nullptr) {
      EXPECT_TRUE(services.messages.empty()) << c.technology << " " << c.width;
      EXPECT_EQ(device.startPages, 11);
      continue;
    }
    ASSERT_EQ(services.messages.size(), 1u) << c.technology << " " << c.width;
    EXPECT_EQ(services.messages[0].text, c.message);
    EXPECT_EQ(services.messages[0].caption, "Printing Error");
    EXPECT_EQ(services.messages[0].type, MB_TOPMOST);
    // The refusal comes before the document is started, so the spooler gets no empty job.
    EXPECT_EQ(device.startDocs, 0);
    EXPECT_EQ(device.startPages, 0);
    EXPECT_TRUE(device.texts.empty());
  }
}

}  // namespace
