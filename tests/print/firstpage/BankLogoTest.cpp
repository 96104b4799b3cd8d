// The bank's logo, name and legal text, read from a scratch program folder and
// drawn on the recording DC at U = Ux = 100.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>

#include "PageFixture.h"
#include "document/WortholioDoc.h"
#include "print/BankLogo.h"
#include "print/DocumentPrinting.h"
#include "print/PageContext.h"
#include "print/SignatureBlock.h"
#include "print/StatementPrintJob.h"
#include "tests/support/FakeServices.h"

namespace {

// Room for 190 by 60 units here and for 290 by 90 in the blank page's box; the expected sizes
// below follow from these.
constexpr RECT kFilledLogoBox{10, 10, 200, 70};
constexpr RECT kBlankLogoBox{15, 15, 305, 105};

// The logo in box as the first page of a new run with the bank files of
// folder draws it, at U = 100.
void DrawBankLogo(CRecordingDC& dc, const std::string& folder, RECT box, bool blank = false) {
  // A new reader on each call, so a test can rewrite the files and see the change in its next
  // drawing. The page only points to it, so it has to live until the drawing is done.
  CBankLogoRead bank(BankFilesIn(folder));
  PageContext page = MakePageContext({0, 0, 850, 1100});
  page.bank = &bank;
  if (blank)
    DrawBlankLogo(&dc, page, box);
  else
    DrawLogo(&dc, page, box);
}

class BankFiles : public ProgramFolderFixture {
 protected:
  void WriteLogo(const BmpSpec& spec) { Write("Banklogo.bmp", MakeBmp(spec)); }
  // The bank name drawn in the box, or null when a bitmap was drawn instead.
  const CRecordingDC::Text* NameText() const {
    // Also null when there are several texts, so a test that gets a name knows it is the only text
    // on the DC.
    return dc.texts.size() == 1 ? &dc.texts.front() : nullptr;
  }

