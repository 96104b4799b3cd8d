// Page 1 of the filled statement on the recording DC: a page of 850 x 1100
// units gives U = Ux = 100, so an inch is 100 units.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PageFixture.h"
#include "document/WortholioDoc.h"
#include "print/FirstPage.h"
#include "print/PagePrinters.h"
#include "tests/support/FakeServices.h"

namespace {

// The rectangles expected below are absolute coordinates on this page, so a change here
// invalidates nearly all of them.
constexpr RECT kPage{0, 0, 850, 1100};
constexpr COLORREF kWhite = RGB(255, 255, 255);

class FirstPage : public ProgramFolderFixture {
 protected:
  // Adds to what dc already holds. A test that prints more than once calls dc.Clear() before each
  // print, or FindOnly would meet the same block twice and return null.
  void Print(int pageTotal = 6) { PrintFirstPage(&dc, MakePageContext(kPage, &doc, pageTotal)); }

  // The one text drawn in exactly this rectangle.
  const CRecordingDC::Text* FindOnly(const RECT& r) const {
    // Null stands for no text and for several alike, so a block drawn twice fails a test just as a
    // missing one does.
    auto found = TextsIn(dc, r);
    return found.size() == 1 ? found.front() : nullptr;
  }

  // Fills the text fields only. bHasWill stays as it was, and marital status, dependents and
  // e-mail belong to the document, so tests set those themselves. The prefix tells the borrower's
  // lines from the spouse's.
  void SetPerson(PersonInfo& p, const std::string& prefix) {
    SetFieldText(p.szName, prefix + " Name");
    SetFieldText(p.szAddress, prefix + " Street");
    SetFieldText(p.szCity, "Springfield");
    SetFieldText(p.szState, "IL");
    SetFieldText(p.szZip, "62701");
    SetFieldText(p.szHomePhone, "217/555-0100");
    SetFieldText(p.szBirthDate, "1/2/1960");
    SetFieldText(p.szSocialSecurity, "123-45-6789");
    SetFieldText(p.szDriversLicense, "D123");
    SetFieldText(p.szPosition, prefix + " Position");
    SetFieldText(p.szEmployer, prefix + " Employer, 1 Main St");
    SetFieldText(p.szWorkPhone, "217/555-0199");
    SetFieldText(p.szExecutor, prefix + " Executor");
  }

