#pragma once

#include "tessary_global.h"

#include <QComboBox>

// The list box of the form pages. Its field holds the index of the chosen
// item, and each loader fills the list so that item k is row k of the table
// the form reads that index against (row 0 is the table's "none chosen" row).
// A loader replaces the list without emitting a change signal. The mouse
// wheel turns only a box that has the focus: over any other it scrolls the
// page, so a page scrolled past its boxes keeps every choice.
class TESSARY_EXPORT CT1ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CT1ComboBox(QWidget* parent = nullptr);

    // Global_T106TPM_Info: the transfer pricing methodologies.
    void LoadT106TPM();
    // Global_Currency_Info.
    void LoadCurrency();
    // Global_Countries_Info.
    void LoadCountries();
    // The Canadian rows of Global_Provs_Info (CANADIAN_PROV_ROWS).
    void LoadProvs();
    // Every row of Global_Provs_Info: Canada's provinces, then the US states.
    void LoadCAUSProvs();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void loadItems(const QStringList& items);
};
