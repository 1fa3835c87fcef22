#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace testsupport {

// QLineEdit's own limit: an editor the layout gave no maximum length.
constexpr int NO_MAX_LENGTH = 32767;

// ---- A page's layout in words ----------------------------------------------
//
// One line per item of each grid, in the order the grid got them (the order
// the layout creates them): "row:col" or "row:first-last", then what stands
// there. Labels carry their text in quotes and their looks when they are not
// the page's default; check boxes and radio buttons their text; editors
// their class, name, "disabled" and the maximum length the layout gives;
// spacers their size and size policies. A page test compares this with the
// same description written from the page's tables (ExpectedLayout), so a
// moved, renamed or restyled item shows as the one line that differs.
//
// The page's layout must be a vertical box, usually of grids; any other item
// of the box (a dialog's widgets, spacers, boxes) is one line of its own,
// described as a grid's items are, without a position.
//
// With LayoutLooks the lines also carry, after the above: a label's " box"
// frame, " style \"...\"" sheet, " wrap", " min WxH" minimum size and
// " margin N"; a line editor's " readonly" and " mask \"...\""; a date
// editor's " format \"...\"" and a date editor's or list's " focus <policy>".
enum LayoutDetail { LayoutBasic, LayoutLooks };
QStringList describeLayout(const QWidget* page, LayoutDetail detail = LayoutBasic);

// The page's layout compared with the expected description, as a Qt Test
// check: the first line that differs fails the running test, then a
// difference in length, then widgets not created in the layout's order.
void checkLayout(const QWidget* page, const QStringList& expected);

// The names of the page's widgets that are direct children, in creation
// order, and the names of the widgets its layout holds, in the layout's
// order: equal when the layout created the widgets in its own order.
QStringList childWidgetNames(const QWidget* page);
QStringList layoutWidgetNames(const QWidget* page);

// "row:col" or "row:first-last".
QString layoutPosition(int row, int col, int last);

// The description describeLayout gives, written from a page's tables. Labels
// are named "label", "label1", ... as they come, unless named otherwise;
// horizontal boxes "hboxLayout", "hboxLayout1", ... likewise.
class ExpectedLayout
{
public:
    // Looks of a heading and a group heading, as label looks.
    static constexpr const char* HEADING = "10pt bold";
    static constexpr const char* GROUP_HEADING = "8pt bold";

    QStringList lines;

    explicit ExpectedLayout(const char* vbox = "verticalLayout");

    void grid(const char* name, int stretch = 0);
    // look: "10pt bold", "right", "centre", "disabled", combined with blanks
    // in that order.
    void label(int row, int col, int last, const QString& text, const char* look = "");
    void label(int row, int col, const QString& text, const char* look = "") { label(row, col, col, text, look); }
    // The name the next label() gets.
    QString nextLabelName() const;
    // A label with a name of its own; it takes no number.
    void namedLabel(int row, int col, int last, const char* name, const QString& text, const char* look = "");
    void widget(int row, int col, int last, const char* cls, const char* name, const char* extra = "");
    void widget(int row, int col, const char* cls, const char* name, const char* extra = "")
    {
        widget(row, col, col, cls, name, extra);
    }
    void checkBox(int row, int col, int last, const char* name, const QString& text,
                  const char* cls = "StyledCheckBox");
    // A radio button directly in its cell, aligned left.
    void radio(int row, int col, int last, const char* name, const QString& text);
    // The buttons <group>_0, <group>_1, ... side by side in a box aligned left.
    void hbox(int row, int col, int last, const char* group, const QStringList& texts);
    // A sunken horizontal line.
    void line(int row, int col, int last, const char* name);
    // A fixed gap in column 0.
    void gap(int row, int height);
    // The fixed 10 by 1 spacer right of the last column.
    void rightEdge(int row, int col);
    // The row of spacers that fixes the column widths: 20 wide in column 0,
    // then the given widths, all of the given height.
    void widths(int row, int height, const QVector<int>& widths);
    // The same, with the first `expanding` columns growing (Expanding) from
    // their widths and the others fixed.
    void widths(int row, int height, const QVector<int>& widths, int expanding);

private:
    static QString at(int row, int col, int last) { return layoutPosition(row, col, last) + QLatin1Char(' '); }
    int m_labels = 0;
    int m_hboxes = 0;
};

} // namespace testsupport
