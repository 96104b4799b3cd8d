#pragma once
// What the borrower's and the spouse's forms share: one PersonInfo record, its
// text fields with the phone and social-security normalising, the state list
// and the will question.
#include <span>
#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "forms/FieldBinding.h"
#include "forms/FormView.h"

// The two-letter codes of the state lists, shown sorted.
extern const char* const kStateList;

struct PersonFieldIds {
  int name, address, city, state, zip, homePhone, birthDate, socialSecurity, driversLicense,
      employer, workPhone, yearsEmployed, position, willYes, willNo, executor;
};

// The rows both person forms share, in Tab order; the form's own rows come
// after the drivers license, and the rows below them move down by ownHeight.
std::vector<DlgItem> PersonRows(const PersonFieldIds& ids, const char* nameLabel,
                                const char* willQuestion, std::span<const DlgItem> ownRows = {},
                                int ownHeight = 0);

class CPersonInfoView : public CFormView {
 public:
  void OnInitialUpdate() override;
  // Fills the controls of the person's fields.
  virtual void ShowPersonalInfo();

  void OnWillYes();
  void OnWillNo();
  virtual void OnSelchangeState();

 protected:
  CPersonInfoView(QWidget* parent, const DlgTemplate& dlgTemplate, std::string title,
                  const PersonFieldIds& ids);
  virtual PersonInfo& Person() const = 0;
  // Called after a field of the person was stored by its rule.
  virtual void OnPersonFieldStored(int /*nID*/) {}

  void SetTextLimits() override;
  void OnKillFocusField(int nID) override;
  void OnClicked(int nID) override;
  void OnSelChange(int nID) override;

  // The stored state selected; an unlisted code (from an older file) is shown
  // as it is, and no state shows no selection.
  void ShowState();

  const PersonFieldIds m_ids;
  const CFieldBindings<PersonInfo> m_fields;

 private:
  BOOL StorePhone(int nID, char (&phone)[13]);
  BOOL StoreSocialSecurity(int nID);
};
