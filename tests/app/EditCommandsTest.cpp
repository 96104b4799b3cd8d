// Cut, Copy, Paste and Undo act on the focused field; F6 moves between the panes.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "document/SectionIds.h"
#include "platform/qt/AfxRes.h"
#include "tests/support/app/AppTestSupport.h"

namespace {
using EditCommandsTest = AppTest;

TEST_F(EditCommandsTest, EditCommandsWorkOnTheFocusedFieldAndF6SwitchesPanes) {
  UseTestForm(SECTION_YOUR_INFO);
  ASSERT_TRUE(Start());
  // Keyboard focus needs an active window, so the test waits for the window first and then for the
  // field.
  QApplication::setActiveWindow(Frame());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
  auto* view = dynamic_cast<TestView*>(Frame()->GetFormView());
  ASSERT_NE(view, nullptr);
  QLineEdit* edit = view->m_edit;
  edit->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
  EXPECT_EQ(Frame()->GetActiveView(), view);

  auto command = [this](UINT id) { Frame()->GetCommandAction(id)->trigger(); };
  edit->setText("Smith");
  edit->selectAll();
  command(ID_EDIT_COPY);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Smith"));
  // Cut needs its own selection, and the text is still there because Copy left it alone.
  edit->selectAll();
  command(ID_EDIT_CUT);
  EXPECT_EQ(edit->text(), QString());
  command(ID_EDIT_UNDO);
  EXPECT_EQ(edit->text(), QStringLiteral("Smith"));
  // The field is emptied first, so the "Smith" that comes back can only be from the clipboard.
  edit->clear();
  command(ID_EDIT_PASTE);
  EXPECT_EQ(edit->text(), QStringLiteral("Smith"));

  // Moving to the next pane changes both the keyboard focus and the frame's active view; moving
  // back returns the focus to the same field.
  command(ID_NEXT_PANE);
  EXPECT_TRUE(Tree()->hasFocus());
  EXPECT_EQ(Frame()->GetActiveView(), Tree());
  command(ID_PREV_PANE);
  EXPECT_TRUE(edit->hasFocus());

  // Without a text field in focus the commands do nothing.
  Tree()->setFocus();
  command(ID_EDIT_PASTE);
  EXPECT_EQ(edit->text(), QStringLiteral("Smith"));
}
}  // namespace
