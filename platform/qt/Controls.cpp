#include "platform/qt/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

#include "platform/core/Codepage.h"
#include "platform/qt/RecordTabPane.h"
#include "platform/qt/RecordTabStrip.h"
#include "platform/qt/StorableTextGuard.h"

namespace {

QString ToQt(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string FromQt(const QString& s) { return Utf16ToCp1252(s.toStdU16String()); }

// CR LF inside the document, LF inside the widget.
QString LinesToQt(const std::string& cp1252) {
  QString s = ToQt(cp1252);
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}
std::string LinesFromQt(const QString& s) {
  std::string lf = FromQt(s);
  std::string out;
  out.reserve(lf.size() + 8);
  for (char c : lf) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

// The length as stored: a line break is two characters.
int StoredLength(const QString& text) { return static_cast<int>(text.size() + text.count('\n')); }

// A popup (a combo's list, a context menu) or another window (a message box)
// takes the focus only for a while: the field has not been left.
bool IsTransient(Qt::FocusReason reason) {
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
      if (!qobject_cast<QComboBox*>(w) || !w->hasFocus()) {
        event->ignore();
        if (QWidget* parent = w->parentWidget()) {
          // The form's canvas passes it on to the scroll area.
          while (parent->parentWidget() && !parent->inherits("QAbstractScrollArea"))
            parent = parent->parentWidget();
          QCoreApplication::sendEvent(parent->inherits("QAbstractScrollArea")
                                          ? static_cast<QAbstractScrollArea*>(parent)->viewport()
                                          : parent,
                                      event);
        }
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// What a line edit lets the user type: anything, or an amount (digits, the
// thousands separators and one decimal point, whose cents the parse drops), or
// digits alone.
enum class Typing { Any, Amount, Digits };

// Typed characters that the edit's kind refuses; editing keys and shortcuts pass.
bool RefusedByTyping(Typing typing, const QLineEdit& edit, const QKeyEvent* e) {
  if (typing == Typing::Any) return false;
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString t = e->text();
  if (t.isEmpty()) return false;
  // A point already there counts unless the typing replaces it.
  QString kept = edit.text();
  if (edit.hasSelectedText()) kept.remove(edit.selectionStart(), edit.selectedText().size());
  bool point = kept.contains(QLatin1Char('.'));
  for (QChar c : t) {
    if (!c.isPrint()) return false;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
    if (typing == Typing::Digits) return true;
    if (c == QLatin1Char(',')) continue;
    if (c != QLatin1Char('.') || point) return true;
    point = true;
  }
  return false;
}

class FormLineEdit : public QLineEdit {
 public:
  FormLineEdit(QWidget* parent, Typing typing) : QLineEdit(parent), m_typing(typing) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (RefusedByTyping(m_typing, *this, e)) {
      QApplication::beep();
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }

 private:
  Typing m_typing;
};

class FormMultiEdit : public QPlainTextEdit {
 public:
  explicit FormMultiEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int pos, int, int added) { EnforceLimit(pos, added); });
  }
  void SetLimit(int limit) { m_nLimit = limit; }
  // The program's own text is shown whole, whatever the limit.
  void SetTextAsIs(const QString& text) {
    m_bEnforcing = true;
    setPlainText(text);
    m_bEnforcing = false;
  }

 private:
  // What does not fit is cut from the end of what was just inserted.
  void EnforceLimit(int pos, int added) {
    if (m_nLimit <= 0 || m_bEnforcing || added <= 0) return;
    int over = StoredLength(toPlainText()) - m_nLimit;
    if (over <= 0) return;
    m_bEnforcing = true;
    QTextCursor cursor(document());
    int end = pos + added;
    int start = end;
    // Remove inserted characters from the end until the text fits.
    while (over > 0 && start > pos) {
      --start;
      QChar c = document()->characterAt(start);
      over -= (c == QChar::ParagraphSeparator || c == QLatin1Char('\n')) ? 2 : 1;
    }
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_bEnforcing = false;
    QApplication::beep();
  }

  int m_nLimit = 0;
  bool m_bEnforcing = false;
};

// A check box or radio button whose state only the form changes.
template <class Base>
class FormSetButton : public Base {
 public:
  using Base::Base;

 protected:
  void nextCheckState() override {}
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
      b->setAutoRepeat(true);
      b->setFocusPolicy(Qt::NoFocus);
      b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      layout->addWidget(b);
      QObject::connect(b, &QToolButton::clicked, this,
                       [events, nID, step] { events->ControlDeltaPos(nID, step); });
    }
  }
};

