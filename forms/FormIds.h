#pragma once
// Control ids shared by meaning across the statement's forms.
constexpr int IDC_TITLE_FRAME = 1012;
constexpr int IDC_RECORD_TABS = 1049;
constexpr int IDC_ADD_RECORD = 1055;
constexpr int IDC_DELETE_RECORD = 1056;
constexpr int IDC_PAY_MONTHLY = 1252;
constexpr int IDC_PAY_ANNUAL = 1253;
