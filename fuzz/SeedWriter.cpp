// Writes the seed files of one fuzz target into a folder. Statements: every
// version the program reads, a refused one and a few damaged ones. Logos: each
// kind of bitmap the program draws, and damaged ones. Text files: the
// program's own, and the line endings, lengths and bytes that matter.
#include <climits>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "tests/support/BmpFile.h"
#include "tests/support/FakeServices.h"
#include "tests/support/FisFixtures.h"

namespace {

void WriteStatementSeeds(const std::string& dir) {
  FakeServices services;
  auto put = [&](const std::string& name, const Bytes& bytes) {
    WriteBytes(dir + "/" + name + ".fis", bytes);
  };

  put("typical-2.6", TypicalImage()->Encode());
  put("garbage-2.6", TypicalImage(true)->Encode());
  auto v24 = TypicalImage();
  v24->version = 2.4;
  v24->contingentCodes = {7, 8};
  put("typical-2.4", v24->Encode());
  // to_string writes 1.7 as "1.700000"; its first three characters give the seed the name
  // legacy-1.7.
  for (double v : {1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3})
    put("legacy-" + std::to_string(v).substr(0, 3), TypicalLegacyImage(v)->Encode());

  // A version the program refuses leads the statement fuzzer into its failed-open branch, which
  // expects exactly one message, an empty path and an unmodified document.
  auto refused = TypicalImage();
  refused->version = 2.5;
  put("refused-2.5", refused->Encode());

  auto counts = TypicalImage();
  // One count far above its array, one negative and one zero: three ways to miss the range from 1
  // to the maximum that CheckCounts demands after any open.
  counts->main.m_nInvestmentCount = std::numeric_limits<int>::max();
  counts->main.m_nBankNoteCount = -7;
  counts->main.m_nContingentCount = 0;
  put("damaged-counts", counts->Encode());

  auto unicode = TypicalImage();
  unicode->realEstate.clear();
  ByteWriter w;
  // Put together block by block in file order instead of through Encode, so that one string can go
  // in as UTF-16, the form CArchive::ReadStringLength reports through its unicode flag.
  w.Double(2.6).Block(unicode->main).Block(unicode->personal).Block(unicode->cash);
  w.Block(unicode->secured).Block(unicode->cashFlow).Int(0);
  PutProfs(w, unicode->profs);
  w.Utf16String(u"ren\u00E9@example.com").Int(0);
  for (int i = 0; i < 33; ++i) w.Int(i);
  put("utf16-2.6", w.bytes);

  Bytes cut = TypicalImage()->Encode();
  cut.resize(cut.size() / 2);
  put("cut-2.6", cut);
}

void WriteLogoSeeds(const std::string& dir) {
  auto put = [&](const std::string& name, const Bytes& bytes) {
    WriteBytes(dir + "/" + name + ".bmp", bytes);
  };
  // The odd widths exercise row padding, since bitmap rows fill whole groups of 4 bytes: 5 pixels
  // of 24 bits take 15 bytes and are stored as 16, and 9 pixels of 1 bit take 2 and are stored as
  // 4. A negative height means that the top row comes first.
  const struct {
    const char* name;
    BmpSpec spec;
  } kinds[] = {
      {"rgb24", {5, 3}},       {"rgb32", {3, 2, 32}},
      {"top-down", {4, -3}},   {"core-header", {3, 2, 24, true}},
      {"indexed8", {5, 2, 8}}, {"indexed4-short-table", {7, 2, 4, false, 3}},
      {"mono", {9, 3, 1}},     {"core-mono", {9, 2, 1, true}},
      {"wide", {120, 1}},
  };
  for (const auto& k : kinds) put(k.name, MakeBmp(k.spec));

  std::vector<std::uint8_t> cut = MakeBmp({5, 3});
  cut.resize(cut.size() - 7);
  // Offset 2 holds the file size. It is set to the shortened length, so the header agrees with the
  // file and only the pixels are missing: of 3 rows of 16 bytes, the last keeps 9.
  PutLE(cut, 2, static_cast<std::uint32_t>(cut.size()), 4);
  put("pixels-cut", cut);
  std::vector<std::uint8_t> lowest = MakeBmp({2, 2});
  // Offset 22 is the height. INT_MIN has no positive counterpart in an int, so a reader that
  // simply negates a top-down height would overflow here.
  PutLE(lowest, 22, static_cast<std::uint32_t>(INT_MIN), 4);
  put("height-int-min", lowest);
  std::vector<std::uint8_t> v5 = MakeBmp({2, 2});
  PutLE(v5, 14, 124, 4);  // a later header: larger than the file holds
  put("v5-header", v5);
}

void WriteTextSeeds(const std::string& dir) {
  auto put = [&](const std::string& name, const std::string& text) {
    WriteBytes(dir + "/" + name + ".txt", Bytes(text.begin(), text.end()));
  };
  for (const char* name : {"PerQuest", "BankName", "NuvLegal"}) {
    std::ifstream in(std::string(WORTHO_SOURCE_DIR "/resources/") + name + ".txt",
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    put(name, text.str());
  }
  // The blank line is shorter than 3 characters and is skipped, while "ab" with its LF is exactly
  // 3 and counts as a question.
  put("crlf", "First question?\r\nSecond?\r\n\r\nab\r\n");
  put("cr-runs", "One\r\r\nTwo\rThree\r");
  // Read in pieces of at most 299 characters, the first line gives 299, 299 and 53 with its LF.
  // The last line fills one piece exactly, so its LF is left over as a piece of its own and is
  // skipped.
  put("long-line", std::string(650, 'q') + "\nshort\n" + std::string(299, 'r') + "\n");
  put("zero-byte", std::string("Is it\0junk\nNext?\n\0\0\0\n", 23));
  put("cp1252", "Caf\xE9 \x80 \x93quoted\x94 \x81\x8D\x8F\x90\x9D \xFF\n");
  // Characters of two, three and four bytes, then a lead byte with nothing to follow it and an
  // encoded surrogate, both of which IsValidUtf8 rejects.
  put("utf8", "Ren\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC3 \xED\xA0\x80\n");
  put("utf16", std::string("O\0n\0e\0\x3D\xD8\x00\xDE\x00\xD8\n\0", 16));
  std::string many;
  // Two lines more than the question list takes, so reading has to stop at the tenth.
  for (int i = 1; i <= 12; ++i) many += "Question " + std::to_string(i) + "?\n";
  put("twelve-lines", many);
}

// Seeds of a few megabytes, for the runs whose inputs may be that large: the
// faults that only the size of an input reaches.
void WriteLargeStatementSeeds(const std::string& dir) {
  FakeServices services;
  WriteBytes(dir + "/many-records.fis", LargeImage(8000, 4000)->Encode());
  auto texts = TypicalImage();
  std::string text;
  while (text.size() < (1u << 20)) text += "house on a long street\nwith gardens ";
  // Three shapes of about 1 MiB for whatever splits text into lines: many words and breaks, one
  // word without a break, and nothing but breaks. front() needs the typical image to hold at least
  // one record of each kind.
  texts->realEstate.front().m_strDescription = text;
  texts->realEstate.front().m_strLienholder = std::string(1 << 20, 'x');
  texts->contingent.front().m_strProjectComments = std::string(1 << 20, '\n');
  WriteBytes(dir + "/long-texts.fis", texts->Encode());
}

void WriteLargeLogoSeeds(const std::string& dir) {
  WriteBytes(dir + "/large-rgb24.bmp", MakeBmp({1200, 900}));
  WriteBytes(dir + "/large-indexed8.bmp", MakeBmp({2000, 1500, 8}));
  WriteBytes(dir + "/tall-mono.bmp", MakeBmp({8, 500000, 1}));
}

void WriteLargeTextSeeds(const std::string& dir) {
  auto put = [&](const std::string& name, const std::string& text) {
    WriteBytes(dir + "/" + name + ".txt", Bytes(text.begin(), text.end()));
  };
  std::string lines;
  for (int i = 0; lines.size() < (2u << 20); ++i)
    lines += "Question " + std::to_string(i) + "?\r\n";
  put("many-lines", lines);
  put("one-long-line", std::string(3 << 20, 'q'));
  put("line-breaks", std::string(2 << 20, '\n'));
}

}  // namespace

int main(int argc, char** argv) {
  // --large: the seeds of a few megabytes instead.
  const bool large = argc == 4 && std::string(argv[1]) == "--large";
  // large counts as 0 or 1 and shifts the positions: in "--large logo out" the target is argv[2]
  // and the folder argv[3]. Any other number of arguments leaves the target empty, which ends in
  // the usage text.
  const std::string target = argc == 3 + large ? argv[1 + large] : "";
  const std::string dir = target.empty() ? "" : argv[2 + large];
  if (target == "open_statement")
    large ? WriteLargeStatementSeeds(dir) : WriteStatementSeeds(dir);
  else if (target == "logo")
    large ? WriteLargeLogoSeeds(dir) : WriteLogoSeeds(dir);
  else if (target == "text_files")
    large ? WriteLargeTextSeeds(dir) : WriteTextSeeds(dir);
  else {
    std::fprintf(stderr,
                 "usage: fuzz_seed_writer [--large] open_statement|logo|text_files FOLDER\n");
    return 64;
  }
  return 0;
}
