/*
 * Builds and runs the borrower's page on top of the shared person form, adding e-mail, marital
 * status and dependents. Once a borrower field is stored, OnPersonFieldStored copies address parts
 * and the home phone into spouse fields that are still empty, or may propose a file path from the
 * name. The page's own fields are compared with the document first, and only a difference marks it
 * modified. The state is special: picking one sets m_bStateChanged, and the copy waits until the
 * focus is elsewhere.
 */
#include "forms/YourInfoView.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

#include "platform/core/Codepage.h"
#include "platform/core/DC.h"

namespace {
// The document keeps the chosen word, not its index, and ShowPersonalInfo looks it up by exact
// text, so a reworded entry would no longer match statements that hold the old one.
const char* const kMaritalList = "Single\nMarried\nSeparated\nWidowed";

// Filled by position: years employed comes before position and yes before no, unlike the order of
// the header's enum.
const PersonFieldIds kIds{
    CYourInfoView::IDC_NAME,
    CYourInfoView::IDC_ADDRESS,
    CYourInfoView::IDC_CITY,
    CYourInfoView::IDC_STATE,
    CYourInfoView::IDC_ZIP,
    CYourInfoView::IDC_HOME_PHONE,
    CYourInfoView::IDC_BIRTH_DATE,
    CYourInfoView::IDC_SOCIAL_SECURITY,
    CYourInfoView::IDC_DRIVERS_LICENSE,
    CYourInfoView::IDC_EMPLOYER,
    CYourInfoView::IDC_WORK_PHONE,
    CYourInfoView::IDC_YEARS_EMPLOYED,
    CYourInfoView::IDC_POSITION,
    CYourInfoView::IDC_WILL_YES,
    CYourInfoView::IDC_WILL_NO,
    CYourInfoView::IDC_EXECUTOR,
};

const DlgItem kOwnRows[] = {
    {IDC_STATIC, Ctl::Label, "E-Mail Address 1", 7, 126, 62, 8},
    {CYourInfoView::IDC_EMAIL, Ctl::Edit, "", 72, 124, 227, 12},
    {IDC_STATIC, Ctl::Label, "Marital Status", 7, 141, 62, 8},
    {CYourInfoView::IDC_MARITAL_STATUS, Ctl::DropList, kMaritalList, 72, 139, 84, 12},
    {IDC_STATIC, Ctl::Label, "Dependents", 162, 141, 60, 8},
    {CYourInfoView::IDC_DEPENDENTS, Ctl::Edit, "", 224, 139, 30, 12},
};
// Has to stay above kTemplate, which is built from it; objects in one source file are initialized
// in order of definition.
const std::vector<DlgItem> kItems =
    PersonRows(kIds, "Borrowers Name:", "Do you have a Will?", kOwnRows, 30);
const DlgTemplate kTemplate{306, 258, kItems};

// The original reads the number as an unsigned decimal; no number reads 0.
std::uint32_t ReadUnsigned(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // Reading stops at the first non-digit, so "12ab" gives 12 and "-3" gives 0. The range is
  // checked after each digit, so n stays far below the 64-bit limit; 4294967296 gives 0.
  unsigned long long n = 0;
  bool any = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    n = n * 10 + static_cast<unsigned>(text[i] - '0');
    any = true;
    if (n > 0xffffffffULL) return 0;
  }
  return any ? static_cast<std::uint32_t>(n) : 0;
}

// Characters that a file name on the original platform cannot hold.
bool Unfit(unsigned char c) {
  if (c < 0x20 || c == 0x7f) return true;
  if (c == 0x81 || c == 0x8d || c == 0x8f || c == 0x90 || c == 0x9d) return true;  // unassigned
  return std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

template <std::size_t N>
void CopyIfEmpty(char (&to)[N], const char (&from)[N]) {
  // Only the first character decides, and text already there is not replaced.
  if (to[0] == '\0') SetFieldText(to, FieldText(from));
}
}  // namespace

CYourInfoView::CYourInfoView(QWidget* parent)
    : CPersonInfoView(parent, kTemplate, "Your Personal Information", kIds) {}

PersonInfo& CYourInfoView::Person() const { return m_pDoc->m_Borrower; }

void CYourInfoView::ShowPersonalInfo() {
  m_bStateChanged = false;
  CPersonInfoView::ShowPersonalInfo();
  // Shown unsigned, as ReadUnsigned reads it: a stored -1 appears as 4294967295 and converts back
  // to -1, so merely leaving the box changes nothing.
  SetDlgItemText(IDC_DEPENDENTS, std::to_string(static_cast<std::uint32_t>(m_pDoc->m_nDependents)));
  CComboBox* marital = GetCombo(IDC_MARITAL_STATUS);
  std::string status = FieldText(m_pDoc->m_szMaritalStatus);
  marital->SetCurSel(status.empty() ? -1 : marital->FindStringExact(status));
  SetDlgItemText(IDC_EMAIL, m_pDoc->m_strEmail);
}

