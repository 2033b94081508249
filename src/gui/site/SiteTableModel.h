#pragma once

#include "core/site/SiteProject.h"
#include "core/site/SiteTable.h"

#include <QAbstractTableModel>

// The site's projects as a table: the rows the filter lets through in the chosen order, then a totals row
// over exactly those rows.
class SiteTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SiteTableModel(QObject *parent = nullptr);

    void setProjects(const QList<SiteProject> &projects, const Separators &seps);
    void setFilter(const SiteFilter &filter);
    const QList<SiteProject> &projects() const { return m_projects; }
    // The projects shown, in their order.
    const QList<int> &shownRows() const { return m_rows; }
    // The project file of a row; empty for the totals row.
    QString pathAt(int row) const;
    bool isTotalsRow(int row) const { return row == m_rows.size() && !m_rows.isEmpty(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void reorder();
    QString totalsText(SiteColumn column) const;

    QList<SiteProject> m_projects;
    QList<SiteColumn> m_columns;
    QList<int> m_rows;
    SiteFilter m_filter;
    SiteColumn m_sortColumn = SiteColumn::CostSavings;
    bool m_ascending = false;
    Separators m_seps;
};
