#pragma once
// A section form's dialog template as data: one row per control, positions and
// sizes in dialog units, so that a form's layout reads like the form itself.
// Tab order is the order of the rows.
#include <cstddef>
#include <span>

#include "platform/core/WinTypes.h"

class QFont;

// Labels and group boxes that the code never addresses.
constexpr int IDC_STATIC = -1;

enum class Ctl {
  Edit,          // single-line text edit
  MultiEdit,     // several lines, Return starts a line; line breaks stored as CR LF
  MoneyEdit,     // right-aligned; digits, ',' and one '.' can be typed; whole dollars
  CentsEdit,     // right-aligned; dollars and cents
  TotalBox,      // sunken right-aligned static showing a total
  CheckBox,      // the form sets its state; a click only notifies
  AutoCheckBox,  // toggles itself on a click
  Radio,         // the form sets its state; a click only notifies
  DropCombo,     // edit field with a list; only a choice from the list counts
  DropList,      // list only
  Label,
  GroupBox,
  Button,
  TitleFrame,  // etched frame in which the section title is painted
  Frame,       // etched sunken frame drawn over by the form
  Tabs,        // tab strip above a record's fields
  Spin,        // up-down arrows without a buddy; reports each click's step
};

// Style bits of a template row.
enum : UINT {
  CS_DISABLED = 0x1,     // starts disabled
  CS_HIDDEN = 0x2,       // starts hidden
  CS_READONLY = 0x4,     // edits: cannot be typed in
  CS_NOTABSTOP = 0x8,    // skipped by Tab
  CS_SORTED = 0x10,      // combo lists: shown sorted
  CS_CENTER = 0x20,      // edits and labels: centred text
  CS_RIGHT = 0x40,       // text edits and labels: right-aligned
  CS_NOHILITE = 0x80,    // edits: not enlarged while focused
  CS_NOVSCROLL = 0x100,  // multi-line edits: no scroll bar
  CS_MULTILINE = 0x200,  // buttons and boxes: the text wraps to the width
  CS_DIGITS = 0x400,     // money edits: only digits can be typed (percentages)
};

struct DlgItem {
  int id;
  Ctl kind;
  // The control's text; for combos the list, items separated by '\n'.
  const char* text;
  int x, y, cx, cy;
  UINT style = 0;
};

struct DlgTemplate {
  int cx, cy;  // the form's size, dialog units
  std::span<const DlgItem> items;
};

// Dialog units to pixels through the dialog font's average character width and
// height, as dialogs on the original platform are laid out.
struct DialogUnits {
  int baseX = 0;  // average character width
  int baseY = 0;  // character height

  static DialogUnits ForFont(const QFont& font);
  int ToPixelsX(int dlu) const;
  int ToPixelsY(int dlu) const;
};

// The section forms' dialog font: the system UI font.
QFont DialogFont();
