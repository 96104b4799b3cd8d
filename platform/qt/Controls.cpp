/*
 * Builds the Qt widget for one row of a form template, wraps it in a CWnd and connects the user's
 * actions to the form's IControlEvents under the control's id. CreateControl chooses the widget by
 * kind, then applies the geometry and the style flags that hold for every kind. Event filters
 * installed on the widgets report focus changes and hand the wheel on to the scrolling form.
 * Filters and connections hold the events object by plain pointer, so it must live as long as the
 * widgets can send events.
 */
#include "platform/qt/Controls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

#include "platform/core/Codepage.h"
#include "platform/qt/RecordTabPane.h"
#include "platform/qt/RecordTabStrip.h"
#include "platform/qt/StorableTextGuard.h"

namespace {

// A popup (a combo's list, a context menu) or another window (a message box)
// takes the focus only for a while: the field has not been left.
bool IsTransient(Qt::FocusReason reason) {
  // An open popup makes the loss transient whatever reason Qt gives for it.
  return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
         QApplication::activePopupWidget() != nullptr;
}

// Reports the focus changes of one control to its form.
class FocusWatcher : public QObject {
 public:
  FocusWatcher(QObject* parent, int nID, IControlEvents* events)
      : QObject(parent), m_nID(nID), m_events(events) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      m_events->ControlFocusIn(m_nID);
    } else if (event->type() == QEvent::FocusOut) {
      auto* fe = static_cast<QFocusEvent*>(event);
      m_events->ControlFocusOut(m_nID, IsTransient(fe->reason()));
    }
    // The focus event is only observed: the base filter returns false, so the widget still handles
    // it.
    return QObject::eventFilter(watched, event);
  }

 private:
  int m_nID;
  IControlEvents* m_events;
};

// The wheel scrolls the form: it changes no tab and no list choice in passing,
// only the list of a combo that has the focus.
class WheelGuard : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Wheel) {
      auto* w = static_cast<QWidget*>(watched);
      // A combo with the focus keeps the wheel for its list; a tab strip is no combo, so it gives
      // the wheel away even when focused.
      if (!qobject_cast<QComboBox*>(w) || !w->hasFocus()) {
        event->ignore();
        if (QWidget* parent = w->parentWidget()) {
          // The form's canvas passes it on to the scroll area.
          while (parent->parentWidget() && !parent->inherits("QAbstractScrollArea"))
            parent = parent->parentWidget();
          // The climb ends at the nearest scroll area or, without one, at the topmost widget. A
          // scroll area is reached through its viewport, where Qt has it take wheel events.
          QCoreApplication::sendEvent(parent->inherits("QAbstractScrollArea")
                                          ? static_cast<QAbstractScrollArea*>(parent)->viewport()
                                          : parent,
                                      event);
        }
        // Stopping the event here keeps the widget from acting on the wheel as well.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// Up and down arrows without a buddy: each click reports its step, the up
// arrow -1 and the down arrow +1, as the original control reports it.
class SpinArrows : public QWidget {
 public:
  SpinArrows(QWidget* parent, int nID, IControlEvents* events) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int step : {-1, +1}) {
      auto* b = new QToolButton(this);
      b->setArrowType(step < 0 ? Qt::UpArrow : Qt::DownArrow);
      // While an arrow is held down Qt repeats clicked, and each repeat reports one more step.
      b->setAutoRepeat(true);
      // The arrows take no focus, so a click on them leaves it in the field being edited.
      b->setFocusPolicy(Qt::NoFocus);
      b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      layout->addWidget(b);
      QObject::connect(b, &QToolButton::clicked, this,
                       [events, nID, step] { events->ControlDeltaPos(nID, step); });
    }
  }
};

}  // namespace

// ---- creation

namespace {

// Splits at newlines and drops empty items: "A\n\nB\n" gives A and B, and null gives an empty
// list.
std::vector<std::string> SplitList(const char* text) {
  std::vector<std::string> items;
  if (text == nullptr) return items;
  std::string s(text);
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find('\n', start);
    if (end == std::string::npos) end = s.size();
    if (end > start) items.push_back(s.substr(start, end - start));
    // After the last item end is the size, so start becomes one more than the size and the loop
    // ends.
    start = end + 1;
  }
  return items;
}

