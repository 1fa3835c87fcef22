#pragma once

#include "tessary_global.h"

#include <QLineEdit>

// The amount editor of the form pages: a right-aligned line editor for a
// number shown with a fixed number of decimals. It never rounds what the user
// typed: an amount is kept to the cent (a percentage to its four decimals),
// and a value with more than the editor's decimals is shown with them (1234.5
// as "1234.50", where the editor shows whole dollars). It shows a dot and no
// grouping, and an amount that rounds to zero as an empty box. Typing takes
// digits, one dot followed by at most the kept decimals, a leading minus sign
// and thousands commas; an empty box or a lone sign reads as zero. A comma is
// read only where it separates thousands ("1,234,567.89"): "1234,56" typed
// the French way is refused, never read as 123456. So is an amount the
// editor cannot hold exactly to its last kept decimal (too many digits).
// An amount wider than the box shows its left end, sign first, whenever the
// box has not the focus.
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
    // An amount is kept to the cent, whatever the editor shows.
    static constexpr int CENT_DECIMALS = 2;
    // The widest amount an editor shows whole, whatever its layout: ten
    // digits of dollars with their cents, as a box shows an amount once
    // left (without thousands commas, it is wider than "-9,999,999,999").
    static constexpr const char* LONGEST_AMOUNT = "-9999999999.99";

    // This editor's decimals (percentages use 4); set before the editor is
    // bound. Negative counts as 0.
    int decimals() const { return m_nDecimals; }
    void setDecimals(int decimals);
    // The decimals a value keeps: the editor's, and at least the cents.
    int keptDecimals() const;

    // Shows the value (no signal; the text counts as unmodified). A box
    // without the focus shows it from its left end, as it does once left.
    void setValue(double value);
    // The number typed, to the kept decimals; 0 for a refused text.
    double value() const;
    // Reads the text typed: true with the value it stands for; false, with
    // what the user is to be told, for a text the editor refuses.
    bool readText(double& value, QString* refusal = nullptr) const;
    // Takes the text typed in place of the value held: true with the value
    // read; false for a refused text, which gives way to the held value
    // (unmodified, so a later editing end finds nothing to take) before
    // the user is told through showPageNotice.
    bool takeTypedText(double held, double& taken);
    // The text the editor shows for a value.
    QString textForValue(double value) const;

    // Never narrower than LONGEST_AMOUNT in the editor's font, so no layout
    // cuts an amount.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_nDecimals;
};
