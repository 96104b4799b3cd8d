// The fuzzer's bytes as each of the program's text files: the legal questions
// ("PerQuest.txt"), the bank's name ("BankName.txt") and its legal wording
// ("NuvLegal.txt"). Each is read as the program reads it and compared with a
// plain model of text-mode reading; the name and wording are then drawn on
// page 1. The bytes also go through the Windows-1252 conversions, which must
// give valid UTF-8 and come back unchanged.
#include <cstdint>
#include <cstring>
#include <string>

#include "document/Formatting.h"
#include "document/QuestionList.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Codepage.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RecordingDC.h"
#include "platform/core/TextFile.h"
#include "print/BankLogo.h"
#include "print/BlankStatement.h"
#include "print/PageContext.h"
#include "print/SignatureBlock.h"

namespace {

// Text mode: a CR LF pair reads as one LF, every other byte as itself.
std::string TextMode(const std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const bool pair = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
    out.push_back(pair ? '\n' : bytes[i]);
    if (pair) ++i;
  }
  return out;
}

bool IsValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80             ? 1
              : (c & 0xE0) == 0xC0 ? 2
              : (c & 0xF0) == 0xE0 ? 3
              : (c & 0xF8) == 0xF0 ? 4
                                   : 0;
    if (len == 0 || i + len > s.size()) return false;
    char32_t u = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      u = (u << 6) | (cc & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (u < least[len] || u > 0x10FFFF || (u >= 0xD800 && u < 0xE000)) return false;
    i += len;
  }
  return true;
}

void CheckQuestions(const std::string& path, const std::string& text) {
  CQuestionList list(path);
  // Pieces of at most 299 characters, each ending at its LF; a zero byte ends
  // the piece's text; pieces shorter than 3 are skipped; 10 at most.
  int n = 0;
  for (std::size_t at = 0; at < text.size() && n < CQuestionList::kMaxQuestions;) {
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    end = std::min(end, at + 299);
    std::string piece = text.substr(at, end - at);
    piece.resize(std::strlen(piece.c_str()));
    if (piece.size() >= 3) CHECK(list.GetQuestion(n++) == piece);
    at = end;
  }
  CHECK(list.GetCount() == n);
  CHECK(list.GetQuestion(-1).empty() && list.GetQuestion(n).empty());
}

void CheckCodepage(const std::string& bytes) {
  const std::string utf8 = Cp1252ToUtf8(bytes);
  CHECK(IsValidUtf8(utf8));
  CHECK(Utf8ToCp1252(utf8) == bytes);
  // Whatever else arrives as UTF-8 or UTF-16 gives one byte a character at most.
  CHECK(Utf8ToCp1252(bytes).size() <= bytes.size());
  std::u16string utf16(bytes.size() / 2, u'\0');
  std::memcpy(utf16.data(), bytes.data(), utf16.size() * 2);
  CHECK(Utf16ToCp1252(utf16).size() <= utf16.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CRecordingDC* dc = new CRecordingDC();
  static const BlankPageGeometry* page = new BlankPageGeometry(LayoutBlankPage(850, 1100));
  static const BankFiles* files = [] {
    SetProgramFolderForTesting(fuzz::ScratchFolder());
    return new BankFiles(BankFilesIn(fuzz::ScratchFolder()));  // no logo there: the name is drawn
  }();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = TextMode(bytes);
  std::string path;
  for (const char* name : {"PerQuest.txt", "BankName.txt", "NuvLegal.txt"})
    path = fuzz::WriteScratchFile(name, data, size);

  CheckQuestions(fuzz::ScratchFolder() + "PerQuest.txt", text);

  std::string whole;
  const bool fits = ReadTextFile(path, whole, 4096);
  CHECK(fits == (size <= 4096));
  CHECK(whole == (fits ? text : std::string()));

  const std::string name = ReadBankName(*files);
  CHECK(name == text.substr(0, 127));

  dc->Clear();
  dc->MarkState();
  CBankLogoRead bank(*files);
  PageContext context = MakePageContext(page->R);
  context.bank = &bank;
  DrawLogo(dc, context, page->logo);
  DrawBlankSignatureBlock(dc, page->sheet);
  CHECK(dc->StateChanges().empty());
  CHECK(dc->bitmaps.empty() && dc->FindText(name) != nullptr);
  std::string legal = text;
  for (char& c : legal)
    if (c == '\n' || c == '\r') c = ' ';
  CHECK(dc->FindText(legal) != nullptr);

  CheckCodepage(bytes);
  return 0;
}
