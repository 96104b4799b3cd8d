// The three asset grids: each shows and stores its own six rows and total,
// keeps its descriptions to the widths it reads them with, and brings every
// row back after a save and an open.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include "document/Formatting.h"
#include "document/SectionTotals.h"
#include "forms/BusProp.h"
#include "forms/OtherPropView.h"
#include "forms/PerPropView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// One grid form with the document rows and the total that belong to it. The pointer to member
// picks the same six-row array out of whichever document a test is using, so one test body serves
// all three grids.
struct GridCase {
  const char* name;
  std::function<CAssetGridView*()> make;
  AssetLine (CWortholioDoc::*rows)[kAssetLines];
  std::int32_t (*total)(const CWortholioDoc*);
  const char* title;
  int kept;    // of 50 typed characters
  int pasted;  // of 127 pasted past the limit
};

// The tests refer to these entries by index. The widths differ: of 50 typed characters the first
// two grids store 49 and the last all 50, and of a longer paste they store 49 and 51.
const GridCase kGrids[] = {
    {"personal property", [] { return new CPerPropView(nullptr); },
     &CWortholioDoc::m_aPersonalProperty, &GetPersonalPropertyTotal, "Personal Property", 49, 49},
    {"business assets", [] { return new CBusProp(nullptr); }, &CWortholioDoc::m_aBusinessAssets,
     &GetBusinessAssetsTotal, "Business Assets", 49, 49},
    {"other assets", [] { return new COtherPropView(nullptr); }, &CWortholioDoc::m_aOtherAssets,
     &GetOtherAssetsTotal, "Other Assets", 50, 51},
};

using G = CAssetGridView;
QString Dollars(std::int32_t n) { return QString::fromStdString(FormatDollars(n)); }

// Takes ownership of the bare pointer that make returns and binds the view to the harness. Callers
// declare the harness first, so the view is destroyed before it.
std::unique_ptr<CAssetGridView> Open(FormHarness& h, const GridCase& g) {
  std::unique_ptr<CAssetGridView> v(g.make());
  h.Bind(*v, 540, 480);
  return v;
}

// Any of the three grids' rows other than the one under test holding something.
bool OtherGridsTouched(const CWortholioDoc& d, const GridCase& g) {
  // The grids are told apart by comparing their member pointers, which leaves out the one under
  // test.
  for (const GridCase& other : kGrids) {
    if (other.rows == g.rows) continue;
    for (const AssetLine& line : d.*other.rows)
      if (line.nValue != 0 || line.szDescription[0] != '\0') return true;
  }
  return false;
}

// Adds one data row per grid holding just its index, which the test uses to look up the entry in
// kGrids.
void AddGrids() {
  QTest::addColumn<int>("grid");
  for (int i = 0; i < int(std::size(kGrids)); ++i) QTest::newRow(kGrids[i].name) << i;
}
}  // namespace

class AssetGridViewTest : public QObject {
  Q_OBJECT

 private slots:
  void showsItsRowsAndTotal_data() { AddGrids(); }
  void showsItsRowsAndTotal() {
    QFETCH(int, grid);
    const GridCase& g = kGrids[grid];
    FormHarness h;
    // A reference to the document's own array, so the loop fills the document directly, before the
    // view is opened on it.
    AssetLine(&rows)[kAssetLines] = h.doc.*g.rows;
    for (int r = 0; r < kAssetLines; ++r) {
      SetFieldText(rows[r].szDescription, "Row " + std::to_string(r));
      rows[r].nValue = 1000 * (r + 1);
    }
    auto v = Open(h, g);
    QCOMPARE(QString::fromStdString(v->GetTitle()), QString(g.title));
    for (int r = 0; r < kAssetLines; ++r) {
      QCOMPARE(Shown(*v, G::kDescription[r]), QString("Row %1").arg(r));
      QCOMPARE(Shown(*v, G::kValue[r]), Dollars(1000 * (r + 1)));
    }
    // 1000 + 2000 + ... + 6000 = 21000.
    QCOMPARE(Shown(*v, G::IDC_TOTAL), Dollars(21000));
    // Showing the rows must not count as a change.
    QVERIFY(!h.doc.IsModified());
  }

