/*
 * Builds the welcome view from its generated form and gives both of its tables the same look
 * through styleTable.
 */
#include "ViewIntroduction.h"

#include "ui_ViewIntroduction.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>

ViewIntroduction::ViewIntroduction(TabWndApp* app, MainWindow* win, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_ViewIntroduction)
    , m_mainWindow(win)
    , m_app(app)
{
    ui->setupUi(this);
    styleTable(ui->tblEntities);
    styleTable(ui->tableView);
}

ViewIntroduction::~ViewIntroduction()
{
    // The menu pointer starts null and deleting null does nothing, so a view that never built its
    // menu is destroyed the same way.
    delete m_newFormMenu;
    delete ui;
}

void ViewIntroduction::styleTable(QTableView* table)
{
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The style sheet targets header sections only; the cells keep the table's default look.
    table->setStyleSheet(QStringLiteral("QHeaderView::section {background-color: cyan; font-weight: bold;height:24}"));
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSortingEnabled(false);
}
