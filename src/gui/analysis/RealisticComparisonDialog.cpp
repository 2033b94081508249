/*
 * Builds a read-only table that sets the cube-law results and the user's system results side by
 * side. The rows follow cube.costList, and each method's other figures are looked up by method
 * with LineOf. A missing line leaves its cell empty. The table is sized to exactly its contents
 * and takes no focus, selection or scrolling. The only button is Close.
 */
#include "gui/analysis/RealisticComparisonDialog.h"

#include "gui/look/FigureCell.h"
#include "gui/look/ProgramLook.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

} // namespace

RealisticComparisonDialog::RealisticComparisonDialog(const ResultsView &cube, const ResultsView &yours, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RealisticComparisonDialog"));
    setWindowTitle(tr("Cube Law vs Your System"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ProgramLook::WindowMargin, ProgramLook::WindowMargin, ProgramLook::WindowMargin,
                               ProgramLook::WindowMargin);
    column->setSpacing(ProgramLook::Spacing);
    auto *intro = new QLabel(tr("Cube law: the drive's power falls with the cube of the flow, at constant "
                                "efficiencies. Your system: its static head and the part-load losses of motor and "
                                "drive, as set under System and losses."),
                             this);
    intro->setWordWrap(true);
    column->addWidget(intro);

    // The first column holds the method name; the rest hold four figures, each as a cube-law and
    // user-system pair.
    m_table = new QTableWidget(0, 9, this);
    m_table->setObjectName(QStringLiteral("RealisticComparisonTable"));
    m_table->setHorizontalHeaderLabels(
        {tr("Control Method"), tr("Annual cost\ncube law"), tr("Annual cost\nyour system"), tr("Savings\ncube law"),
         tr("Savings\nyour system"), tr("kWh saved\ncube law"), tr("kWh saved\nyour system"), tr("Payback\ncube law"),
         tr("Payback\nyour system")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The cube law's order, cheapest first: a method that moves on your system stays where the page had it.
    m_table->setRowCount(cube.costList.size());
    for (int r = 0; r < cube.costList.size(); ++r) {
        const CostLine &cost = cube.costList[r];
        // Null when the user-system results have no cost line for this method, which leaves that
        // cell empty.
        const CostLine *yourCost = LineOf(yours.costList, cost.method);
        m_table->setItem(r, 0, FigureCell(cost.name, false, false));
        m_table->setItem(r, 1, FigureCell(cost.text));
        m_table->setItem(r, 2, FigureCell(yourCost ? yourCost->text : QString()));
        const SavingsLine *a = LineOf(cube.savingsRows, cost.method);
        const SavingsLine *b = LineOf(yours.savingsRows, cost.method);
        // The drive has no savings against itself.
        m_table->setItem(r, 3, FigureCell(a ? a->costText : QString()));
        m_table->setItem(r, 4, FigureCell(b ? b->costText : QString()));
        // A cell is red only when the line exists and flags it.
        m_table->setItem(r, 5, FigureCell(a ? a->energyText : QString(), a && a->energyRed));
        m_table->setItem(r, 6, FigureCell(b ? b->energyText : QString(), b && b->energyRed));
        m_table->setItem(r, 7, FigureCell(a ? a->paybackText : QString(), a && a->paybackRed));
        m_table->setItem(r, 8, FigureCell(b ? b->paybackText : QString(), b && b->paybackRed));
    }
    // Columns and rows are sized before the height is summed from them.
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    const int frame = 2 * m_table->frameWidth();
    // For example, a 40-pixel header, a 2-pixel frame and five rows of 30 pixels give 192.
    int height = m_table->horizontalHeader()->sizeHint().height() + frame;
    for (int r = 0; r < m_table->rowCount(); ++r)
        height += m_table->rowHeight(r);
    // Every row in sight and nothing below them; a table to read, not to work in.
    m_table->setFixedSize(m_table->horizontalHeader()->length() + frame, height);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    column->addWidget(m_table);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("RealisticComparisonButtons"));
    column->addWidget(buttons);
    // The Close button has the reject role, so it reports through rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
