// The print commands of the main window: one printer for all of them, and the
// PDF file each proposes in the print dialog.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <string>

#include "app/Resource.h"
#include "platform/qt/AfxRes.h"
#include "platform/qt/PrintLoop.h"
#include "tests/support/Statements.h"
#include "tests/support/app/AppTestSupport.h"

namespace {

class PrintCommandsTest : public AppTest {
 protected:
  void StartPrintable() {
    ASSERT_TRUE(Start());
    statements::AnswerRequired(*Doc());
    Frame()->SetActiveView(Frame()->GetFormView());
    ASSERT_NE(Frame()->GetActiveView(), nullptr);
  }
  void Command(UINT id) { Frame()->GetCommandAction(id)->trigger(); }

  // The file field of the print dialog a command opens; the dialog is cancelled.
  std::string Proposed(UINT id) {
    std::string shown = "<no print dialog>";
    auto read = [&shown](QPrintDialog* dialog) {
      auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      shown = field != nullptr ? field->text().toStdString() : "<no file field>";
      dialog->reject();
    };
    if (id == ID_FILE_PRINT_PREVIEW) {
      // The preview's own Print button.
      WhenModal<QPrintPreviewDialog>([read](QPrintPreviewDialog* preview) {
        for (QAction* action : preview->findChildren<QAction*>())
          if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print")) {
            WhenModal<QPrintDialog>(read);
            action->trigger();
          }
        preview->reject();
      });
    } else {
      WhenModal<QPrintDialog>(read);
    }
    Command(id);
    return shown;
  }
};

TEST_F(PrintCommandsTest, EveryPrintCommandAsksAboutTheApplicationsOnePrinter) {
  StartPrintable();
  QPrinter* const printer = &app->GetSharedPrinter().Printer();
  auto printerOf = [this](UINT id) -> QPrinter* {
    QPrinter* shown = nullptr;
    if (id == ID_FILE_PRINT_SETUP)
      WhenModal<QPageSetupDialog>([&shown](QPageSetupDialog* dialog) {
        shown = dialog->printer();
        dialog->reject();
      });
    else if (id == ID_FILE_PRINT_PREVIEW)
      WhenModal<QPrintPreviewDialog>([&shown](QPrintPreviewDialog* dialog) {
        shown = dialog->printer();
        dialog->reject();
      });
    else
      WhenModal<QPrintDialog>([&shown](QPrintDialog* dialog) {
        shown = dialog->printer();
        dialog->reject();
      });
    Command(id);
    return shown;
  };
  for (UINT id : {ID_FILE_PRINT_SETUP, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW,
                  ID_PRINT_BLANK_STATEMENT, ID_FILE_PRINT}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(printerOf(id), printer);
  }
}

TEST_F(PrintCommandsTest, EveryRouteProposesTheStatementsOwnNameAndTheBlankStatementItsOwn) {
  StartPrintable();
  const std::string blank = DocumentsPath("Blank Statement.pdf");

  // Unsaved: the statement's title in the documents folder.
  EXPECT_EQ(Proposed(ID_FILE_PRINT), DocumentsPath("Untitled.pdf"));
  EXPECT_EQ(Proposed(ID_FILE_PRINT_PREVIEW), DocumentsPath("Untitled.pdf"));
  EXPECT_EQ(Proposed(ID_PRINT_BLANK_STATEMENT), blank);

  // Saved: its own name beside it, whichever route ran before.
  const std::string path = TempPath("Ann Smith.fis");
  ASSERT_TRUE(Doc()->OnSaveDocument(path));
  Doc()->SetPathName(path, FALSE);
  const std::string beside = TempPath("Ann Smith.pdf");
  EXPECT_EQ(Proposed(ID_FILE_PRINT), beside);
  EXPECT_EQ(Proposed(ID_PRINT_BLANK_STATEMENT), blank);
  EXPECT_EQ(Proposed(ID_FILE_PRINT_PREVIEW), beside);
  EXPECT_EQ(Proposed(ID_PRINT_BLANK_STATEMENT), blank);
  EXPECT_EQ(Proposed(ID_FILE_PRINT), beside);

  // A file the user chose for the statement stays for it alone: the blank
  // form, and the statement after it, get their own again.
  QPrinter& printer = app->GetSharedPrinter().Printer();
  const QString chosen = QString::fromStdString(TempPath("chosen.pdf"));
  printer.setOutputFileName(chosen);
  EXPECT_EQ(Proposed(ID_FILE_PRINT_PREVIEW), chosen.toStdString());
  EXPECT_EQ(Proposed(ID_PRINT_BLANK_STATEMENT), blank);
  printer.setOutputFileName(chosen);
  EXPECT_EQ(Proposed(ID_FILE_PRINT), beside);
}

}  // namespace