  CRecordingDC dc;
};

TEST_F(BankFiles, LogoKeepsItsProportionsInTheBox) {
  struct Case {
    const char* what;
    BmpSpec spec;
    RECT dest;
  };
  // The smaller of the two scales counts, and the logo stays at the box's top left. 300 by 100 is
  // limited by the height: 60 / 100 gives 180 by 60, so x runs from 10 to 190. 1000 by 100 is
  // limited by the width: 190 / 1000 gives 190 by 19, so y runs from 10 to 29.
  const Case cases[] = {
      {"three to one", {300, 100}, {10, 10, 190, 70}},
      {"ten to one, limited by the width", {1000, 100}, {10, 10, 200, 29}},
      {"top-down, by the magnitude of its height", {300, -100}, {10, 10, 190, 70}},
      {"core header", {300, 100, 24, true}, {10, 10, 190, 70}},
      {"indexed colours", {300, 100, 8}, {10, 10, 190, 70}},
      {"one bit per pixel, short colour table", {300, 100, 1, false, 1}, {10, 10, 190, 70}},
  };
  for (const Case& c : cases) {
    WriteLogo(c.spec);
    dc.Clear();
    DrawBankLogo(dc, Folder(), kFilledLogoBox);
    ASSERT_EQ(dc.bitmaps.size(), 1u) << c.what;
    EXPECT_TRUE(dc.texts.empty()) << c.what;
    const auto& b = dc.bitmaps.front();
    EXPECT_EQ(b.dest, c.dest) << c.what;
    // The source is the whole bitmap with a positive height, even when the file stores a negative
    // one to mark its rows as top-down.
    EXPECT_EQ(b.src, (RECT{0, 0, c.spec.width, c.spec.height < 0 ? -c.spec.height : c.spec.height}))
        << c.what;
    EXPECT_EQ(b.image.topDown, c.spec.height < 0) << c.what;
    EXPECT_EQ(b.stretchMode, COLORONCOLOR) << c.what;
    EXPECT_EQ(dc.StateChanges(), "") << c.what;
  }
}

TEST_F(BankFiles, BlankPageFitsTheLogoIntoItsLargerBox) {
  WriteLogo({300, 100});
  DrawBankLogo(dc, Folder(), kBlankLogoBox, true);
  ASSERT_EQ(dc.bitmaps.size(), 1u);
  // The height limits here too: 90 / 100 makes 300 by 100 into 270 by 90, and 15 + 270 = 285.
  EXPECT_EQ(dc.bitmaps.front().dest, (RECT{15, 15, 285, 105}));
}

TEST_F(BankFiles, BankNameStandsInForALogoThatCannotBeDrawn) {
  Write("BankName.txt", "Tallowmere Savings Bank");
  // No logo file at all.
  DrawBankLogo(dc, Folder(), kFilledLogoBox);
  const auto* name = NameText();
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(dc.bitmaps.empty());
  EXPECT_EQ(name->text, "Tallowmere Savings Bank");
  // 18 points at 100 units an inch: 18 * 100 / 72 = 25.
  EXPECT_EQ(name->font.lfHeight, -25);
  EXPECT_EQ(name->font.lfWeight, FW_BOLD);
  EXPECT_EQ(name->format, DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
  EXPECT_EQ(name->rect.left, 10);
  EXPECT_EQ(name->rect.right, 200);
  // Equal gaps above and below: the name is centred in the height of the box as well.
  EXPECT_EQ(name->rect.top - 10, 70 - name->rect.bottom);
  EXPECT_TRUE(dc.rects.empty());
}

TEST_F(BankFiles, DevicesThatCannotStretchBitmapsGetTheName) {
  WriteLogo({300, 100});
  struct Case {
    int caps;
    bool filled, blank;
  };
  // The filled page needs only RC_STRETCHDIB, while the blank page needs RC_BITBLT as well. The
  // second case is the one that tells them apart.
  const Case cases[] = {{RC_BITBLT | RC_STRETCHDIB, true, true},
                        {RC_STRETCHDIB, true, false},
                        {RC_BITBLT, false, false},
                        {0, false, false}};
  for (const Case& c : cases) {
    for (bool blank : {false, true}) {
      dc.Clear();
      dc.SetDeviceCaps(RASTERCAPS, c.caps);
      if (blank)
        DrawBankLogo(dc, Folder(), kBlankLogoBox, true);
      else
        DrawBankLogo(dc, Folder(), kFilledLogoBox);
      // Either the bitmap or the name is drawn, so the two counts are each other's opposite.
      EXPECT_EQ(dc.bitmaps.size(), (blank ? c.blank : c.filled) ? 1u : 0u)
          << c.caps << (blank ? " blank" : " filled");
      EXPECT_EQ(dc.texts.size(), (blank ? c.blank : c.filled) ? 0u : 1u) << c.caps;
    }
  }
}

TEST_F(BankFiles, MalformedLogoFilesPrintTheBankName) {
  using Spoil = std::function<void(std::vector<std::uint8_t>&)>;
  struct Case {
    const char* what;
    BmpSpec spec;
    Spoil spoil;
  };
  // Writes the new length into the size field after a cut. Otherwise the file would already be
  // refused for the mismatch, and the header checks would not be reached.
  auto setSize = [](std::vector<std::uint8_t>& b) {
    PutLE(b, 2, static_cast<std::uint32_t>(b.size()), 4);
  };
  // The offsets are those of the BMP format: 2 file size, 10 start of the pixels, 14 header size,
  // 18 width, 22 height, 28 bit count, 30 compression and 46 colours used. The core header has
  // 2-byte sizes, hence its height at 20. INT_MIN is a case of its own because its magnitude does
  // not fit in an int.
  const Case cases[] = {
      {"no BM", {}, [](auto& b) { b[1] = 'A'; }},
      {"size field not the length", {}, [](auto& b) { PutLE(b, 2, b.size() + 1, 4); }},
      {"only the file header and the header size",
       {},
       [&](auto& b) {
         // 14 bytes of file header and the 4 that give the size of the next header, with nothing
         // after them.
         b.resize(18);
         setSize(b);
       }},
      {"header cut short",
       {},
       [&](auto& b) {
         b.resize(30);
         setSize(b);
       }},
      {"unknown header size", {}, [](auto& b) { PutLE(b, 14, 20, 4); }},
      {"header larger than the file", {}, [](auto& b) { PutLE(b, 14, 4000, 4); }},
      {"width 0", {}, [](auto& b) { PutLE(b, 18, 0, 4); }},
      {"negative width", {}, [](auto& b) { PutLE(b, 18, static_cast<std::uint32_t>(-4), 4); }},
      {"height 0", {}, [](auto& b) { PutLE(b, 22, 0, 4); }},
      {"most negative height",
       {},
       [](auto& b) { PutLE(b, 22, static_cast<std::uint32_t>(INT_MIN), 4); }},
      {"core header, height 0", {4, 2, 24, true}, [](auto& b) { PutLE(b, 20, 0, 2); }},
      {"bit count 7", {}, [](auto& b) { PutLE(b, 28, 7, 2); }},
      {"bit count 16", {}, [](auto& b) { PutLE(b, 28, 16, 2); }},
      {"compressed", {4, 2, 8}, [](auto& b) { PutLE(b, 30, 1, 4); }},
      // Two colours stored; 0 colours used means all 256.
      {"colour table beyond the pixels", {4, 2, 8, false, 2}, [](auto& b) { PutLE(b, 46, 0, 4); }},
      {"pixels beyond the file", {}, [](auto& b) { PutLE(b, 10, b.size() + 8, 4); }},
      {"pixels cut short", {}, [](auto& b) { PutLE(b, 10, b.size() - 4, 4); }},
      {"pixels over the headers", {}, [](auto& b) { PutLE(b, 10, 20, 4); }},
      {"width so large the rows overflow", {}, [](auto& b) { PutLE(b, 18, 0x7FFFFFFF, 4); }},
  };
  Write("BankName.txt", "The Bank");
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = MakeBmp(c.spec);
    c.spoil(bytes);
    Write("Banklogo.bmp", bytes);
    dc.Clear();
    DrawBankLogo(dc, Folder(), kFilledLogoBox);
    EXPECT_TRUE(dc.bitmaps.empty()) << c.what;
    const auto* name = NameText();
    ASSERT_NE(name, nullptr) << c.what;
    EXPECT_EQ(name->text, "The Bank") << c.what;
  }
}

TEST_F(BankFiles, EveryTruncationOfALogoIsRefused) {
  const std::vector<std::uint8_t> whole = MakeBmp({5, 3, 4});
  LogoBitmap bmp;
  ASSERT_TRUE(CheckBitmapFile(whole, bmp));
  EXPECT_EQ(bmp.width, 5);
  EXPECT_EQ(bmp.height, 3);
  // Runs through all lengths from 0 to one byte short of the whole file.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    // Makes the size field agree with the shortened length, so that the refusal has to come from
    // what is missing. Below 6 bytes there is no room for the field.
    if (n >= 6) PutLE(part, 2, static_cast<std::uint32_t>(n), 4);
    EXPECT_FALSE(CheckBitmapFile(part, bmp)) << n << " bytes";
  }
}

