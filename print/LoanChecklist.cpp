// The loan checklists: the documents a borrower brings with a loan request,
// each with a box to tick by hand. The filled statement ends with the list of
// its purpose; the blank statement prints both.
#include <initializer_list>
#include <span>
#include <string>

#include "document/WortholioDoc.h"
#include "print/DrawingPrimitives.h"
#include "print/PageGeometry.h"
#include "print/PagePrinters.h"

namespace {

// One row of a checklist. Row heights are not measured, so an item whose text grows by a line
// needs a larger step on the item after it, not on itself.
struct ChecklistItem {
  // Used unchecked as an index into DrawChecklist's indent array, so another value would read
  // outside it.
  int level;    // 0, 1 or 2: how far it is indented
  double step;  // inches from the top of the item before, or of the title's bottom
  const char* text;
};

// Holds views and owns no items: the spans point into the constant arrays below. The list of runs
// itself is a temporary made in PrintLoanChecklist's call, valid until that call ends, so a
// Checklist must not be kept for later.
struct Checklist {
  const char* title;
  int points;
  // The items in runs, drawn one after the other.
  std::initializer_list<std::span<const ChecklistItem>> runs;
};

// What both lists ask of the owners and of the business's organization.
const ChecklistItem kOwnerAndOrganizationItems[] = {
    {1, 0.2, "Personal Financial Statement (Joint statement to include spouse's signature)"},
    {1, 0.2, "Last three years tax returns"},
    {1, 0.2, "Form 4506 executed (see application package)"},
    {0, 0.4, "Business organization documents:"},
    {1, 0.2, "Assumed Name Certificate for sole proprietors"},
    {1, 0.2, "Partnership Agreement (If applicable)"},
    {1, 0.2, "Corporate documents (If applicable)"},
    {2, 0.2, "Certificate of Incorporation"},
    {2, 0.2, "Articles of Incorporation"},
    {2, 0.2, "Bylaws"},
    {2, 0.2, "Minutes of last annual shareholder's meeting with the current slate of officers."},
};

// The last item introduces the owners' documents, which are the first items of
// kOwnerAndOrganizationItems. It therefore has to stay last here, and the shared run has to follow
// directly.
const ChecklistItem kCommercialHead[] = {
    {0, 0.2, "Three (3) years business tax returns."},
    {0, 0.4,
     "Three (3) years business financial statements to include income statement and balance "
     "sheet."},
    {0, 0.4,
     "Interim Financial Statements to include income statement and balance sheet dated within 60 "
     "days of application.\nThis will include an aging of accounts receivable and accounts "
     "payable dated the same."},
    {0, 0.4,
     "On a New Business or if historical cash flow does not show repayment ability then\nTwo "
     "years projected Income Statements with:"},
    {1, 0.4, "Year 1 projected monthly and"},
    {1, 0.2, "Year 2 - annualized."},
    {0, 0.4,
     "Copy of all affiliated business tax returns, financial statements for the last three years "
     "and an interim financial statement with aging of accounts receivable and accounts payable "
     "dated no more than 60 days of application.  An affiliated business is a business owned by "
     "a 20% or more owner of the applicant business who exercises control of another business."},
    // Three rows of 0.2, which is a hair more than 0.6 in doubles.
    {0, 3 * 0.2,
     "Owners/individuals owning 20% or more of the applicant business the following is "
     "required:"},
};

// The first step counts from the last item of the shared run, since the position carries over
// between runs. The steps of the whole commercial list add up to 8.6 inches; from the title's
// bottom at 1.25 the last item starts near 9.85 of the page's 11 inches.
const ChecklistItem kCommercialTail[] = {
    {0, 0.4, "List of collateral:"},
    {1, 0.2, "Legal description of real estate or: (If applicable)"},
    {1, 0.2, "List of equipment with make, model and serial numbers. (If applicable)"},
    {0, 0.4,
     "Copies of Notes, Security Agreements or Deed of Trust that will be paid from loan "
     "proceeds."},
    {0, 0.4, "Copy of real estate contract if purchasing real estate."},
    {0, 0.4, "On construction projects - copy of plans and specifications."},
    {0, 0.4, "Copy of vendor's invoice on equipment to be acquired."},
    {0, 0.4, "Copy of franchise agreement if applicable."},
    {0, 0.4,
     "Copy of bankruptcy documents and or legal documents if involved in lawsuit (if "
     "applicable)."},
};

// Steps are mostly 0.3 where the commercial list has 0.4, to go with the smaller 8-point text. The
// last step shows the effect of truncation: at U = 100 it moves down 44 units, where a literal
// 0.45 would give 45.
const ChecklistItem kSbaHead[] = {
    {0, 0.2, "Three (3) years business tax returns."},
    {0, 0.3,
     "Three (3) years business financial statements to include income statement and balance "
     "sheet."},
    {0, 0.3,
     "Interim Financial Statements to include income statement and balance sheet dated within 60 "
     "days of application.\nIn addition, the following documentation and/or schedules are "
     "needed."},
    {1, 0.4, "Schedule of term debts."},
    {1, 0.2, "Accounts Receivable Aging."},
    {1, 0.2, "Accounts Payable Aging."},
    {0, 0.3, "On a New Business or if historical cash flow does not show repayment ability then:"},
    {1, 0.2, "Year 1 projected monthly and"},
    {1, 0.2, "Year 2 - annualized."},
    {0, 0.3,
     "Copy of all affiliated business tax returns, financial statements for the last three years "
     "and an interim financial statement with aging of accounts receivable and accounts payable "
     "dated no more than 60 days of application.  An affiliated business is a business owned by "
     "a 20% or more owner of the applicant business who exercises control of another business."},
    // Three steps of 0.15, a hair less than 0.45 in doubles.
    {0, 3 * 0.15,
     "Owners/individuals owning 20% or more of the applicant business the following is "
     "required:"},
};

// This list nearly fills the page. Its steps add up to 9.15 inches, so the last item starts near
// 1.25 + 9.15 = 10.4 and its half-inch box ends near 10.9 of 11. Another item, or a larger step,
// needs room taken from somewhere else.
const ChecklistItem kSbaTail[] = {
    {0, 0.3, "List of collateral:"},
    {1, 0.2, "Legal description of real estate or: (If applicable)"},
    {1, 0.2, "List of equipment with make, model and serial numbers.  (If applicable)"},
    {0, 0.3, "Completed U.S. Small Business Administration Application."},
    {0, 0.3, "Copy of any lease associated with borrower place of business."},
    {0, 0.3,
     "Resumes on all pricipals and any key management personnel (forms included in the U.S. "
     "Small Business Administration Application)."},
    {0, 0.3, "Business plan and/or narrative describing the histor of the business."},
    {0, 0.3,
     "Copies of Notes, Security Agreements or Deed of Trust that will be paid from loan "
     "proceeds."},
    {0, 0.3, "Copy of real estate contract if purchasing real estate."},
    {0, 0.3, "On construction projects - copy of plans and specifications."},
    {0, 0.3, "Copy of vendor's invoice on equipment to be acquired."},
    {0, 0.3, "Copy of franchise agreement if applicable."},
    {0, 0.3,
     "Copy of bankruptcy documents and or legal documents if involved in lawsuit (if "
     "applicable)."},
};

// The leading line feed puts this sentence on its own line under the list's title, inside the same
// cell.
constexpr const char* kAskYourOfficer =
    "\nCheck with your Loan Officer to see if any of these items are required";

// Draws the title cell, then walks the runs with one running position. There is no page break and
// no check against the page's bottom, so the steps in the tables alone decide whether a list fits.
void DrawChecklist(CDC* pDC, const PageContext& page, const Checklist& list) {
  const int U = page.U;
  const int w = page.rect.right - page.rect.left;
  const RECT title{page.rect.left + Scale(kTextInsetInches, page.Ux), page.rect.top + Scale(0.5, U),
                   w, page.rect.top + Scale(1.25, U)};
  // The title is made a std::string first because two character pointers cannot be added.
  DrawCell(pDC, 18, title.left, title.top, title.right, title.bottom,
           std::string(list.title) + kAskYourOfficer, TRUE, U, kGrayCell);
  const int left = title.left + Scale(0.5, U);
  // About half an inch for each item's box, whatever its step; boxes of items 0.2 apart therefore
  // overlap. The two lengths are truncated separately: at U = 99 this is 69 - 19 = 50, while
  // Scale(0.5, U) would be 49.
  const int height = Scale(0.7, U) - Scale(0.2, U);
  // Indented items are moved right, not narrowed.
  const int indent[3] = {0, Scale(0.25, U), Scale(0.25, U) + Scale(0.2, U)};
  // Starts at the title's bottom and is never reset between runs. At U = 100 on a page whose top
  // is 0, the title ends at 125 and the first two commercial items start at 145 and 185.
  int top = title.bottom;
  for (std::span<const ChecklistItem> run : list.runs)
    for (const ChecklistItem& item : run) {
      // The step is added before drawing, so an item's own step sets the gap above it. Each step
      // is truncated to whole units by itself, and the lost fractions add up down the page.
      top += Scale(item.step, U);
      const int shift = indent[item.level];
      DrawCheckBoxParagraph(pDC, list.points, left + shift, top, w + shift, top + height, item.text,
                            U);
    }
}

}  // namespace

// Picks the title, text size and runs by purpose; both lists share the middle run, so an edit to
// it changes both. A purpose other than these two draws nothing. The statement is not read, so
// page.doc may be null, as it is on the blank statement.
void PrintLoanChecklist(CDC* pDC, const PageContext& page, int purpose) {
  if (purpose == PURPOSE_COMMERCIAL_LOAN)
    DrawChecklist(pDC, page,
                  {"New Commercial Loan Checklist",
                   10,
                   {kCommercialHead, kOwnerAndOrganizationItems, kCommercialTail}});
  else if (purpose == PURPOSE_SBA_LOAN)
    DrawChecklist(pDC, page,
                  {"SBA Loan Checklist", 8, {kSbaHead, kOwnerAndOrganizationItems, kSbaTail}});
}