// The open list of a combo keeps neither the keyboard nor the click that
// opened it. Tab and Shift+Tab close it, keep the item gone to in it by keys
// (as Return does) or else the box's own, and move on. A list opened while a
// press is under way (the press that gives the box the focus) stays open when
// that press's button is released.
class OpenListGuard : public QObject {
 public:
  explicit OpenListGuard(QComboBox* combo) : QObject(combo), m_combo(combo) {
    QAbstractItemView* list = combo->view();
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    if (QWidget* popup = list->parentWidget()) popup->installEventFilter(this);
  }
  void KeepOpenThroughRelease() { m_bEatRelease = true; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (watched != m_combo->view()) break;
        if (Tabbed(static_cast<QKeyEvent*>(event))) return true;
        m_bKeyed = true;
        break;
      case QEvent::MouseButtonPress:
        m_bEatRelease = false;
        break;
      case QEvent::Show:
      case QEvent::Hide:
        // The list's current item when it opens is no choice of the user's.
        if (watched == m_combo->view()->parentWidget()) m_bKeyed = false;
        if (event->type() == QEvent::Hide) m_bEatRelease = false;
        break;
      case QEvent::MouseButtonRelease:
        if (m_bEatRelease) {
          m_bEatRelease = false;
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool Tabbed(const QKeyEvent* k) {
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const bool back = k->key() == Qt::Key_Backtab ||
                      (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
    if (!back && k->key() != Qt::Key_Tab) return false;
    const QModelIndex current = m_combo->view()->currentIndex();
    const bool keyed = m_bKeyed;
    m_combo->hidePopup();
    if (keyed && current.isValid() && current.row() != m_combo->currentIndex()) {
      m_combo->setCurrentIndex(current.row());
      emit m_combo->activated(current.row());
    }
    // A choice can move the focus itself (the investment type does): then it stays there.
    if (m_combo->window()->focusWidget() != m_combo) return true;
    QKeyEvent tab(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                  back ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(m_combo, &tab);
    return true;
  }

  QComboBox* m_combo;
  bool m_bEatRelease = false;
  bool m_bKeyed = false;
};

const char* kModalFrameSheet =
    "QLineEdit, QPlainTextEdit { border: 2px outset palette(dark); padding: 0px 1px;"
    " background: palette(base); }";

}  // namespace

std::string StripMnemonics(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        out.push_back('&');
        ++i;
      }
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

// ---- CWnd

void CWnd::EnableWindow(BOOL bEnable) { m_pWidget->setEnabled(bEnable != FALSE); }
BOOL CWnd::IsWindowEnabled() const { return m_pWidget->isEnabled() ? TRUE : FALSE; }
void CWnd::ShowWindow(BOOL bShow) { m_pWidget->setVisible(bShow != FALSE); }
BOOL CWnd::IsWindowVisible() const { return m_pWidget->isHidden() ? FALSE : TRUE; }
void CWnd::SetFocus() { m_pWidget->setFocus(Qt::OtherFocusReason); }
BOOL CWnd::HasFocus() const { return m_pWidget->hasFocus() ? TRUE : FALSE; }

void CWnd::SetWindowText(const std::string& text) {
  if (auto* label = qobject_cast<QLabel*>(m_pWidget)) {
    label->setText(ToQt(m_kind == Ctl::Label ? StripMnemonics(text) : text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget)) {
    button->setText(ToQt(text));
  } else if (auto* group = qobject_cast<QGroupBox*>(m_pWidget)) {
    group->setTitle(ToQt(text));
  } else {
    m_pWidget->setWindowTitle(ToQt(text));
  }
}

std::string CWnd::GetWindowText() const {
  if (auto* label = qobject_cast<QLabel*>(m_pWidget)) return FromQt(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget)) return FromQt(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(m_pWidget)) return FromQt(group->title());
  return FromQt(m_pWidget->windowTitle());
}

RECT CWnd::GetRect() const {
  QRect g = m_pWidget->geometry();
  return RECT{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void CWnd::MoveWindow(const RECT& r) {
  m_pWidget->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  m_pWidget->update();
}

void CWnd::SetModalFrame(BOOL bOn) {
  m_bModalFrame = bOn;
  m_pWidget->setStyleSheet(bOn ? QString::fromLatin1(kModalFrameSheet) : QString());
}

// ---- CEdit

void CEdit::SetLimitText(UINT nMax) {
  m_nLimit = nMax;
  if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
    line->setMaxLength(nMax == 0 ? 32767 : static_cast<int>(nMax));
  } else if (auto* multi = dynamic_cast<FormMultiEdit*>(GetWidget())) {
    multi->SetLimit(static_cast<int>(nMax));
  }
}

namespace {
// A read-only edit looks it: the window's colour behind normal text, as the
// desktop draws a field that shows a figure and takes none.
void ShowReadOnly(QWidget* edit, bool bReadOnly) {
  if (auto* line = qobject_cast<QLineEdit*>(edit)) line->setReadOnly(bReadOnly);
  if (auto* multi = qobject_cast<QPlainTextEdit*>(edit)) multi->setReadOnly(bReadOnly);
  if (!bReadOnly) {
    if (edit->testAttribute(Qt::WA_SetPalette)) edit->setPalette(QPalette());
    return;
  }
  QPalette palette = edit->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
  edit->setPalette(palette);
}
}  // namespace

void CEdit::SetReadOnly(BOOL bReadOnly) { ShowReadOnly(GetWidget(), bReadOnly != FALSE); }

void CEdit::SetWindowText(const std::string& text) {
  if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
    QString t = ToQt(text);
    // A longer text than the limit (from a file) is shown whole, not cut.
    int limit = m_nLimit == 0 ? 32767 : static_cast<int>(m_nLimit);
    line->setMaxLength(std::max(limit, static_cast<int>(t.size())));
    line->setText(t);
    // A field being typed in keeps the caret at the end of its new text.
    if (line->hasFocus())
      line->end(false);
    else
      line->setCursorPosition(0);
  } else if (auto* multi = dynamic_cast<FormMultiEdit*>(GetWidget())) {
    multi->SetTextAsIs(LinesToQt(text));
  }
}

std::string CEdit::GetWindowText() const {
  if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) return FromQt(line->text());
  if (auto* multi = qobject_cast<QPlainTextEdit*>(GetWidget()))
    return LinesFromQt(multi->toPlainText());
  return std::string();
}

std::string CEdit::GetWindowText(std::size_t nBuffer) const {
  std::string text = GetWindowText();
  if (nBuffer == 0) return std::string();
  if (text.size() > nBuffer - 1) text.resize(nBuffer - 1);
  return text;
}

// ---- CButton

void CButton::SetCheck(int nCheck) {
  if (auto* b = qobject_cast<QAbstractButton*>(GetWidget())) {
    QSignalBlocker block(b);
    b->setChecked(nCheck != 0);
  }
}

int CButton::GetCheck() const {
  auto* b = qobject_cast<QAbstractButton*>(GetWidget());
  return b && b->isChecked() ? 1 : 0;
}

// ---- CComboBox

CComboBox::CComboBox(int nID, Ctl kind, QWidget* widget, std::vector<std::string> list, bool sorted)
    : CWnd(nID, kind, widget), m_templateList(std::move(list)), m_bSorted(sorted) {
  RestoreTemplateList();
}

QComboBox* CComboBox::Combo() const { return static_cast<QComboBox*>(GetWidget()); }

int CComboBox::GetCount() const { return Combo()->count(); }

int CComboBox::AddString(const std::string& text) {
  QSignalBlocker block(Combo());
  QString item = ToQt(text);
  int at = Combo()->count();
  if (m_bSorted) {
    at = 0;
    while (at < Combo()->count() &&
           QString::compare(Combo()->itemText(at), item, Qt::CaseInsensitive) <= 0)
      ++at;
  }
  int keep = Combo()->currentIndex();
  Combo()->insertItem(at, item);
  // Inserting must not move or create a selection.
  Combo()->setCurrentIndex(keep >= at ? keep + 1 : keep);
  return at;
}

void CComboBox::ResetContent() {
  QSignalBlocker block(Combo());
  Combo()->clear();
  if (Combo()->isEditable()) Combo()->setEditText(QString());
}

void CComboBox::RestoreTemplateList() {
  ResetContent();
  for (const std::string& s : m_templateList) AddString(s);
  SetCurSel(-1);
}

int CComboBox::FindStringExact(const std::string& text) const {
  // The original list search ignores case.
  QString wanted = ToQt(text);
  for (int i = 0; i < Combo()->count(); ++i)
    if (QString::compare(Combo()->itemText(i), wanted, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int CComboBox::GetCurSel() const { return Combo()->currentIndex(); }

void CComboBox::SetCurSel(int nIndex) {
  QSignalBlocker block(Combo());
  if (nIndex < 0 || nIndex >= Combo()->count()) {
    Combo()->setCurrentIndex(-1);
    if (Combo()->isEditable()) Combo()->setEditText(QString());
  } else {
    Combo()->setCurrentIndex(nIndex);
  }
}

std::string CComboBox::GetLBText(int nIndex) const {
  if (nIndex < 0 || nIndex >= Combo()->count()) return std::string();
  return FromQt(Combo()->itemText(nIndex));
}

void CComboBox::ShowDropDown(BOOL bShow) {
  if (!bShow) {
    Combo()->hidePopup();
    return;
  }
  Combo()->showPopup();
  // Opened by the press that gave the box the focus: the click ends with the list open.
  if (QGuiApplication::mouseButtons() & Qt::LeftButton)
    for (QObject* child : Combo()->children())
      if (auto* guard = dynamic_cast<OpenListGuard*>(child)) guard->KeepOpenThroughRelease();
}

BOOL CComboBox::GetDroppedState() const {
  return Combo()->view() && Combo()->view()->isVisible() ? TRUE : FALSE;
}

std::string CComboBox::GetWindowText() const { return FromQt(Combo()->currentText()); }

void CComboBox::SetWindowText(const std::string& text) {
  if (Combo()->isEditable()) {
    QSignalBlocker block(Combo());
    Combo()->setEditText(ToQt(text));
  }
}

// ---- CTabCtrl

RecordTabPane* CTabCtrl::Pane() const { return static_cast<RecordTabPane*>(GetWidget()); }
RecordTabStrip* CTabCtrl::Strip() const { return Pane()->Strip(); }

// The tabs have no pages: the record's controls lie over the tab control.
void CTabCtrl::InsertItem(int nItem, const std::string& text) { InsertItems(nItem, {text}); }

void CTabCtrl::InsertItems(int nItem, const std::vector<std::string>& texts) {
  std::vector<QString> captions;
  captions.reserve(texts.size());
  for (const std::string& text : texts) captions.push_back(ToQt(text));
  Strip()->Insert(nItem, captions);
  Pane()->PlaceStrip();
}

void CTabCtrl::DeleteItem(int nItem) {
  if (nItem < 0 || nItem >= GetItemCount()) return;
  Strip()->Remove(nItem);
  Pane()->PlaceStrip();
}

void CTabCtrl::DeleteAllItems() {
  Strip()->RemoveAll();
  Pane()->PlaceStrip();
}

int CTabCtrl::GetItemCount() const { return Strip()->Count(); }

void CTabCtrl::SetCurSel(int nItem) { Strip()->SetCurrent(nItem); }

int CTabCtrl::GetCurSel() const { return Strip()->Current(); }

std::string CTabCtrl::GetItemText(int nItem) const { return FromQt(Strip()->Text(nItem)); }

void CTabCtrl::SetItemText(int nItem, const std::string& text) {
  if (nItem >= 0 && nItem < GetItemCount()) Strip()->SetText(nItem, ToQt(text));
}

// ---- creation

namespace {

std::vector<std::string> SplitList(const char* text) {
  std::vector<std::string> items;
  if (text == nullptr) return items;
  std::string s(text);
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find('\n', start);
    if (end == std::string::npos) end = s.size();
    if (end > start) items.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

// Line breaks at blanks so that no line is wider than room.
QString WrapWords(const QString& text, const QFontMetrics& fm, int room) {
  QString out, line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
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
  w->installEventFilter(new FocusWatcher(w, nID, events));
}

}  // namespace

CWnd* CreateControl(const DlgItem& item, const DialogUnits& units, QWidget* canvas,
                    IControlEvents* events) {
  const std::string text = item.text ? item.text : "";
  const int nID = item.id;
  CWnd* wnd = nullptr;
  QWidget* w = nullptr;

  switch (item.kind) {
    case Ctl::Edit:
    case Ctl::MoneyEdit:
    case Ctl::CentsEdit: {
      Typing typing = item.kind != Ctl::MoneyEdit ? Typing::Any
                      : (item.style & CS_DIGITS)  ? Typing::Digits
                                                  : Typing::Amount;
      auto* e = new FormLineEdit(canvas, typing);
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
        b = new FormSetButton<QCheckBox>(canvas);
      } else if (item.kind == Ctl::AutoCheckBox) {
        b = new QCheckBox(canvas);
      } else if (item.kind == Ctl::Radio) {
        auto* r = new FormSetButton<QRadioButton>(canvas);
        r->setAutoExclusive(false);
        b = r;
      } else {
        auto* p = new QPushButton(canvas);
        p->setAutoDefault(false);
        b = p;
      }
      QString caption = QString::fromStdString(Cp1252ToUtf8(text));
      if (item.style & CS_MULTILINE) {
        // The room beside a box's indicator, or inside a button's frame.
        int room = units.ToPixelsX(item.cx) - units.ToPixelsX(item.kind == Ctl::Button ? 4 : 12);
        caption = WrapWords(caption, QFontMetrics(canvas->font()), room);
      }
      b->setText(caption);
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
        c->setInsertPolicy(QComboBox::NoInsert);
        RefuseUnstorableText(c->lineEdit());
      }
      c->setMaxVisibleItems(12);
      c->setFocusPolicy(Qt::StrongFocus);
      c->installEventFilter(new WheelGuard(c));
      new OpenListGuard(c);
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
    if (w->focusPolicy() & Qt::TabFocus) w->setFocusPolicy(Qt::ClickFocus);
  }
  if (item.style & CS_DISABLED) w->setEnabled(false);
  if (item.style & CS_HIDDEN) w->hide();
  return wnd;
}