TEST_F(BankFiles, LoadBitmapFileTakesOnlyWholeBitmapFiles) {
  EXPECT_FALSE(LoadBitmapFile(Folder() + "missing.bmp"));
  // A path that exists but names a folder.
  EXPECT_FALSE(LoadBitmapFile(Folder()));
  // 17 bytes, and the size field says so (0x11 = 17), so only the shortness is wrong. The explicit
  // length 6 keeps the zero bytes, at which a plain literal would end.
  EXPECT_FALSE(
      LoadBitmapFile(Write("short.bmp", std::string("BM\x11\0\0\0", 6) + std::string(11, '\0'))));
  const std::vector<std::uint8_t> bytes = MakeBmp({});
  const auto loaded = LoadBitmapFile(Write("good.bmp", bytes));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, bytes);
}

TEST_F(BankFiles, ALogoFileAboveTheBoundIsRefusedBeforeItIsRead) {
  // A bitmap that would draw, its size field matching a file just over the
  // bound (sparse: it takes no disk space).
  std::vector<std::uint8_t> bytes = MakeBmp({300, 100});
  const std::uintmax_t huge = kMaxLogoFileBytes + 1;
  PutLE(bytes, 2, static_cast<std::uint32_t>(huge), 4);
  const std::string path = Write("Banklogo.bmp", bytes);
  // Grows the file with zero bytes to one byte over the bound. Header, pixels and size field would
  // all pass, which leaves the bound as the only reason for a refusal.
  std::filesystem::resize_file(path, huge);
  EXPECT_FALSE(LoadBitmapFile(path));
  Write("BankName.txt", "Tallowmere Savings Bank");
  DrawBankLogo(dc, Folder(), kFilledLogoBox);
  EXPECT_TRUE(dc.bitmaps.empty());
  ASSERT_NE(NameText(), nullptr);
  EXPECT_EQ(NameText()->text, "Tallowmere Savings Bank");
}