  void aClearedValueLowersTheTotal_data() { AddGrids(); }
  void aClearedValueLowersTheTotal() {
    QFETCH(int, grid);
    const GridCase& g = kGrids[grid];
    FormHarness h;
    (h.doc.*g.rows)[0].nValue = 700;
    (h.doc.*g.rows)[5].nValue = 300;
    auto v = Open(h, g);

    TypeInto(*v, G::kValue[3], "2500");
    FocusOn(*v, G::kDescription[0]);
    QCOMPARE((h.doc.*g.rows)[3].nValue, 2500);
    // 700 + 2500 + 300 = 3500: the new value joins the two that were there at the start.
    QCOMPARE(Shown(*v, G::IDC_TOTAL), Dollars(3500));
    QVERIFY(h.doc.IsModified());

    // Clearing the text stores 0. The field stays empty instead of showing a zero, and the total
    // falls by 300 to 3200.
    TypeInto(*v, G::kValue[5], "");
    FocusOn(*v, G::kDescription[0]);
    QCOMPARE((h.doc.*g.rows)[5].nValue, 0);
    QCOMPARE(Shown(*v, G::kValue[5]), QString());
    QCOMPARE(Shown(*v, G::IDC_TOTAL), Dollars(3200));
    // The section total worked out from the document must agree with the one on the form.
    QCOMPARE(g.total(&h.doc), 3200);
    QVERIFY(!OtherGridsTouched(h.doc, g));
  }

  void descriptionsKeepWhatTheirWidthAllows_data() { AddGrids(); }
  void descriptionsKeepWhatTheirWidthAllows() {
    QFETCH(int, grid);
    const GridCase& g = kGrids[grid];
    FormHarness h;
    (h.doc.*g.rows)[4].nValue = 42;
    auto v = Open(h, g);
    auto* line = static_cast<QLineEdit*>(v->GetDlgItem(G::kDescription[4])->GetWidget());
    // The edit takes 50 characters in all three grids, even where 49 are stored.
    QCOMPARE(line->maxLength(), 50);

    const QString typed(50, 'd');
    TypeInto(*v, G::kDescription[4], typed);
    FocusOn(*v, G::kValue[4]);
    QCOMPARE(QString((h.doc.*g.rows)[4].szDescription), typed.left(g.kept));

    // More than can be typed (a paste past the limit) still ends inside the
    // field and leaves the value beside it alone.
    FocusOn(*v, G::kDescription[4]);
    // QLineEdit cuts text set from code at its maximum length too, so the limit is raised before
    // the 127 characters go in.
    line->setMaxLength(32767);
    line->setText(QString(127, 'p'));
    FocusOn(*v, G::kValue[4]);
    const AssetLine& stored = (h.doc.*g.rows)[4];
    // The stored length has to stay below the array size, which leaves room for the terminator.
    QVERIFY(FieldLength(stored.szDescription) < sizeof stored.szDescription);
    QCOMPARE(QString(stored.szDescription), QString(g.pasted, 'p'));
    // The 42 set at the start sits in the same row, so a description written past its end could
    // show up here.
    QCOMPARE(stored.nValue, 42);
  }

  void valuesSurviveSaveAndReopen_data() { AddGrids(); }
  void valuesSurviveSaveAndReopen() {
    QFETCH(int, grid);
    const GridCase& g = kGrids[grid];
    FormHarness h;
    auto v = Open(h, g);
    for (int r = 0; r < kAssetLines; ++r) {
      TypeInto(*v, G::kDescription[r], QString("Item & %1").arg(r));
      TypeInto(*v, G::kValue[r], QString::number(100 + r));
    }
    // Typing in the next field stores the one before; this last move stores the value of row 5.
    FocusOn(*v, G::kDescription[0]);

    QTemporaryDir dir;
    const std::string path = (dir.path() + "/grid.fis").toStdString();
    QVERIFY(h.doc.OnSaveDocument(path));
    // Empties the document, as the next check confirms, so the rows that follow can come only from
    // the file.
    QVERIFY(h.doc.OnNewDocument());
    QCOMPARE((h.doc.*g.rows)[5].nValue, 0);
    QVERIFY(h.doc.OnOpenDocument(path));
    // The same view is used again and has to reload from the document.
    v->OnInitialUpdate();
    for (int r = 0; r < kAssetLines; ++r) {
      QCOMPARE(Shown(*v, G::kDescription[r]), QString("Item & %1").arg(r));
      QCOMPARE(Shown(*v, G::kValue[r]), Dollars(100 + r));
    }
    // 100 + 101 + ... + 105 = 615.
    QCOMPARE(Shown(*v, G::IDC_TOTAL), Dollars(615));
    QVERIFY(!OtherGridsTouched(h.doc, g));
  }
};

QTEST_MAIN(AssetGridViewTest)
#include "AssetGridViewTest.moc"
