#pragma once

#include "tessary_global.h"

#include <QLineEdit>

// The amount editor of the form pages: a right-aligned line editor for a
// number with a fixed number of decimals. It shows a value rounded to its
// decimals, with a dot and no grouping, and an amount that rounds to zero as
// an empty box. Typing takes digits, one dot, a leading minus sign and
// thousands commas; an empty box or a lone sign reads as zero.
class TESSARY_EXPORT DoubleLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DoubleLineEdit(QWidget* parent = nullptr);

    // Number of decimals every amount editor starts with; the program sets
    // it once at start-up, before any page exists.
    static int s_defDecimals;
    // The decimals of a percentage editor, so a typed 33.5 % stays 33.5.
    static constexpr int PERCENT_DECIMALS = 4;
    // The longest amount an editor shows whole, whatever its layout.
    static constexpr const char* LONGEST_AMOUNT = "-9,999,999,999";

    // This editor's decimals (percentages use 4); set before the editor is
    // bound. Negative counts as 0.
    int decimals() const { return m_nDecimals; }
    void setDecimals(int decimals);

    // Shows the value (no signal; the text counts as unmodified).
    void setValue(double value);
    // The number typed, rounded to the editor's decimals.
    double value() const;
    // The text the editor shows for a value.
    QString textForValue(double value) const;

    // Never narrower than LONGEST_AMOUNT in the editor's font, so no layout
    // cuts an amount.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int m_nDecimals;
};