TEST_F(BankFiles, APrintJobReadsTheLogoOnce) {
  FakeServices services;
  CWortholioDoc doc;
  WriteLogo({300, 100});
  CStatementPrintJob job(&doc);
  job.PaginateStatement();
  // Page 1 drawn twice, as a preview repaints it; the file changes between.
  std::vector<RECT> sources;
  // The first pass draws the 300 by 100 logo and then replaces it with a 100 by 100 one. The
  // second pass would show the new size if the job read the file again.
  for (const BmpSpec& next : {BmpSpec{100, 100}, BmpSpec{100, 100}}) {
    CRecordingDC page;
    ASSERT_TRUE(job.PrintPage(1, &page));
    ASSERT_EQ(page.bitmaps.size(), 1u);
    sources.push_back(page.bitmaps.front().src);
    WriteLogo(next);
  }
  EXPECT_EQ(sources[0], (RECT{0, 0, 300, 100}));
  EXPECT_EQ(sources[1], (RECT{0, 0, 300, 100}));
  // The next job reads the file as it is then.
  CStatementPrintJob next(&doc);
  next.PaginateStatement();
  CRecordingDC page;
  ASSERT_TRUE(next.PrintPage(1, &page));
  ASSERT_EQ(page.bitmaps.size(), 1u);
  EXPECT_EQ(page.bitmaps.front().src, (RECT{0, 0, 100, 100}));
}

TEST_F(BankFiles, BankNameFallsBackAndIsCut) {
  // No name file has been written yet, so the program's own name is returned.
  EXPECT_EQ(ReadBankName(Bank()), "Wortholio");
  Write("BankName.txt", "First Line\r\nSecond Line\r\n");
  // Each CR LF becomes a single LF, and the one at the end is kept.
  EXPECT_EQ(ReadBankName(Bank()), "First Line\nSecond Line\n");
  Write("BankName.txt", std::string(200, 'N'));
  // Longer names are cut to 127 characters.
  EXPECT_EQ(ReadBankName(Bank()), std::string(127, 'N'));
}

TEST_F(BankFiles, TwoLineNameIsCentredAsABlock) {
  Write("BankName.txt", "First Line\r\nSecond Line\r\n");
  DrawBankLogo(dc, Folder(), kFilledLogoBox);
  const auto* name = NameText();
  ASSERT_NE(name, nullptr);
  // The line break at the end of the file does not add a third line, which would push the block
  // upwards.
  ASSERT_EQ(name->lines.size(), 2u);
  EXPECT_EQ(name->lines[0].text, "First Line");
  EXPECT_EQ(name->lines[1].text, "Second Line");
  // 18 pt at U = 100: 12.5 units a character, 25 a line; the box is 60 high.
  EXPECT_EQ(name->lines[0].x, 10 + (190 - 125) / 2);
  // 11 characters take 137.5 units, counted as 138, so this line starts at 36 and the 10-character
  // one above it at 42.
  EXPECT_EQ(name->lines[1].x, 10 + (190 - 138) / 2);
  EXPECT_EQ(name->lines[0].y, 15);
  EXPECT_EQ(name->lines[1].y, 40);
}