// The copies read m_Borrower, so the new value must already be there when this is called.
void CYourInfoView::OnPersonFieldStored(int nID) {
  PersonInfo& b = m_pDoc->m_Borrower;
  PersonInfo& s = m_pDoc->m_Spouse;
  switch (nID) {
    case IDC_NAME:
      OnKillfocusBorrowerName();
      break;
    case IDC_ADDRESS:
      CopyIfEmpty(s.szAddress, b.szAddress);
      break;
    case IDC_CITY:
      CopyIfEmpty(s.szCity, b.szCity);
      break;
    case IDC_ZIP:
      CopyIfEmpty(s.szZip, b.szZip);
      break;
    case IDC_HOME_PHONE:
      CopyIfEmpty(s.szHomePhone, b.szHomePhone);
      break;
    case IDC_STATE:
      // Typing picks states on the way ("TX" passes TN): the one left with counts.
      m_bStateChanged = true;
      // If the box still has the focus, OnKillFocusField makes the copy later.
      if (GetFocusField() != IDC_STATE) TakeOverState();
      break;
    default:
      break;
  }
}

void CYourInfoView::TakeOverState() {
  // Without the flag, merely passing through the state box would refill a spouse state left empty.
  if (m_bStateChanged) CopyIfEmpty(m_pDoc->m_Spouse.szState, m_pDoc->m_Borrower.szState);
  m_bStateChanged = false;
}

std::string CYourInfoView::DefaultFilePath(const std::string& borrowerName) {
  std::string name;
  for (char c : borrowerName)
    if (!Unfit(static_cast<unsigned char>(c))) name.push_back(c);
  // Trimming follows the filtering because a removed character can expose a space: "/ Ann "
  // becomes " Ann " and then "Ann".
  std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) return std::string();
  return folder.toStdString() + "/" + Cp1252ToUtf8(name) + ".fis";
}

void CYourInfoView::OnKillfocusBorrowerName() {
  if (!m_pDoc->GetPathName().empty()) return;
  std::string path = DefaultFilePath(FieldText(m_pDoc->m_Borrower.szName));
  if (path.empty()) return;
  // Given an error code, exists does not throw; a check that fails also ends without a proposal.
  std::error_code ec;
  // Another statement of that name stays as it is: Save will ask for a name.
  if (std::filesystem::exists(path, ec) || ec) return;
  QString folder = QString::fromStdString(std::filesystem::path(path).parent_path().string());
  if (!QDir().mkpath(folder)) return;
  // Recent only once a save has written it.
  m_pDoc->ProposePathName(path);
}

void CYourInfoView::OnKillfocusDependents() {
  std::uint32_t n = ReadUnsigned(GetDlgItemText(IDC_DEPENDENTS));
  if (static_cast<std::int32_t>(n) == m_pDoc->m_nDependents) return;
  SetModified();
  m_pDoc->m_nDependents = static_cast<std::int32_t>(n);
}

void CYourInfoView::OnSelchangeMaritalStatus() {
  CComboBox* marital = GetCombo(IDC_MARITAL_STATUS);
  int sel = marital->GetCurSel();
  if (sel < 0) return;
  std::string status = marital->GetLBText(sel);
  if (status == FieldText(m_pDoc->m_szMaritalStatus)) return;
  SetFieldText(m_pDoc->m_szMaritalStatus, status);
  SetModified();
}

void CYourInfoView::OnKillFocusField(int nID) {
  // State, dependents and e-mail end here and do not reach the base class's handler.
  if (nID == IDC_STATE) {
    TakeOverState();
  } else if (nID == IDC_DEPENDENTS) {
    OnKillfocusDependents();
  } else if (nID == IDC_EMAIL) {
    std::string email = GetDlgItemText(IDC_EMAIL);
    if (email != m_pDoc->m_strEmail) {
      SetModified();
      m_pDoc->m_strEmail = email;
    }
  } else {
    CPersonInfoView::OnKillFocusField(nID);
  }
}

void CYourInfoView::OnSelChange(int nID) {
  if (nID == IDC_MARITAL_STATUS)
    OnSelchangeMaritalStatus();
  else
    CPersonInfoView::OnSelChange(nID);
}

// The page itself, not the form's printing of the active section.
void CYourInfoView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  CView::OnPrint(pDC, pInfo);  // NOLINT(bugprone-parent-virtual-call)
}

void CYourInfoView::OnDraw(CDC* pDC) {
  // The page while printing (preview too); on screen nothing.
  if (m_pDoc != nullptr && pDC != nullptr && pDC->IsPrinting()) m_pDoc->PrintCurrentPage(pDC);
}
