#pragma once
// Control ids shared by meaning across the statement's forms.
#include "platform/core/WinTypes.h"

// Posted to the main window with a SectionId in wParam: show that section.
// Forms post it too (the cash-flow recap's buttons).
constexpr UINT WM_SHOWSECTION = 0x66;

constexpr int IDC_TITLE_FRAME = 1012;
constexpr int IDC_RECORD_TABS = 1049;
constexpr int IDC_ADD_RECORD = 1055;
constexpr int IDC_DELETE_RECORD = 1056;
constexpr int IDC_PAY_MONTHLY = 1252;
constexpr int IDC_PAY_ANNUAL = 1253;