TEST_F(BankFiles, PathsAreFixedAtStartUp) {
  EXPECT_EQ(Bank().logoPath, Folder() + "Banklogo.bmp");
  EXPECT_EQ(Bank().namePath, Folder() + "BankName.txt");
  WriteLogo({300, 100});
  Write("BankName.txt", "Tallowmere Savings Bank");
  InstallStatementPrinting(Bank());
  // Moves the program folder after the paths were installed; they have to go on naming the old
  // one.
  SetProgramFolderForTesting("/elsewhere/");
  EXPECT_EQ(PrintingBankFiles().logoPath, Folder() + "Banklogo.bmp");
  EXPECT_EQ(PrintingBankFiles().namePath, Folder() + "BankName.txt");
  // A job given the files draws from them wherever the program folder is now.
  FakeServices services;
  CWortholioDoc doc;
  CStatementPrintJob job(&doc, PrintingBankFiles());
  job.PaginateStatement();
  CRecordingDC page;
  ASSERT_TRUE(job.PrintPage(1, &page));
  EXPECT_EQ(page.bitmaps.size(), 1u);
}

TEST_F(BankFiles, APageWithoutBankFilesShowsTheProgramName) {
  WriteLogo({300, 100});
  Write("BankName.txt", "Tallowmere Savings Bank");
  // This page context has no bank files set. Both files exist in the folder, so the result shows
  // that the drawing does not go looking for them.
  DrawLogo(&dc, MakePageContext({0, 0, 850, 1100}), kFilledLogoBox);
  EXPECT_TRUE(dc.bitmaps.empty());
  ASSERT_NE(NameText(), nullptr);
  EXPECT_EQ(NameText()->text, "Wortholio");
}

// Built on BankFiles for its folder, since the legal text is a file there too. The layout is the
// balance sheet's, and the block starts at its row 22, y 844.
class SignatureBlock : public BankFiles {
 protected:
  const BalanceSheetLayout sheet = LayoutBalanceSheet({10, 357, 850, 382}, 100, 100);
};

TEST_F(SignatureBlock, LegalTextIsOneParagraphInItsBox) {
  // The text holds all three kinds of line end, CR LF, LF and a lone CR, and each must become one
  // space. The last one leaves the space at the end of the expected text.
  Write("NuvLegal.txt", "The information is true.\r\nThe bank may rely on it.\nSmith && Sons\r");
  DrawSignatureBlock(&dc, sheet);
  const auto* legal =
      dc.FindText("The information is true. The bank may rely on it. Smith && Sons ");
  ASSERT_NE(legal, nullptr);
  EXPECT_EQ(legal->rect, (RECT{10, 844, 850, 969}));
  // DT_NOPREFIX is absent, so the && in the file is printed as a single &.
  EXPECT_EQ(legal->format, DT_WORDBREAK);
  EXPECT_TRUE(legal->clipped);
  EXPECT_EQ(legal->font.lfHeight, -11);
  EXPECT_EQ(legal->font.lfWeight, 0);
  ASSERT_EQ(legal->lines.size(), 1u);
  EXPECT_EQ(legal->lines[0].text,
            "The information is true. The bank may rely on it. Smith & Sons ");
  EXPECT_EQ(dc.StateChanges(), "");
}

TEST_F(SignatureBlock, LongLegalTextRunsPastTheBoxOnlyClipped) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "word ";
  Write("NuvLegal.txt", text);
  DrawSignatureBlock(&dc, sheet);
  // The legal text and the four captions under the signature lines. The legal text is drawn first,
  // so it is the front one.
  ASSERT_EQ(dc.texts.size(), 5u);
  const auto& legal = dc.texts.front();
  EXPECT_TRUE(legal.clipped);
  // Clipped, not shortened: the last line laid out is the one the box's edge cuts.
  EXPECT_EQ(legal.rect.bottom, 969);
  const int lineHeight = CRecordingDC::MetricsFor(legal.font.lfHeight).height;
  EXPECT_LT(legal.lines.back().y, 969);
  // Starts above the edge and ends below it, so the box is filled to its last unit.
  EXPECT_GT(legal.lines.back().y + lineHeight, 969);
  EXPECT_NE(dc.FindText("SIGNATURE (Borrower)"), nullptr);
}