  // Members are built in this order and destroyed in reverse, so the fakes are in place before the
  // document is built and outlast it.
  FakeServices services;
  CWortholioDoc doc;
  CRecordingDC dc;
};

TEST_F(FirstPage, GeometryOfALetterPageAtOneHundredUnitsPerInch) {
  const FirstPageGeometry g = LayoutFirstPage(MakePageContext(kPage));
  EXPECT_EQ(g.U, 100);
  EXPECT_EQ(g.Ux, 100);
  EXPECT_EQ(g.logo, (RECT{10, 10, 200, 70}));
  EXPECT_EQ(g.title, (RECT{425, 10, 850, 35}));
  EXPECT_EQ(g.pageLine, (RECT{425, 35, 850, 60}));
  // The bar starts 12 below the logo (70 + 12 = 82) and is 25 high. mid is halfway between 10 and
  // 850, and section 2 begins 42 below depth (315 + 42 = 357).
  EXPECT_EQ(g.section1Bar, (RECT{10, 82, 850, 107}));
  EXPECT_EQ(g.mid, 430);
  EXPECT_EQ(g.depth, 315);
  EXPECT_EQ(g.section2Bar, (RECT{10, 357, 850, 382}));
  EXPECT_EQ(g.sheet.box, (RECT{10, 382, 850, 802}));
}

TEST_F(FirstPage, HorizontalLengthsFollowTheWidthWhereTheFormSaysSo) {
  // A wide page: Ux = 2 x 1275 / 17 = 150 against U = 100.
  const FirstPageGeometry g = LayoutFirstPage(MakePageContext({0, 0, 1275, 1100}));
  EXPECT_EQ(g.U, 100);
  EXPECT_EQ(g.Ux, 150);
  // Only top and bottom grow with Ux here: 10 and 70 become 15 and 105, while left and right keep
  // to U. The bar below moves along, 105 + 12 = 117, and is still 25 high.
  EXPECT_EQ(g.logo, (RECT{10, 15, 200, 105}));
  EXPECT_EQ(g.section1Bar, (RECT{10, 117, 1275, 142}));
  // Halfway between 10 and 1275 is 642.5, cut to a whole unit.
  EXPECT_EQ(g.mid, 642);
}

TEST_F(FirstPage, SectionOneStandsWhereTheFormHasIt) {
  SetPerson(doc.m_Borrower, "B");
  Print();

  const auto* bar = FindRect(dc, {10, 82, 850, 107});
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->brush.lbColor, RGB(0, 0, 0));
  EXPECT_FALSE(bar->hollow());
  const auto* left = dc.FindText("SECTION 1a: INDIVIDUAL INFORMATION");
  const auto* right = dc.FindText("SECTION 1b: SPOUSE INFORMATION");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->rect, (RECT{10, 82, 430, 107}));
  EXPECT_EQ(right->rect, (RECT{430, 82, 850, 107}));
  // White letters on the black bar. TRANSPARENT keeps the text from painting a background of its
  // own over it.
  EXPECT_EQ(left->color, kWhite);
  EXPECT_EQ(left->bkMode, TRANSPARENT);
  EXPECT_EQ(left->format, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

  // Left edge, right edge and middle of the box, from the bar's lower edge down to depth.
  for (int x : {12, 847, 430}) EXPECT_NE(FindLine(dc, {x, 107}, {x, 315}), nullptr) << x;
  EXPECT_NE(FindLine(dc, {12, 315}, {847, 315}), nullptr);

  const auto* heading = dc.FindText("Borrower");
  ASSERT_NE(heading, nullptr);
  // Each half of the box holds two columns of 210 units with a margin of 12 on the left: 10 to 220
  // gives 22 to 220, and 220 to 430 gives 232 to 430.
  EXPECT_EQ(heading->rect, (RECT{22, 119, 220, 144}));
  EXPECT_EQ(heading->font.lfUnderline, 1);
  EXPECT_EQ(heading->font.lfItalic, 1);
  EXPECT_EQ(heading->font.lfWeight, FW_BOLD);
  // Just one, the borrower's: the spouse has no name here, so the spouse's columns are left out.
  const auto employment = dc.FindTexts("Employment");
  ASSERT_EQ(employment.size(), 1u);
  EXPECT_EQ(employment[0]->rect, (RECT{232, 119, 430, 144}));

  const auto* block = FindOnly({22, 144, 220, 303});
  ASSERT_NE(block, nullptr);
  // DT_NOPREFIX prints an ampersand in a name or employer as it is, instead of underlining the
  // next letter.
  EXPECT_EQ(block->format, DT_WORDBREAK | DT_NOPREFIX);
  // 10 points at 100 units per inch: 10 x 100 / 72 = 13.9, rounded to 14. The minus sign asks for
  // the em height rather than the cell height.
  EXPECT_EQ(block->font.lfHeight, -14);
  EXPECT_TRUE(block->clipped);
  EXPECT_NE(FindOnly({232, 144, 430, 303}), nullptr);

  // FindTexts matches a part of the text; the whole sentence is compared next.
  const auto joint = dc.FindTexts("joint credit or joint guaranty, please intial here");
  ASSERT_EQ(joint.size(), 1u);
  EXPECT_EQ(joint[0]->text,
            "If you intend to apply for joint credit or joint guaranty, please intial here "
            "_______  _______.");
  EXPECT_EQ(joint[0]->rect, (RECT{10, 315, 850, 357}));
  EXPECT_EQ(joint[0]->font.lfWeight, FW_BOLD);
  EXPECT_NE(FindRect(dc, {10, 315, 850, 357}), nullptr);
  EXPECT_NE(FindRect(dc, {10, 357, 850, 382}), nullptr);
}

TEST_F(FirstPage, BorrowerBlockShowsDependentsAndEmailOnlyTogether) {
  struct Case {
    int dependents;
    const char* tail;
    bool email;
  };
  // The address is set in all three cases, but 0 and -1 both count as no dependents and so
  // suppress the e-mail line too.
  const Case cases[] = {
      {0, "\nMarried", false},
      {-1, "\nMarried", false},
      {2, "\nMarried  2 Dependent(s)", true},
  };
  for (const Case& c : cases) {
    SetPerson(doc.m_Borrower, "B");
    SetFieldText(doc.m_szMaritalStatus, "Married");
    doc.m_strEmail = "b@example.org";
    doc.m_nDependents = c.dependents;
    dc.Clear();
    Print();
    const auto* block = FindOnly({22, 144, 220, 303});
    ASSERT_NE(block, nullptr) << c.dependents;
    // The blank line counts and the dependents share the line of the marital status, so the block
    // has nine lines in every case.
    EXPECT_EQ(block->text, std::string("B Name\nB Street\nSpringfield, IL 62701\n217/555-0100\n\n"
                                       "DOB: 1/2/1960\nSSN: 123-45-6789\nDLN: D123") +
                               c.tail)
        << c.dependents;
    const auto email = dc.FindTexts("EMail:");
    ASSERT_EQ(email.size(), c.email ? 1u : 0u) << c.dependents;
    if (!c.email) continue;
    // On the line below the block's nine lines of 14 units, in the block's font.
    EXPECT_EQ(email[0]->text, "EMail: b@example.org");
    // 144 + 9 x 14 = 270. The bottom stays that of the block, which leaves 33 units for the
    // address.
    EXPECT_EQ(email[0]->rect, (RECT{22, 270, 220, 303}));
    EXPECT_EQ(email[0]->format, DT_WORDBREAK | DT_NOPREFIX);
    EXPECT_EQ(email[0]->font.lfHeight, -14);
  }
}

