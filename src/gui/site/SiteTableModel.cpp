/*
 * Keeps the site's projects and shows them through m_rows, a list of indices into m_projects that
 * SiteRowOrder rebuilds from the filter, sort column and direction whenever any of them changes.
 * Every change goes through a model reset, so attached views drop their indices and fetch
 * everything again. The columns come from SiteColumnsFor over all projects. A view row equal to
 * m_rows.size() is the totals row, present only when some row is shown, and its cells sum exactly
 * the shown rows.
 */
#include "gui/site/SiteTableModel.h"

#include "core/site/SiteTotals.h"

#include <QFont>

SiteTableModel::SiteTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void SiteTableModel::setProjects(const QList<SiteProject> &projects, const Separators &seps)
{
    beginResetModel();
    m_projects = projects;
    m_seps = seps;
    // Columns are chosen from every project, so filtering rows never adds or removes a column.
    m_columns = SiteColumnsFor(m_projects);
    // The current sort and filter are kept across a new project list.
    m_rows = SiteRowOrder(m_projects, m_sortColumn, m_ascending, m_filter);
    endResetModel();
}

void SiteTableModel::setFilter(const SiteFilter &filter)
{
    m_filter = filter;
    reorder();
}

void SiteTableModel::reorder()
{
    beginResetModel();
    m_rows = SiteRowOrder(m_projects, m_sortColumn, m_ascending, m_filter);
    endResetModel();
}

QString SiteTableModel::pathAt(int row) const
{
    // The totals row and any out-of-range row both give an empty path, because m_rows.size()
    // itself fails the bound.
    return row >= 0 && row < m_rows.size() ? m_projects[m_rows[row]].path : QString();
}

int SiteTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // One extra row for the totals, but none when no row is shown, e.g. 3 shown rows give 4, 0
    // give 0.
    return static_cast<int>(m_rows.size()) + (m_rows.isEmpty() ? 0 : 1);
}

int SiteTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString SiteTableModel::totalsText(SiteColumn column) const
{
    // Totals are recomputed on every call, over the shown rows only.
    const SiteTotals t = SiteTotalsOf(m_projects, m_rows);
    // The currency prefix is used only when exactly one currency is known, e.g. "$" gives "$
    // 12,345"; mixed or none gives no prefix.
    const QString currency = t.mixedCurrencies() || t.currencies.isEmpty() ? QString() : t.currencies.first() + u' ';
    switch (column) {
    case SiteColumn::Project:
        return tr("Total (%1)").arg(SiteProjectCount(t.projects));
    case SiteColumn::MotorPower:
        return FormatGrouped(1, t.motorPowerKW, m_seps);
    case SiteColumn::DriveCost:
        return currency + FormatGrouped(0, t.driveCost, m_seps);
    case SiteColumn::AlternativeCost:
        return currency + FormatGrouped(0, t.alternativeCost, m_seps);
    case SiteColumn::CostSavings:
        return currency + FormatGrouped(0, t.costSavings, m_seps);
    case SiteColumn::Energy:
        return FormatGrouped(0, t.energySavedKWh, m_seps);
    case SiteColumn::Co2:
        return FormatGrouped(0, t.co2SavedKg, m_seps);
    case SiteColumn::Payback:
        return SitePaybackText(t.payback, m_seps);
    case SiteColumn::Npv:
        // An empty cell when the totals carry no NPV.
        return t.npv ? currency + FormatGrouped(0, *t.npv, m_seps) : QString();
    case SiteColumn::Warnings:
        // The warnings cell names every currency found when they differ.
        return t.mixedCurrencies() ? tr("Different currencies: %1").arg(t.currencies.join(u' ')) : QString();
    default:
        break;
    }
    return {};
}

QVariant SiteTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= m_columns.size())
        return {};
    const SiteColumn column = m_columns[index.column()];
    const bool totals = isTotalsRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // Totals cells come from totalsText; other rows map the view row through m_rows to a
        // project.
        return totals ? totalsText(column) : SiteCellText(m_projects[m_rows[index.row()]], column, m_seps);
    case Qt::ToolTipRole:
        return totals ? QVariant() : QVariant(m_projects[m_rows[index.row()]].path);
    case Qt::TextAlignmentRole: {
        const bool text = column == SiteColumn::Project || column == SiteColumn::Customer ||
                          column == SiteColumn::Application || column == SiteColumn::Alternative ||
                          column == SiteColumn::Realistic || column == SiteColumn::Warnings;
        // Text columns are left-aligned, number columns right-aligned, all vertically centred.
        return int((text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    case Qt::FontRole:
        if (totals) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        break;
    default:
        break;
    }
    return {};
}

QVariant SiteTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return SiteColumnTitle(m_columns[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void SiteTableModel::sort(int column, Qt::SortOrder order)
{
    // A column outside the current list is ignored, which also covers a sort request before any
    // projects are set.
    if (column < 0 || column >= m_columns.size())
        return;
    // The view's column index is turned into a SiteColumn, so the order survives a change in the
    // column list.
    m_sortColumn = m_columns[column];
    m_ascending = order == Qt::AscendingOrder;
    reorder();
}
