#pragma once
// Ids of the main window's own commands, controls and help contexts.
#include "platform/core/WinTypes.h"

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDD_ABOUTBOX = 100;

// Navigation bar.
constexpr UINT IDC_BACK = 1000;
constexpr UINT IDC_PREVIOUS = 1001;
constexpr UINT IDC_SECTION_HELP = 1002;
constexpr UINT IDC_NEXT = 1003;

// About box: the version label.
constexpr UINT IDC_VERSION = 1007;

constexpr UINT ID_PRINT_BLANK_STATEMENT = 1361;

// The help page shown at the first start.
constexpr unsigned long HELP_CONTEXT_FIRST_START = 0x808fffff;