TEST_F(FirstPage, TheEmailLineShrinksToItsWidthAndNoOtherLineMoves) {
  // The column is 198 units wide; a character is half its font's em: 7 units
  // at 10 points, 6.5 at 9, 5.5 at 8, 5 at 7 and 4 at 6.
  struct Case {
    std::size_t length;  // of the address, after the 7 characters of "EMail: "
    // Points x 100 / 72, rounded: 9 points give 12.5 and so -13, 7 give -10, 6 give -8.
    int lfHeight;        // of the e-mail line
    bool wrapped;
  };
  const Case cases[] = {
      {21, -14, false},  // 196 units at 10 points
      {22, -13, false},  // 203 at 10, 188.5 at 9
      {30, -10, false},  // 203.5 at 8, 185 at 7
      {32, -10, false},  // 195 at 7
      {33, -8, false},   // 200 at 7, 160 at 6
      {60, -8, true},    // too long even at 6 points: wrapped there, not shortened
  };
  for (const Case& c : cases) {
    SetPerson(doc.m_Borrower, "B");
    SetFieldText(doc.m_szMaritalStatus, "Married");
    doc.m_nDependents = 1;
    // "@example.com" is 12 characters long. A length below 12 would wrap round, as the type is
    // unsigned, and ask for an enormous string.
    doc.m_strEmail = std::string(c.length - 12, 'a') + "@example.com";
    dc.Clear();
    Print();
    const auto* block = FindOnly({22, 144, 220, 303});
    ASSERT_NE(block, nullptr) << c.length;
    // The block keeps its nine lines and its font whatever the address needs, which is why the
    // e-mail line can start at 270 each time.
    EXPECT_EQ(block->lines.size(), 9u) << c.length;
    EXPECT_EQ(block->font.lfHeight, -14) << c.length;
    const auto email = dc.FindTexts("EMail: ");
    ASSERT_EQ(email.size(), 1u) << c.length;
    EXPECT_EQ(email[0]->text, "EMail: " + doc.m_strEmail) << c.length;
    EXPECT_EQ(email[0]->rect, (RECT{22, 270, 220, 303})) << c.length;
    EXPECT_EQ(email[0]->font.lfHeight, c.lfHeight) << c.length;
    EXPECT_EQ(email[0]->lines.size() > 1, c.wrapped) << c.length;
    // At 6 points the 60-character address alone takes 240 units, so it has to be broken within
    // itself, not just after "EMail:".
    for (const LayoutLine& line : email[0]->lines) EXPECT_LE(line.width, 198) << c.length;
  }
}

TEST_F(FirstPage, EmploymentBlockEndsWithTheExecutorOrNoWill) {
  SetPerson(doc.m_Borrower, "B");
  for (int will : {0, 1}) {
    // The executor's name is filled in both times; the flag alone decides whether it prints.
    doc.m_Borrower.bHasWill = will;
    dc.Clear();
    Print();
    const auto* block = FindOnly({232, 144, 430, 303});
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->text, std::string("B Position\nB Employer, 1 Main St\n217/555-0199\n\n") +
                               (will ? "Executor of Will:\nB Executor" : "No Will"));
  }
}

