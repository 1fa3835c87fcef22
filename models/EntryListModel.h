#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

// A read-only table of four columns over entries that the model owns, in the
// order they were added. The two list models of the welcome view build on it
// and give the header texts and the cell values.
template <typename Entry>
class EntryListModel : public QAbstractTableModel
{
public:
    explicit EntryListModel(QObject* parent)
        : QAbstractTableModel(parent)
    {
    }
    ~EntryListModel() override { qDeleteAll(m_entries); }

    // A flat table: the cells have no rows and columns below them, or views
    // and proxies would look for children that are not there.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_count; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        const Entry* entry = entryAt(index.row());
        if (!entry || index.column() < 0 || index.column() > 3)
            return QVariant();
        return cell(*entry, index.column());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3)
            return QVariant();
        return header(section);
    }

    // Appends the entry as the last row; the model takes it over.
    void addEntry(Entry* entry)
    {
        beginInsertRows(QModelIndex(), m_count, m_count);
        m_entries.append(entry);
        m_count = m_entries.size();
        endInsertRows();
    }

    // Puts the entries in place of every row, in one step: a view or proxy
    // over the list rebuilds once, not once per row. The model takes them over.
    void resetEntries(QList<Entry*> entries)
    {
        beginResetModel();
        qDeleteAll(m_entries);
        m_entries = std::move(entries);
        m_count = m_entries.size();
        endResetModel();
    }

    // Removes and deletes every row; an empty model stays silent.
    void clear()
    {
        if (m_count == 0)
            return;
        beginRemoveRows(QModelIndex(), 0, m_count - 1);
        qDeleteAll(m_entries);
        m_entries.clear();
        m_count = 0;
        endRemoveRows();
    }

protected:
    // The entry of the row, null for a row outside the list.
    Entry* entryAt(int row) const { return row >= 0 && row < m_count ? m_entries.at(row) : nullptr; }

    // Takes the row out without deleting its entry; false for a row outside
    // the list.
    bool takeAt(int row)
    {
        if (row < 0 || row >= m_count)
            return false;
        beginRemoveRows(QModelIndex(), row, row);
        m_entries.removeAt(row);
        m_count = m_entries.size();
        endRemoveRows();
        return true;
    }

    virtual QVariant cell(const Entry& entry, int column) const = 0;
    virtual QVariant header(int section) const = 0;

private:
    QList<Entry*> m_entries;
    int m_count = 0;
};
