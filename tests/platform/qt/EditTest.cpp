// A line edit with a text of megabytes: Qt is handed a window of it, and what
// is read, typed and copied is the whole text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <string>

#include "platform/qt/Edit.h"
#include "platform/qt/StorableTextGuard.h"

namespace {
// Numbered words, so that a place in the text shows which place it is.
std::string Numbered(std::size_t bytes) {
  std::string text;
  for (int i = 0; text.size() < bytes; ++i) text += "w" + std::to_string(i) + " ";
  text.resize(bytes);
  return text;
}

// Texts of megabytes compared: where they part and their sizes, not their bytes.
::testing::AssertionResult SameText(const std::string& got, const std::string& expected) {
  if (got == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
  return ::testing::AssertionFailure()
         << "sizes " << got.size() << " and " << expected.size() << ", apart from byte " << at
         << ": \"" << got.substr(at, 20) << "\" against \"" << expected.substr(at, 20) << "\"";
}

class LongLineEditTest : public ::testing::Test {
 protected:
  LongLineEditTest() : line(new FormLineEdit(&form, Typing::Any)), edit(1, Ctl::Edit, line) {
    RefuseUnstorableText(line);
    line->resize(200, 24);
    form.show();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(line, key, modifiers);
  }
  // Where the caret is in the whole text.
  qsizetype Caret() const { return line->WindowStart() + line->cursorPosition(); }

  QWidget form;
  FormLineEdit* line;
  CEdit edit;
};
}  // namespace

TEST_F(LongLineEditTest, QtHoldsAWindowOfALongTextWhileTheWholeIsRead) {
  const std::string text = Numbered(1 << 20);
  edit.SetLimitText(50);
  edit.SetWindowText(text);
  EXPECT_EQ(line->text().size(), FormLineEdit::kWindow);
  EXPECT_EQ(line->WindowStart(), 0);
  EXPECT_EQ(line->cursorPosition(), 0);
  EXPECT_TRUE(SameText(edit.GetWindowText(), text));
  EXPECT_EQ(edit.GetWindowText(50), text.substr(0, 49));

  // End and Home reach the ends of the whole text, the window going with them.
  Key(Qt::Key_End);
  EXPECT_EQ(Caret(), static_cast<qsizetype>(text.size()));
  EXPECT_TRUE(
      SameText(line->text().toStdString(), text.substr(text.size() - FormLineEdit::kWindow)));
  Key(Qt::Key_Home);
  EXPECT_EQ(Caret(), 0);
  EXPECT_TRUE(SameText(line->text().toStdString(), text.substr(0, FormLineEdit::kWindow)));
  EXPECT_TRUE(SameText(edit.GetWindowText(), text));

  // A text that fits is Qt's whole.
  edit.SetWindowText("Oak Street");
  EXPECT_EQ(line->text(), QString("Oak Street"));
  EXPECT_EQ(edit.GetWindowText(), "Oak Street");
}

TEST_F(LongLineEditTest, WhatIsTypedGoesWhereTheCaretIsInTheWholeText) {
  const std::string text = Numbered(100'000);
  edit.SetWindowText(text);
  // Past the window's end by arrows, and back from the end. A text from the
  // file is as long as the field takes, so each typing replaces what went.
  const int right = static_cast<int>(FormLineEdit::kWindow) + 700;
  Key(Qt::Key_Right, Qt::NoModifier, right);
  EXPECT_EQ(Caret(), right);
  EXPECT_LE(line->text().size(), FormLineEdit::kWindow);
  Key(Qt::Key_Backspace, Qt::NoModifier, 2);
  QTest::keyClicks(line, "AB");
  Key(Qt::Key_End);
  Key(Qt::Key_Left, Qt::NoModifier, 3000);
  Key(Qt::Key_Delete);
  QTest::keyClick(line, 'C');
  Key(Qt::Key_Home);
  Key(Qt::Key_Delete);

  std::string expected = text;
  expected.replace(static_cast<std::size_t>(right) - 2, 2, "AB");
  expected.replace(expected.size() - 3000, 1, "C");
  expected.erase(0, 1);
  EXPECT_TRUE(SameText(edit.GetWindowText(), expected));
}

TEST_F(LongLineEditTest, TheWholeWindowSelectedStandsForTheWholeText) {
  const std::string text = Numbered(100'000);
  edit.SetWindowText(text);
  Key(Qt::Key_Right, Qt::NoModifier, 10);

  line->selectAll();
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(SameText(QApplication::clipboard()->text().toStdString(), text));
  EXPECT_TRUE(SameText(edit.GetWindowText(), text));

  // Typed over, the whole text is replaced; so it is when cut.
  line->selectAll();
  QTest::keyClicks(line, "Elm");
  EXPECT_EQ(edit.GetWindowText(), "Elm");

  edit.SetWindowText(text);
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(SameText(edit.GetWindowText(), ""));
  EXPECT_TRUE(SameText(QApplication::clipboard()->text().toStdString(), text));

  // Part of the window selected is that part alone.
  edit.SetWindowText(text);
  line->setSelection(0, 3);
  Key(Qt::Key_Delete);
  EXPECT_TRUE(SameText(edit.GetWindowText(), text.substr(3)));
}
