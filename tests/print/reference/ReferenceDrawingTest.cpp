// Reference drawings: whole print jobs on the recording DC, listed one drawing
// operation a line, compared with the listings kept beside this file. A change
// to any page shows as a readable diff of its listing. To accept a change on
// purpose, run scripts/update-references (WORTHO_UPDATE_REFERENCES=1 makes the
// test write the listings instead of comparing).
//
// The statements are built here with a fixed clock and as-of date; the bank's
// files and the questions are the ones in resources/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "document/WortholioDoc.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RecordingDC.h"
#include "print/BankLogo.h"
#include "print/PagePrinters.h"
#include "print/StatementPrintJob.h"
#include "tests/support/FakeServices.h"
#include "tests/support/FisFixtures.h"
#include "tests/support/Statements.h"
#include "tests/support/TempFolder.h"

namespace {

// ---- the listing

std::string Quoted(const std::string& text) {
  // Writes a text as one quoted line of plain ASCII, since the listings are compared line by line
  // and a raw line break would split an operation in two.
  std::string out = "\"";
  // Read as unsigned, because a plain char may be negative from 0x80 up and would then print more
  // than two hex digits.
  for (unsigned char c : text) {
    // Escaping the quote and the backslash keeps the end of the text, and the escapes themselves,
    // unambiguous.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c >= 0x7F) {
      // Room for the backslash, the x, two digits and the terminating zero.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string Box(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

std::string Colour(COLORREF c) {
  // The hash sign, six digits and the terminating zero fill the eight bytes. Red is written first,
  // although a COLORREF holds it in its lowest byte.
  char s[8];
  std::snprintf(s, sizeof s, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return s;
}

// A solid style is named; another style is given by its number, so a change of style shows either
// way.
std::string Pen(const LOGPEN& p) {
  return "pen " + (p.lopnStyle == PS_SOLID ? std::string("solid") : std::to_string(p.lopnStyle)) +
         " " + std::to_string(p.lopnWidth) + " " + Colour(p.lopnColor);
}

std::string Brush(const LOGBRUSH& b) {
  // A null brush paints nothing, so its colour is left out and cannot cause a difference.
  if (b.lbStyle == BS_NULL) return "brush null";
  return "brush " + (b.lbStyle == BS_SOLID ? std::string("solid") : std::to_string(b.lbStyle)) +
         " " + Colour(b.lbColor);
}

// Face and height always; the rest only where it differs from the default.
std::string Font(const LOGFONT& f) {
  std::string s = "font " + Quoted(f.lfFaceName) + " " + std::to_string(f.lfHeight);
  if (f.lfWidth != 0) s += " width" + std::to_string(f.lfWidth);
  // The weight is written whatever its value, unlike the attributes around it.
  s += " w" + std::to_string(f.lfWeight);
  if (f.lfItalic) s += " italic";
  if (f.lfUnderline) s += " underline";
  if (f.lfStrikeOut) s += " strikeout";
  if (f.lfEscapement != 0) s += " esc" + std::to_string(f.lfEscapement);
  if (f.lfOrientation != 0) s += " orient" + std::to_string(f.lfOrientation);
  return s;
}

std::string Format(UINT format) {
  static const std::pair<UINT, const char*> kNames[] = {
      {DT_CENTER, "CENTER"}, {DT_RIGHT, "RIGHT"},         {DT_VCENTER, "VCENTER"},
      {DT_BOTTOM, "BOTTOM"}, {DT_WORDBREAK, "WORDBREAK"}, {DT_SINGLELINE, "SINGLELINE"},
      {DT_NOCLIP, "NOCLIP"}, {DT_CALCRECT, "CALCRECT"},   {DT_NOPREFIX, "NOPREFIX"}};
  std::string s;
  // Each flag found is named and then cleared, so what is left in format afterwards is exactly the
  // bits without a name. DT_WORDBREAK with DT_EXPANDTABS gives WORDBREAK|0x40.
  for (const auto& [flag, name] : kNames) {
    if ((format & flag) == 0) continue;
    s += (s.empty() ? "" : "|") + std::string(name);
    format &= ~flag;
  }
  if (format != 0) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%X", format);
    s += (s.empty() ? "" : "|") + std::string(hex);
  }
  // DT_TOP and DT_LEFT are both zero and cannot be tested as bits, so they are written when no
  // other flag was set.
  return s.empty() ? "TOP|LEFT" : s;
}

// FNV-1a of the decoded pixels: a changed logo shows without listing it.
std::string PixelHash(const DibImage& image) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint32_t px : image.pixels)
    for (int i = 0; i < 4; ++i) {
      // Takes the four bytes of a pixel from the lowest up by shifting, so the result does not
      // depend on the machine's byte order. The image's size is not part of the hash; the bitmap
      // line lists it.
      h ^= (px >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  char s[20];
  std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h));
  return s;
}

std::string TextOp(const CRecordingDC::Text& t) {
  std::string s;
  // DrawText works within a rectangle and by its flags, so both are listed; for TextOut the
  // starting point is enough.
  if (t.drawText) {
    s = "drawtext " + Box(t.rect) + " " + Format(t.format);
  } else {
    s = "textout " + std::to_string(t.rect.left) + "," + std::to_string(t.rect.top);
  }
  s += " " + Font(t.font) + " " + Colour(t.color) +
       (t.bkMode == TRANSPARENT ? " transparent " : " opaque ") + Quoted(t.text);
  // Where DrawText put each line: what its layout decided.
  if (t.drawText) {
    for (const LayoutLine& line : t.lines) {
      s += "\n  at " + std::to_string(line.x) + "," + std::to_string(line.y) + " width " +
           std::to_string(line.width);
      // A single line equal to the whole text is not repeated; the text is written again when the
      // layout split or changed it.
      if (line.text != t.text || t.lines.size() > 1) s += " " + Quoted(line.text);
      for (int u : line.underlined) s += " underline@" + std::to_string(u);
    }
  }
  return s;
}

// Everything recorded, page by page, in drawing order.
std::string Listing(const CRecordingDC& dc, const std::string& title) {
  // The recorder keeps lines, rectangles, texts and bitmaps in separate lists. Each becomes an Op
  // with its page and order, so that one sort can put them back in the sequence in which they were
  // drawn.
  struct Op {
    int page;
    int order;
    std::string text;
  };
  std::vector<Op> ops;
  for (const auto& l : dc.lines)
    ops.push_back({l.page, l.order,
                   "line " + std::to_string(l.from.x) + "," + std::to_string(l.from.y) + " " +
                       std::to_string(l.to.x) + "," + std::to_string(l.to.y) + " " + Pen(l.pen)});
  for (const auto& r : dc.rects)
    ops.push_back(
        {r.page, r.order, "rect " + Box(r.rect) + " " + Pen(r.pen) + " " + Brush(r.brush)});
  for (const auto& t : dc.texts) ops.push_back({t.page, t.order, TextOp(t)});
  for (const auto& b : dc.bitmaps)
    ops.push_back({b.page, b.order,
                   "bitmap " + Box(b.dest) + " from " + Box(b.src) + " of " +
                       std::to_string(b.image.width) + "x" + std::to_string(b.image.height) +
                       " pixels " + PixelHash(b.image) + " mode " + std::to_string(b.stretchMode)});
  std::sort(ops.begin(), ops.end(), [](const Op& a, const Op& b) {
    return std::tie(a.page, a.order) < std::tie(b.page, b.order);
  });

  std::string out = "# " + title + "\n# document " + Quoted(dc.docName) + ", " +
                    std::to_string(dc.startPages) + " pages\n";
  // Differs from the pages recorded, so the first operation writes a page heading. A page on which
  // nothing was drawn gets none.
  int page = -1;
  for (const Op& op : ops) {
    if (op.page != page) {
      page = op.page;
      out += "page " + std::to_string(page) + "\n";
    }
    out += op.text + "\n";
  }
  // Misuses noted by the recorder join the listing, so a new one fails the comparison even if the
  // drawing looks the same.
  if (!dc.misuses.empty()) {
    out += "misuses\n";
    for (const std::string& m : dc.misuses) out += m + "\n";
  }
  return out;
}

// ---- comparing

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the line ends, so a text gives the same lines with or without a final newline,
  // and an empty text gives none.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Empty when equal; otherwise the first differing lines with their numbers.
std::string FirstDifferences(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected), got = Lines(actual);
  std::size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  // Both sides ran out together, so they are equal. If one is just longer, i stops at the end of
  // the shorter and the extra lines are reported.
  if (i == want.size() && i == got.size()) return "";
  std::string out = "first difference at line " + std::to_string(i + 1) + " (reference " +
                    std::to_string(want.size()) + " lines, drawn " + std::to_string(got.size()) +
                    ")\n";
  // The differing run ends where the common tail begins.
  std::size_t tail = 0;
  // The tail is limited to what lies after i, so it cannot overlap the common head. With a b c d
  // against a x c d, i is 1 and the tail is 2, which leaves b against x.
  while (tail < want.size() - i && tail < got.size() - i &&
         want[want.size() - 1 - tail] == got[got.size() - 1 - tail])
    ++tail;
  // Context before, then up to eight lines of each side of the run.
  for (std::size_t k = i >= 2 ? i - 2 : 0; k < i; ++k) out += "   " + want[k] + "\n";
  // Stops at the common tail or after eight lines. For a line that was only inserted this side
  // prints nothing, and the new line shows with a plus.
  for (std::size_t k = i; k < want.size() - tail && k < i + 8; ++k) out += " - " + want[k] + "\n";
  for (std::size_t k = i; k < got.size() - tail && k < i + 8; ++k) out += " + " + got[k] + "\n";
  return out;
}