// Line breaks at blanks so that no line is wider than room.
QString WrapWords(const QString& text, const QFontMetrics& fm, int room) {
  QString out, line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    // An empty line takes any word, so a word wider than room gets a line to itself. With room 50,
    // a blank of 4 and words of 30, 15 and 20, the first two make 49 and share a line; the third
    // would make 73 and starts the next.
    if (!line.isEmpty() && fm.horizontalAdvance(candidate) > room) {
      out += line + QLatin1Char('\n');
      line = word;
    } else {
      line = candidate;
    }
  }
  return out + line;
}

void WatchFocus(QWidget* w, int nID, IControlEvents* events) {
  // The watcher is a child of the widget it watches and is deleted with it.
  w->installEventFilter(new FocusWatcher(w, nID, events));
}

}  // namespace

// The widget is a child of canvas and is deleted with it; the returned wrapper is a separate new
// object.
CWnd* CreateControl(const DlgItem& item, const DialogUnits& units, QWidget* canvas,
                    IControlEvents* events) {
  const std::string text = item.text ? item.text : "";
  const int nID = item.id;
  CWnd* wnd = nullptr;
  QWidget* w = nullptr;

  // Each kind needs a case that sets both w and wnd, because the code after the switch uses w
  // unchecked.
  switch (item.kind) {
    case Ctl::Edit:
    case Ctl::MoneyEdit:
    case Ctl::CentsEdit: {
      // CS_DIGITS counts for a MoneyEdit alone; the other two kinds accept any typing.
      Typing typing = item.kind != Ctl::MoneyEdit ? Typing::Any
                      : (item.style & CS_DIGITS)  ? Typing::Digits
                                                  : Typing::Amount;
      auto* e = new FormLineEdit(canvas, typing);
      // Money and cents are right-aligned even without CS_RIGHT. CS_CENTER is tested afterwards
      // and so overrides it.
      if (item.kind != Ctl::Edit || (item.style & CS_RIGHT))
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (item.style & CS_CENTER) e->setAlignment(Qt::AlignCenter);
      ShowReadOnly(e, item.style & CS_READONLY);
      RefuseUnstorableText(e);
      w = e;
      wnd = new CEdit(nID, item.kind, w);
      WatchFocus(w, nID, events);
      break;
    }
    case Ctl::MultiEdit: {
      auto* e = new FormMultiEdit(canvas);
      ShowReadOnly(e, item.style & CS_READONLY);
      RefuseUnstorableText(e);
      e->setVerticalScrollBarPolicy((item.style & CS_NOVSCROLL) ? Qt::ScrollBarAlwaysOff
                                                                : Qt::ScrollBarAlwaysOn);
      w = e;
      wnd = new CEdit(nID, item.kind, w);
      WatchFocus(w, nID, events);
      break;
    }
    case Ctl::TotalBox: {
      auto* l = new QLabel(canvas);
      l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setIndent(3);
      // Qt's default format would show a text that looks like markup as rich text.
      l->setTextFormat(Qt::PlainText);
      w = l;
      wnd = new CWnd(nID, item.kind, w);
      break;
    }
    case Ctl::CheckBox:
    case Ctl::AutoCheckBox:
    case Ctl::Radio:
    case Ctl::Button: {
      QAbstractButton* b = nullptr;
      if (item.kind == Ctl::CheckBox) {
        // A click leaves this box as it is and only reports itself; the form then sets the state
        // through SetCheck. An AutoCheckBox has already flipped when its click is reported.
        b = new FormSetButton<QCheckBox>(canvas);
      } else if (item.kind == Ctl::AutoCheckBox) {
        b = new QCheckBox(canvas);
      } else if (item.kind == Ctl::Radio) {
        auto* r = new FormSetButton<QRadioButton>(canvas);
        // Radio buttons on one canvas are siblings, which Qt would treat as a single exclusive
        // group, refusing to uncheck the chosen one.
        r->setAutoExclusive(false);
        b = r;
      } else {
        auto* p = new QPushButton(canvas);
        // In a dialog, an auto-default button can be pressed by Return from another field.
        p->setAutoDefault(false);
        b = p;
      }
      QString caption = QString::fromStdString(Cp1252ToUtf8(text));
      // Qt does not wrap a button's caption, so the line breaks are put into the text.
      if (item.style & CS_MULTILINE) {
        // The room beside a box's indicator, or inside a button's frame.
        int room = units.ToPixelsX(item.cx) - units.ToPixelsX(item.kind == Ctl::Button ? 4 : 12);
        caption = WrapWords(caption, QFontMetrics(canvas->font()), room);
      }
      b->setText(caption);
      // Qt sends clicked for a click but not for setChecked, so a SetCheck by the form does not
      // come back as a click.
      QObject::connect(b, &QAbstractButton::clicked, b,
                       [events, nID] { events->ControlClicked(nID); });
      w = b;
      wnd = new CButton(nID, item.kind, w);
      break;
    }
    case Ctl::DropCombo:
    case Ctl::DropList: {
      auto* c = new QComboBox(canvas);
      if (item.kind == Ctl::DropCombo) {
        c->setEditable(true);
        // Otherwise Return in the edit field would add the typed text to the list.
        c->setInsertPolicy(QComboBox::NoInsert);
        // The line edit exists only once the combo is editable, so setEditable must come first.
        RefuseUnstorableText(c->lineEdit());
      }
      c->setMaxVisibleItems(12);
      // This policy leaves out focus by wheel; a combo focused that way would pass WheelGuard's
      // test and change its choice.
      c->setFocusPolicy(Qt::StrongFocus);
      c->installEventFilter(new WheelGuard(c));
      // The combo owns the guard as its child, and ShowDropDown finds it among the children.
      new OpenListGuard(c);
      // Qt sends activated when the user chooses, even the item already current, but not for
      // SetCurSel.
      QObject::connect(c, &QComboBox::activated, c,
                       [events, nID] { events->ControlSelChange(nID); });
      w = c;
      wnd = new CComboBox(nID, item.kind, w, SplitList(item.text), item.style & CS_SORTED);
      WatchFocus(w, nID, events);
      break;
    }
    case Ctl::Label: {
      auto* l = new QLabel(QString::fromStdString(Cp1252ToUtf8(StripMnemonics(text))), canvas);
      l->setTextFormat(Qt::PlainText);
      l->setWordWrap(true);
      Qt::Alignment h = (item.style & CS_RIGHT)    ? Qt::AlignRight
                        : (item.style & CS_CENTER) ? Qt::AlignHCenter
                                                   : Qt::AlignLeft;
      l->setAlignment(h | Qt::AlignTop);
      w = l;
      wnd = new CWnd(nID, item.kind, w);
      break;
    }
    case Ctl::GroupBox: {
      w = new QGroupBox(QString::fromStdString(Cp1252ToUtf8(text)), canvas);
      wnd = new CWnd(nID, item.kind, w);
      break;
    }
    case Ctl::TitleFrame:
    case Ctl::Frame: {
      auto* f = new QFrame(canvas);
      f->setFrameStyle(QFrame::Box | QFrame::Sunken);
      w = f;
      wnd = new CWnd(nID, item.kind, w);
      break;
    }
    case Ctl::Tabs: {
      auto* pane = new RecordTabPane(canvas);
      RecordTabStrip* strip = pane->Strip();
      // A click on a tab takes the focus, so that the field being left stores
      // itself before the tab changes.
      strip->setFocusPolicy(Qt::StrongFocus);
      strip->installEventFilter(new WheelGuard(strip));
      strip->SetChoiceHandler([events, nID](int) { events->ControlSelChange(nID); });
      w = pane;
      wnd = new CTabCtrl(nID, item.kind, w);
      break;
    }
    case Ctl::Spin: {
      w = new SpinArrows(canvas, nID, events);
      wnd = new CWnd(nID, item.kind, w);
      break;
    }
  }

  w->setGeometry(units.ToPixelsX(item.x), units.ToPixelsY(item.y), units.ToPixelsX(item.cx),
                 units.ToPixelsY(item.cy));
  if (item.style & CS_NOTABSTOP) {
    // Only a widget that Tab can reach is changed. A read-only edit already has NoFocus, and
    // ClickFocus would let a click enter it.
    if (w->focusPolicy() & Qt::TabFocus) w->setFocusPolicy(Qt::ClickFocus);
  }
  if (item.style & CS_DISABLED) w->setEnabled(false);
  // An explicit hide keeps the widget hidden when the canvas is shown later.
  if (item.style & CS_HIDDEN) w->hide();
  return wnd;
}