TEST_F(FirstPage, SpouseColumnsNeedANameOfTwoCharactersOrMore) {
  struct Case {
    const char* name;
    bool columns;
  };
  // A single character counts as no name, so "J" and "Jo" mark the two sides of the limit.
  const Case cases[] = {{"", false}, {"J", false}, {"Jo", true}, {"Jane Doe", true}};
  for (const Case& c : cases) {
    SetPerson(doc.m_Spouse, "S");
    SetFieldText(doc.m_Spouse.szName, c.name);
    doc.m_Spouse.bHasWill = 0;
    dc.Clear();
    Print();
    // Title and right edge belong to the form itself and print with or without a spouse.
    EXPECT_NE(dc.FindText("SECTION 1b: SPOUSE INFORMATION"), nullptr) << c.name;
    EXPECT_NE(FindLine(dc, {847, 107}, {847, 315}), nullptr) << c.name;
    const auto* spouse = dc.FindText("Spouse");
    EXPECT_EQ(spouse != nullptr, c.columns) << c.name;
    // The borrower is not filled in here, yet the borrower's heading still counts: those columns
    // do not depend on a name.
    EXPECT_EQ(dc.FindTexts("Employment").size(), c.columns ? 2u : 1u) << c.name;
    if (!c.columns) continue;
    // The spouse's columns are the borrower's moved right by 420, the width of half the box: 22
    // becomes 442 and 232 becomes 652.
    EXPECT_EQ(spouse->rect, (RECT{442, 119, 640, 144}));
    const auto* block = FindOnly({442, 144, 640, 303});
    ASSERT_NE(block, nullptr);
    // No marital status, dependents or e-mail for the spouse.
    EXPECT_EQ(block->text, std::string(c.name) +
                               "\nS Street\nSpringfield, IL 62701\n217/555-0100\n\n"
                               "DOB: 1/2/1960\nSSN: 123-45-6789\nDLN: D123");
    const auto* job = FindOnly({652, 144, 850, 303});
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->text, "S Position\nS Employer, 1 Main St\n217/555-0199\n\nNo Will");
  }
}

TEST_F(FirstPage, TitleAndPageLineAtTheTopRight) {
  doc.m_AsOfDate = {3, 15, 2006};
  Print(6);
  // The two blanks at the end are part of the drawn text, here and in the page line, and the
  // look-up needs them.
  const auto* title = dc.FindText("Personal Financial Statement  ");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->rect, (RECT{425, 10, 850, 35}));
  EXPECT_EQ(title->format, DT_RIGHT);
  EXPECT_EQ(title->font.lfHeight, -25);
  EXPECT_EQ(title->font.lfWeight, FW_BOLD);
  EXPECT_EQ(title->font.lfItalic, 1);
  const auto* line = dc.FindText("Page 1 of 6 - Current as of 3/15/2006  ");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->rect, (RECT{425, 35, 850, 60}));
  EXPECT_EQ(line->format, DT_RIGHT);
  EXPECT_EQ(line->font.lfHeight, -19);
  EXPECT_EQ(line->font.lfItalic, 1);
}

TEST_F(FirstPage, LongFieldsAreClippedByTheirBoxNotShortened) {
  // At 7 units a character this is 1043 units without a space, over five times the width of the
  // column.
  const std::string employer(149, 'E');
  SetFieldText(doc.m_Borrower.szEmployer, employer);
  Print();
  const auto* block = FindOnly({232, 144, 430, 303});
  ASSERT_NE(block, nullptr);
  EXPECT_NE(block->text.find(employer), std::string::npos);
  EXPECT_TRUE(block->clipped);
}

TEST_F(FirstPage, StepsComeInOrderAndLeaveTheDcAsTheyFoundIt) {
  Print();
  // Empty means that settings changed while drawing were put back, so whatever is drawn next on
  // this DC inherits none of them.
  EXPECT_EQ(dc.StateChanges(), "");
  // One text for each step, from the top of the page down. The scratch folder holds no bank files,
  // so the program's name stands at the logo's place.
  const char* order[] = {"Wortholio", "Personal Financial Statement  ",
                         "SECTION 1a: INDIVIDUAL INFORMATION", "SECTION 2: BALANCE SHEET",
                         "SIGNATURE (Borrower)"};
  // Below any index, so that a text recorded first, at 0, still passes.
  std::ptrdiff_t last = -1;
  for (const char* text : order) {
    const auto* t = dc.FindText(text);
    ASSERT_NE(t, nullptr) << text;
    // FindText points into dc.texts, so the distance from its start is the text's place in drawing
    // order.
    const std::ptrdiff_t at = t - dc.texts.data();
    EXPECT_GT(at, last) << text;
    last = at;
  }
}

TEST_F(FirstPage, NothingIsDrawnWithoutADocument) {
  // Layout alone works without a document, as the geometry tests show; printing has to stop before
  // its first text or line, the empty form included.
  PrintFirstPage(&dc, MakePageContext(kPage, nullptr, 5));
  EXPECT_TRUE(dc.texts.empty());
  EXPECT_TRUE(dc.lines.empty());
}

}  // namespace