TEST_F(SignatureBlock, SignatureLinesWithOrWithoutLegalText) {
  struct Case {
    bool blank;
    bool legal;
    int y;
  };
  // The signature lines keep their height whether or not there is a legal text. On the blank page
  // they stand 10 units higher, although its legal box ends 15 lower, at 984 instead of 969.
  const Case cases[] = {
      {false, true, 1044}, {false, false, 1044}, {true, true, 1034}, {true, false, 1034}};
  for (const Case& c : cases) {
    // Clears away the file of the case before. Removing a file that is not there is no error.
    std::filesystem::remove(Folder() + "NuvLegal.txt");
    if (c.legal) Write("NuvLegal.txt", "Legal.");
    dc.Clear();
    if (c.blank)
      DrawBlankSignatureBlock(&dc, sheet);
    else
      DrawSignatureBlock(&dc, sheet);
    EXPECT_EQ(dc.FindText("Legal.") != nullptr, c.legal);
    if (c.legal) {
      EXPECT_EQ(dc.FindText("Legal.")->rect.bottom, c.blank ? 984 : 969);
    }
    const struct {
      int left, right;
      const char* label;
    } spans[] = {{10, 285, "SIGNATURE (Borrower)"},
                 {297, 397, "Date"},
                 {430, 705, "SIGNATURE (Spouse)"},
                 {717, 817, "Date"}};
    for (const auto& s : spans) {
      const auto* line = FindLine(dc, {s.left, c.y}, {s.right, c.y});
      ASSERT_NE(line, nullptr) << s.left << " at " << c.y;
      EXPECT_EQ(line->pen.lopnWidth, 2);
      // The caption fills the 21 units below its line, the height of one row of the sheet.
      const auto found = TextsIn(dc, {s.left, c.y, s.right, c.y + 21});
      ASSERT_EQ(found.size(), 1u) << s.label;
      EXPECT_EQ(found[0]->text, s.label);
      EXPECT_EQ(found[0]->format, DT_VCENTER | DT_SINGLELINE);
      EXPECT_EQ(found[0]->font.lfHeight, -14);
      EXPECT_EQ(found[0]->font.lfWeight, FW_BOLD);
    }
  }
}

}  // namespace

namespace {

// The bank files shipped beside the program.
class ShippedBankFiles : public testing::Test {
 protected:
  void SetUp() override { SetProgramFolderForTesting(WORTHO_SOURCE_DIR "/resources/"); }
  // The folder is a setting of the whole process and would otherwise carry over into later tests.
  void TearDown() override { SetProgramFolderForTesting(""); }
  CRecordingDC dc;
};

TEST_F(ShippedBankFiles, LogoIsDrawnWholeAndNameAndLegalTextFit) {
  DrawBankLogo(dc, WORTHO_SOURCE_DIR "/resources/", kFilledLogoBox);
  ASSERT_EQ(dc.bitmaps.size(), 1u);
  const auto& logo = dc.bitmaps.front();
  // The source covers the full bitmap, so nothing of the logo is cropped; the next two checks keep
  // it inside its box.
  EXPECT_EQ(logo.src, (RECT{0, 0, logo.image.width, logo.image.height}));
  EXPECT_LE(logo.dest.right, kFilledLogoBox.right);
  EXPECT_LE(logo.dest.bottom, kFilledLogoBox.bottom);

  const std::string name = ReadBankName(BankFilesIn(WORTHO_SOURCE_DIR "/resources/"));
  EXPECT_FALSE(name.empty());
  // Names are cut to 127 characters, so a shorter one is certain to be whole.
  EXPECT_LT(name.size(), 127u);

  const BalanceSheetLayout sheet = LayoutBalanceSheet({10, 357, 850, 382}, 100, 100);
  DrawSignatureBlock(&dc, sheet);
  ASSERT_FALSE(dc.texts.empty());
  // The logo went out as a bitmap and left no text on this DC, so the first text is the legal one.
  const auto& legal = dc.texts.front();
  ASSERT_FALSE(legal.lines.empty());
  // The font is 11 units high, so the last line has to start at least 11 above the box's bottom.
  // Text that is too long would run past the edge and be clipped.
  EXPECT_LE(legal.lines.back().y + 11, legal.rect.bottom) << "the legal text is cut off";
}

}  // namespace
