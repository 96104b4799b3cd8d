// screenshot-window IN.fis SECTION OUT.png [WIDTH HEIGHT]
//
// Starts the program as app/main.cpp does with the statement IN.fis, shows
// the section numbered SECTION (document/SectionIds.h), and saves a picture of
// the main window to OUT.png. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise; settings go to a folder of its own, so the
// user's recent statements are neither read nor changed. Exit codes: 0 saved,
// 1 the program did not start or asked something (a refused statement), 3 the
// picture could not be written, 64 wrong arguments.
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/Startup.h"
#include "app/WortholioApp.h"
#include "platform/qt/QtServices.h"
#include "tests/support/ToolCommandLine.h"
#include "tests/support/qt/Dialogs.h"

namespace {

// The first start would open the help page in a browser.
class ScreenshotServices : public QtServices {
 public:
  void OpenHelp(unsigned long, bool) override {}
};

void SettleEvents() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// A refused statement asks a person; with no one to answer, say what it asked and stop.
void StopAtAnyDialog() {
  WatchModals(qApp, 0, [](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    std::fprintf(stderr, "screenshot-window: the program asked: %s\n",
                 qPrintable(box != nullptr ? box->text() : modal->windowTitle()));
    std::_Exit(1);
    return true;
  });
}

}  // namespace

int main(int argc, char** argv) {
  ToolCommandLine line("usage: screenshot-window IN.fis SECTION OUT.png [WIDTH HEIGHT]\n", {});
  if (std::optional<int> stop = line.Read(argc, argv)) return *stop;
  const std::vector<std::string>& args = line.Arguments();
  if (args.size() != 3 && args.size() != 5) return line.Refuse();
  const int section = std::atoi(args[1].c_str());
  const int width = args.size() == 5 ? std::atoi(args[3].c_str()) : 900;
  const int height = args.size() == 5 ? std::atoi(args[4].c_str()) : 640;
  if (section <= 0 || width <= 0 || height <= 0) {
    std::fputs("screenshot-window: SECTION, WIDTH and HEIGHT must be positive numbers\n", stderr);
    return 64;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  if (!config.isValid()) {
    std::fputs("screenshot-window: no folder for the settings\n", stderr);
    return 1;
  }
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

  QApplication application(argc, argv);
  SetProgramNames();
  ScreenshotServices services;
  SetServices(&services);
  PrepareStatementPrinting();
  StopAtAnyDialog();
  int code = 0;
  {
    CWortholioApp theApp;
    theApp.SetCommandLine({args[0]});
    auto* frame = theApp.InitInstance() ? dynamic_cast<CMainFrame*>(AfxGetMainWnd()) : nullptr;
    if (frame == nullptr) {
      std::fputs("screenshot-window: the program did not start with the statement\n", stderr);
      code = 1;
    } else {
      // The window's own start-up places it first; the size is set after that.
      SettleEvents();
      frame->resize(width, height);
      frame->OnShowSection(static_cast<WPARAM>(section), 0);
      SettleEvents();
      if (!frame->grab().save(QString::fromLocal8Bit(args[2].c_str()), "PNG")) {
        std::fprintf(stderr, "screenshot-window: could not write %s\n", args[2].c_str());
        code = 3;
      }
    }
  }
  SetServices(nullptr);
  return code;
}
