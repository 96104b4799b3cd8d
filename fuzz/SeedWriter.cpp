// Writes seed statements for the fuzzer into a folder: every version the
// program reads, a refused one, and a few damaged ones.
#include <cstdio>
#include <limits>
#include <string>

#include "tests/support/FisFixtures.h"
#include "tests/support/FakeServices.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seed_writer FOLDER\n");
    return 64;
  }
  FakeServices services;
  const std::string dir = argv[1];
  auto put = [&](const std::string& name, const Bytes& bytes) {
    WriteBytes(dir + "/" + name + ".fis", bytes);
  };

  put("typical-2.6", TypicalImage()->Encode());
  put("garbage-2.6", TypicalImage(true)->Encode());
  auto v24 = TypicalImage();
  v24->version = 2.4;
  v24->contingentCodes = {7, 8};
  put("typical-2.4", v24->Encode());
  for (double v : {1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3})
    put("legacy-" + std::to_string(v).substr(0, 3), TypicalLegacyImage(v)->Encode());

  auto refused = TypicalImage();
  refused->version = 2.5;
  put("refused-2.5", refused->Encode());

  auto counts = TypicalImage();
  counts->main.m_nInvestmentCount = std::numeric_limits<int>::max();
  counts->main.m_nBankNoteCount = -7;
  counts->main.m_nContingentCount = 0;
  put("damaged-counts", counts->Encode());

  auto unicode = TypicalImage();
  unicode->realEstate.clear();
  ByteWriter w;
  w.Double(2.6).Block(unicode->main).Block(unicode->personal).Block(unicode->cash);
  w.Block(unicode->secured).Block(unicode->cashFlow).Int(0);
  PutProfs(w, unicode->profs);
  w.Utf16String(u"ren\u00E9@example.com").Int(0);
  for (int i = 0; i < 33; ++i) w.Int(i);
  put("utf16-2.6", w.bytes);

  Bytes cut = TypicalImage()->Encode();
  cut.resize(cut.size() / 2);
  put("cut-2.6", cut);
  return 0;
}
