// The fuzzer's bytes as the bank's logo file. They are drawn on page 1 of the
// filled and the blank statement as the program draws them, where a logo must
// either appear inside its box or give way to the bank's name, leaving the DC
// as it was. The same bytes also go straight to the bitmap decoder, without
// the file checks in front of it, since any backend decodes what it is given.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/core/Dib.h"
#include "platform/core/RecordingDC.h"
#include "print/BankLogo.h"
#include "print/PageContext.h"

namespace {

constexpr RECT kBoxes[] = {{10, 10, 200, 70}, {15, 15, 305, 105}};

void CheckImage(const DibImage& image) {
  CHECK(image.width > 0 && image.height > 0);
  CHECK(std::int64_t{image.width} * image.height <= kMaxDibPixels);
  CHECK(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height);
  for (std::uint32_t p : image.pixels) CHECK((p >> 24) == 0xFF);
}

void CheckDrawn(const CRecordingDC& dc, const RECT& box) {
  CHECK(dc.StateChanges().empty());
  CHECK(dc.lines.empty() && dc.rects.empty());
  if (dc.bitmaps.empty()) {
    CHECK(dc.texts.size() == 1 && dc.texts.front().text == "Wortholio");
    return;
  }
  CHECK(dc.bitmaps.size() == 1 && dc.texts.empty());
  const CRecordingDC::Bitmap& b = dc.bitmaps.front();
  CheckImage(b.image);
  CHECK(b.dest.left == box.left && b.dest.top == box.top);
  CHECK(b.dest.right > b.dest.left && b.dest.right <= box.right);
  CHECK(b.dest.bottom > b.dest.top && b.dest.bottom <= box.bottom);
  CHECK(b.src.left == 0 && b.src.top == 0 && b.src.right == b.image.width &&
        b.src.bottom == b.image.height);
}

std::uint32_t ReadLE32(const std::uint8_t* p) {
  return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CRecordingDC* dc = new CRecordingDC();
  static const BankFiles* files =
      new BankFiles{fuzz::ScratchFolder() + "Banklogo.bmp",
                    fuzz::ScratchFolder() + "no-BankName.txt"};  // the name falls back
  fuzz::WriteScratchFile("Banklogo.bmp", data, size);

  // Each input a run of its own, so that its logo is read.
  CBankLogoRead bank(*files);
  PageContext page = MakePageContext({0, 0, 850, 1100});
  page.bank = &bank;
  dc->Clear();
  dc->MarkState();
  DrawLogo(dc, page, kBoxes[0]);
  CheckDrawn(*dc, kBoxes[0]);
  dc->Clear();
  dc->MarkState();
  DrawBlankLogo(dc, page, kBoxes[1]);
  CheckDrawn(*dc, kBoxes[1]);

  // The decoder alone: the header after the file header, the pixels where the
  // file header says (or nothing past the end).
  if (size >= 14) {
    const std::size_t offset = std::min<std::size_t>(ReadLE32(data + 10), size);
    DibImage image;
    std::string error;
    if (DecodeDib(data + 14, size - 14, data + offset, size - offset, image, error)) {
      CHECK(error.empty());
      CheckImage(image);
    } else {
      CHECK(!error.empty() && image.pixels.empty() && image.width == 0);
    }
  }
  return 0;
}