// found tells a file that cannot be opened from an empty one, as both return an empty text. Binary
// mode keeps the line ends as they are stored.
std::string ReadFile(const std::string& path, bool& found) {
  std::ifstream in(path, std::ios::binary);
  found = static_cast<bool>(in);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- the statements

constexpr AsOfDate kAsOf{12, 31, 2025};

void Typical(CWortholioDoc& doc) {
  TempFolder folder;
  // The statement goes through a real file and OpenDocumentFile, so this reference covers reading
  // a statement as well as printing it.
  const std::string path = folder.Write("typical.fis", TypicalImage()->Encode());
  // A failed ASSERT returns from this function only, which is why the fill functions return void.
  ASSERT_TRUE(doc.OpenDocumentFile(path));
  doc.m_nPrintPurpose = PURPOSE_ANNUAL_REPORTING;
}

void EveryScheduleFull(CWortholioDoc& doc) {
  statements::AnswerRequired(doc);
  SetFieldText(doc.m_Borrower.szName, "Ann Smith");
  SetFieldText(doc.m_Spouse.szName, "Bob Smith");
  statements::EverySchedule(doc);
  statements::AddRealEstate(doc, 3);
  statements::AddContingentRealEstate(doc, 2);
  doc.m_nPrintPurpose = PURPOSE_COMMERCIAL_LOAN;
}

void TwoHundredProperties(CWortholioDoc& doc) {
  statements::AnswerRequired(doc);
  SetFieldText(doc.m_Borrower.szName, "Ann Smith");
  // At six properties a page, 33 pages hold 198; the last two share the 34th with the totals.
  statements::AddWrappingRealEstate(doc, 200);
  doc.m_nPrintPurpose = PURPOSE_SBA_LOAN;
}

// A listing's file name, the title used as document name and heading, and the function that fills
// the statement.
struct Reference {
  const char* file;
  const char* title;
  std::function<void(CWortholioDoc&)> fill;  // none: the blank statement
};

void PrintTo(const Reference& ref, std::ostream* os) { *os << ref.file; }

// Prints the reference statement on dc as the print loop would.
void PrintReference(const Reference& ref, CRecordingDC& dc) {
  FakeServices services;
  // With no fill function there is no document and no job: the blank statement is printed straight
  // from the bank's files in the program folder.
  if (!ref.fill) {
    PrintBlankStatement(&dc, BankFilesIn(GetProgramFolder()));
  } else {
    CWortholioDoc doc;
    services.activeDocument = &doc;
    ref.fill(doc);
    // Set after the fill, so a date that came with the statement is replaced and the listing does
    // not change from day to day.
    doc.m_AsOfDate = kAsOf;
    CStatementPrintJob job(&doc);
    // The pages are planned before StartDoc, and the loop then prints each page of that plan
    // between StartPage and EndPage.
    const int pages = job.PaginateStatement();
    DOCINFO info;
    info.lpszDocName = ref.title;
    dc.StartDoc(&info);
    for (int page = 1; page <= pages; ++page) {
      dc.StartPage();
      EXPECT_TRUE(job.PrintPage(page, &dc)) << "page " << page;
      dc.EndPage();
    }
    dc.EndDoc();
    // doc ends with this block while services lives on, so the pointer is cleared first.
    services.activeDocument = nullptr;
  }
  // Printing must not raise a message: each one the fake services caught becomes a test failure
  // with its text.
  for (const auto& m : services.messages) ADD_FAILURE() << "message: " << m.text;
}

std::string PrintToListing(const Reference& ref) {
  CRecordingDC dc;
  PrintReference(ref, dc);
  return Listing(dc, ref.title);
}

// ---- the printable area

struct Paper {
  const char* name;
  int width, height;  // the printable area at 1200 units per inch
};

// Where a drawing operation puts ink, or nothing for an empty text.
std::vector<RECT> Ink(const CRecordingDC::Text& t) {
  std::vector<RECT> ink;
  // The rectangle given to DrawText is the space it may use, not what it covers, so the ink is
  // taken from the laid-out lines and the height of the font.
  if (t.drawText) {
    const int h = CRecordingDC::MetricsFor(t.font.lfHeight).height;
    for (const LayoutLine& l : t.lines)
      if (l.width > 0) ink.push_back({l.x, l.y, l.x + l.width, l.y + h});
    return ink;
  }
  // For TextOut the recorded rectangle is the size of the unturned text at its starting point.
  const int w = t.rect.right - t.rect.left, h = t.rect.bottom - t.rect.top;
  if (w <= 0) return ink;
  // A quarter turn reads up the sheet from its starting point.
  if (t.font.lfEscapement == 900)
    ink.push_back({t.rect.left, t.rect.top - w, t.rect.left + h, t.rect.top});
  else
    ink.push_back(t.rect);
  return ink;
}

// Right and bottom may equal the size of the area, because those edges of a rectangle lie just
// past its last unit.
bool Inside(const RECT& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

// What leaves the printable area, and the texts that run out of the cell
// that clips them; one line each, at most a few.
std::string Outside(const CRecordingDC& dc, int width, int height) {
  std::string out;
  int n = 0;
  // Counts every finding but writes out only the first eight; the rest appear as a number at the
  // end, so one misplaced page does not flood the message.
  auto note = [&](int page, const std::string& what) {
    if (++n <= 8) out += "page " + std::to_string(page) + ": " + what + "\n";
  };
  for (const auto& l : dc.lines)
    if (!Inside({std::min(l.from.x, l.to.x), std::min(l.from.y, l.to.y), std::max(l.from.x, l.to.x),
                 std::max(l.from.y, l.to.y)},
                width, height))
      note(l.page, "line " + Box({l.from.x, l.from.y, l.to.x, l.to.y}));
  for (const auto& r : dc.rects)
    if (!Inside(r.rect, width, height)) note(r.page, "rect " + Box(r.rect));
  for (const auto& b : dc.bitmaps)
    if (!Inside(b.dest, width, height)) note(b.page, "bitmap " + Box(b.dest));
  for (const auto& t : dc.texts)
    for (const RECT& ink : Ink(t)) {
      // Leaving the paper is tested first, so a piece of ink is reported once. The cell is checked
      // only for texts that are clipped, and only across, from left to right.
      if (!Inside(ink, width, height))
        note(t.page, "text " + Box(ink) + " " + Quoted(t.text));
      else if (t.drawText && t.clipped && (ink.left < t.rect.left || ink.right > t.rect.right))
        note(t.page, "text cut at its cell " + Box(t.rect) + " " + Quoted(t.text));
    }
  if (n > 8) out += "and " + std::to_string(n - 8) + " more\n";
  return out;
}

class ReferenceDrawing : public testing::TestWithParam<Reference> {
 protected:
  // Points the program at the resources in the source tree, where the bank's files and the
  // questions are read from, so the folder the test runs in does not matter.
  void SetUp() override { SetProgramFolderForTesting(WORTHO_SOURCE_DIR "/resources/"); }
  void TearDown() override { SetProgramFolderForTesting(""); }
};

TEST_P(ReferenceDrawing, MatchesItsListing) {
  const Reference& ref = GetParam();
  const std::string path = std::string(WORTHO_REFERENCE_DIR "/") + ref.file;
  const std::string drawn = PrintToListing(ref);
  // Only the first character is looked at, so a value starting with 1 switches to writing. The
  // test then returns without comparing anything.
  if (const char* update = std::getenv("WORTHO_UPDATE_REFERENCES"); update && *update == '1') {
    // Binary mode keeps the newlines as they are, which matches how ReadFile reads them back.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << drawn;
    ASSERT_TRUE(out.good()) << "cannot write " << path;
    std::printf("wrote %s\n", path.c_str());
    return;
  }
  bool found = false;
  const std::string expected = ReadFile(path, found);
  // Without this stop, a listing that cannot be opened would be compared as an empty one and
  // reported as a long difference.
  ASSERT_TRUE(found) << path << " is missing: run scripts/update-references";
  const std::string diff = FirstDifferences(expected, drawn);
  EXPECT_TRUE(diff.empty()) << ref.file << ": the drawing differs from its reference\n"
                            << diff << "If the change is meant, run scripts/update-references.";
}

// Whatever paper the printer has, the whole statement stays on it: a printable
// area narrower than the Letter layout needs (A4) gets the page scaled down.
TEST_P(ReferenceDrawing, EveryItemIsInsideThePrintableAreaOfA4AndLetter) {
  const Reference& ref = GetParam();
  for (const Paper& paper : {Paper{"Letter", 9866, 12866}, Paper{"A4", 9587, 13697}}) {
    SCOPED_TRACE(paper.name);
    // A fresh recorder for each paper, so operations from the first do not count against the
    // limits of the second.
    CRecordingDC dc;
    dc.SetDeviceCaps(HORZRES, paper.width);
    dc.SetDeviceCaps(VERTRES, paper.height);
    dc.SetDeviceCaps(LOGPIXELSX, 1200);
    dc.SetDeviceCaps(LOGPIXELSY, 1200);
    PrintReference(ref, dc);
    // An empty drawing would have nothing outside the area and pass, so a fair number of texts is
    // required first.
    ASSERT_GT(dc.texts.size(), 100u);
    EXPECT_EQ(Outside(dc, paper.width, paper.height), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ReferenceDrawing,
    testing::Values(Reference{"typical.txt", "Typical statement", Typical},
                    Reference{"every-schedule.txt", "Every schedule full", EveryScheduleFull},
                    Reference{"real-estate-200.txt", "200 properties", TwoHundredProperties},
                    Reference{"blank.txt", "Blank statement", {}}),
    [](const testing::TestParamInfo<Reference>& info) {
      // Test names may hold only letters, digits and underscores, so the extension is cut and
      // hyphens are replaced: real-estate-200.txt becomes real_estate_200.
      std::string name = info.param.file;
      name = name.substr(0, name.find('.'));
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

}  // namespace
